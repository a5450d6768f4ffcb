// The whole game in process driven by play-script lines, the battle commands included, with the steps a player
// takes through the briefing before a battle.
#pragma once

#include <sstream>
#include <string>

#include "app/flow/game_session.h"
#include "app/game/game_model.h"
#include "app/launcher/battle_commands.h"
#include "app/ui/game_ui/game_hud.h"
#include "app/ui/wdiget/introduce_wdiget.h"
#include "app/ui/wdiget/level_introduce_wdiget.h"
#include "engine/driver/script_runner.h"

namespace flow_test {

class BattleScriptSession : public GameSession {
protected:
    std::string script(const std::string& text) {
        std::istringstream in(text);
        std::ostringstream out;
        std::ostringstream err;
        eng::DriverOptions driver;
        driver.extensions = battleScriptCommands();
        driver.runExtension = runBattleScriptCommand;
        eng::runPlayScript(in, eng::Director::getInstance(), out, err, driver);
        return out.str() + err.str();
    }
    static std::string at(eng::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
    static eng::Vec2 centreOf(const eng::Node& node) {
        const eng::Rect box = node.getWorldBoundingBox();
        return {box.getMidX(), box.getMidY()};
    }
    // The HUD's newest child of that class, or null.
    template <class Panel>
    static Panel* onHud() {
        Panel* found = nullptr;
        for (const auto& child : g_gameModel->_gameUILayer->getChildren()) {
            if (auto* panel = dynamic_cast<Panel*>(child.get())) found = panel;
        }
        return found;
    }
    // Taps the start button once the panel has opened, then confirms every introduction card.
    void passBriefing() {
        script("wait 1\n");
        if (auto* panel = onHud<LevelIntroduceWdiget>()) {
            script("tap " + at(centreOf(*panel->_rootwidget->seekByName("startgame_btn"))) + "\nwait 1\n");
        }
        for (int card = 0; card < kMostCards; ++card) {
            auto* cards = onHud<IntroduceWdiget>();
            if (cards == nullptr) return;
            script("tap " + at(centreOf(*cards->_rootwidget->seekByName("button"))) + "\nwait 1\n");
        }
    }

private:
    static constexpr int kMostCards = 8;
};

}  // namespace flow_test
