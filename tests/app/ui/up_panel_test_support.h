// Panels over the level map on a bare stage named as the level-select scene: the top bar and the chapter map are
// a host that records what a panel asks of them, the button sounds are recorded, the record holds the shipped
// economy and dress tables, and a panel is made and added as the top bar adds it.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/scenes/title_shell.h"
#include "app/ui/menu_test_fixture.h"
#include "app/ui/tollgate_ui/map_panel.h"
#include "app/ui/tollgate_ui/up_panel_host.h"
#include "engine/ui/button.h"

namespace menu_test {

class RecordingHost : public UpPanelHost {
public:
    void setReturnCbk(ReturnHandler handler) override {
        calls.push_back("back to panel");
        backHandler = std::move(handler);
    }
    void showUnrelatedBtn(bool show) override { calls.push_back(show ? "buttons shown" : "buttons hidden"); }
    void enableAllBtn() override { calls.push_back("buttons free"); }
    void uiAct(bool) override { calls.push_back("drop in"); }
    void setBarVisible(bool visible) override { calls.push_back(visible ? "bar shown" : "bar hidden"); }
    void updateRD() override { calls.push_back("red points"); }
    void setMapReturnCbk() override {
        calls.push_back("back to map");
        backHandler = nullptr;
    }
    void updataUnlockBtnStatus() override { calls.push_back("unlock marks"); }

    // The bar's back button pressed by the player (with a sender) or run by the bar itself.
    void pressBack(bool byPlayer = true) {
        static const auto sender = eng::Node::create<eng::ui::Button>();
        if (ReturnHandler handler = backHandler) handler(byPlayer ? sender.get() : nullptr);
    }
    int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    std::vector<std::string> calls;
    ReturnHandler backHandler;
};

class UpPanelTest : public MenuTest {
protected:
    static constexpr float kOpening = 0.5f;  // every opening timeline is over by then
    static constexpr float kClosing = 0.3f;

    void SetUp() override {
        MenuTest::SetUp();
        TitleShell::instance().playSound = [this](const std::string& name) { sounds.push_back(name); };
        g_upPanelHost = &host;
    }
    void TearDown() override {
        g_upPanelHost = nullptr;
        TitleShell::instance() = TitleShell::shipped();
        MenuTest::TearDown();
    }
    morvix::Value playerTable() override {
        return morvix::loadJson(std::string(FZ_SOURCE_DIR) + "/res/config/common.json")["Player"];
    }

    template <class T>
    std::shared_ptr<T> open(bool waitForTimeline = true) {
        auto panel = MapPanel::make<T>();
        scene->addChild(panel, MapPanel::kZOrder);
        step();
        if (waitForTimeline) waitSeconds(kOpening);
        return panel;
    }
    // The stock the database holds, read past the record in memory.
    std::int64_t storedGoods(std::int64_t id) {
        auto cursor = conn->queryRows("SELECT num FROM tbl_goods WHERE id = ?", {static_cast<long>(id)});
        return cursor && cursor->fetch() ? cursor->getField("num").asInt() : 0;
    }
    int clicks() const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), MapPanel::kButtonSound)); }
    bool onStage(const std::shared_ptr<eng::Node>& node) const { return node->getParent() != nullptr; }
    // A spot on the backdrop, away from every board.
    static eng::Vec2 backdrop() { return {40, 40}; }
    // The prompt on top of the stage, or null.
    template <class T>
    std::shared_ptr<T> topOf() const {
        std::shared_ptr<T> top;
        for (const auto& child : scene->getChildren()) {
            if (auto found = std::dynamic_pointer_cast<T>(child)) top = found;
        }
        return top;
    }

    RecordingHost host;
    std::vector<std::string> sounds;
};

}  // namespace menu_test
