// Title panels on a bare stage: the shell's calls recorded, a panel made and added as the title screen adds it,
// and time run past its opening timeline.
#pragma once

#include <string>
#include <vector>

#include "app/scenes/title_shell.h"
#include "app/ui/menu_test_fixture.h"
#include "app/ui/tollgate_ui/title_panel.h"

namespace menu_test {

class TitlePanelTest : public MenuTest {
protected:
    static constexpr float kOpening = 0.5f;  // every opening timeline is over by then

    void SetUp() override {
        MenuTest::SetUp();
        TitleShell shell = TitleShell::instance();
        shell.playSound = [this](const std::string& name) { shellCalls.push_back("sound " + name); };
        shell.playBGM = [this](const std::string& name) { shellCalls.push_back("music " + name); };
        shell.isPlayingBGM = [this] { return musicPlaying; };
        shell.enterScene = [this](const std::string& name) { shellCalls.push_back("scene " + name); };
        shell.exitApp = [this] { shellCalls.push_back("exit"); };
        shell.listenOnKey = [this](eng::Node&) { shellCalls.push_back("back key"); };
        globals.set(TitleShell::instance(), std::move(shell));
    }

    template <class T>
    std::shared_ptr<T> open(bool waitForTimeline = true) {
        auto panel = TitlePanel::make<T>();
        scene->addChild(panel, 1000);
        step();
        if (waitForTimeline) waitSeconds(kOpening);
        return panel;
    }
    // A spot on the backdrop, away from every board.
    static eng::Vec2 backdrop() { return {40, 40}; }
    bool onStage(const std::shared_ptr<eng::Node>& node) const { return node->getParent() != nullptr; }

    std::vector<std::string> shellCalls;
    bool musicPlaying = false;
};

}  // namespace menu_test
