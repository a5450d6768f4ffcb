// The level-select scene's top bar opens each of its panels through its own button and closes it with its back
// button, and the prompts that send the player to a panel open it.
#include <gtest/gtest.h>

#include "app/main_model.h"
#include "app/scenes/tollgate_scene.h"
#include "app/ui/title_panel_test_support.h"
#include "app/ui/tollgate_ui/tips_panel.h"
#include "app/ui/tollgate_ui/up_layer.h"
#include "app/ui/tollgate_ui/up_panel_layer.h"

namespace {

constexpr float kSettle = 1.0f;  // the bar's drop-in and a panel's opening or closing are over by then

class TopBarPanelsTest : public menu_test::TitlePanelTest {
protected:
    void SetUp() override {
        TitlePanelTest::SetUp();
        model = std::make_unique<MainModel>();
        globals.set(g_mainModel, model.get());
        registerTollgateScene();
        auto levelSelect = eng::Node::create<TollgateScene>();
        scene = levelSelect;
        director().replaceScene(levelSelect);
        step();
        waitSeconds(kSettle);
    }
    void TearDown() override {
        director().reset();
        TitlePanelTest::TearDown();
    }
    int openPanel() const { return g_curUpLayerUI != nullptr ? g_curUpLayerUI->panelIndex() : 0; }

    std::unique_ptr<MainModel> model;
};

TEST_F(TopBarPanelsTest, EachButtonOpensItsPanelAndTheBackButtonClosesIt) {
    const struct {
        const char* button;
        int panel;
    } buttons[] = {{"tujian", 1}, {"chengjiu", 2}, {"shangdian", 3}, {"zhujue", 4}, {"baoxiang", 5}};
    for (const auto& [button, panel] : buttons) {
        tapNamed(*g_upPanelUI, button);
        step();
        waitSeconds(kSettle);
        EXPECT_EQ(openPanel(), panel) << button;
        tapNamed(*g_upPanelUI, "return");
        waitSeconds(kSettle);
        EXPECT_EQ(openPanel(), 0) << button;
    }
}

TEST_F(TopBarPanelsTest, ShortagePromptsSendThePlayerToTheCharactersOrTheShop) {
    ASSERT_TRUE(TipPanel::openPanelFor);
    TipPanel::openPanelFor(5);
    waitSeconds(kSettle);
    EXPECT_EQ(openPanel(), 4);
    TipPanel::openPanelFor(6);
    waitSeconds(kSettle);
    EXPECT_EQ(openPanel(), 3);
}

}  // namespace
