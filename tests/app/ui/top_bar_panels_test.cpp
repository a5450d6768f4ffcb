// The level-select scene's top bar opens each of its panels through its own button and closes it with its back
// button, and the prompts that send the player to a panel open it.
#include <gtest/gtest.h>

#include "app/ui/level_select_fixture.h"
#include "app/ui/tollgate_ui/tips_panel.h"
#include "app/ui/tollgate_ui/up_layer.h"
#include "app/ui/tollgate_ui/up_panel_layer.h"

namespace {

constexpr float kSettle = 1.0f;  // a panel's opening or closing is over by then

class TopBarPanelsTest : public menu_test::LevelSelectTest {
protected:
    void SetUp() override {
        LevelSelectTest::SetUp();
        enter();
    }
    int openPanel() const { return g_curUpLayerUI != nullptr ? g_curUpLayerUI->panelIndex() : 0; }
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
