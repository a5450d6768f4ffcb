/*
 * Opens the settings, help and about panels on a bare title stage and checks when each accepts
 * input and when it leaves. The panels share one slot, g_curPanelLayerUI: a panel builds itself
 * only if the slot is free, and close() frees it once the closing timeline has ended, which the
 * tests cover with a wait of 0.3 seconds. Calls to the shell are recorded as text in shellCalls,
 * so sounds and scene changes can be compared in order.
 */
#include <gtest/gtest.h>

#include "app/game/center/sdk_center.h"
#include "app/ui/title_panel_test_support.h"
#include "app/ui/tollgate_ui/about_layer.h"
#include "app/ui/tollgate_ui/help_layer.h"
#include "app/ui/tollgate_ui/seting_layer.h"
#include "engine/ui/button.h"

namespace {

class TitlePanels : public menu_test::TitlePanelTest {};

TEST_F(TitlePanels, OnlyOnePanelAtATimeAndTheNextAfterTheCloseHasEnded) {
    const auto settings = open<SetingLayer>();
    EXPECT_EQ(g_curPanelLayerUI, settings.get());
    EXPECT_EQ(g_setingLayerUI, settings.get());
    // The refused panel is still added to the scene, but it stays empty and leaves the slot to its
    // holder.
    const auto refused = open<HelpLayer>();
    EXPECT_FALSE(refused->isBuilt());
    EXPECT_EQ(refused->getChildrenCount(), 0u);
    EXPECT_EQ(g_curPanelLayerUI, settings.get());

    settings->close();
    step();
    EXPECT_EQ(g_curPanelLayerUI, settings.get());
    // Opened without the usual wait: half a second more would outlast the closing timeline and
    // free the slot before the check.
    EXPECT_FALSE(open<HelpLayer>(false)->isBuilt());
    waitSeconds(0.3f);
    EXPECT_FALSE(onStage(settings));
    EXPECT_EQ(g_curPanelLayerUI, nullptr);
    EXPECT_TRUE(open<HelpLayer>()->isBuilt());
}

TEST_F(TitlePanels, EachPanelsGlobalIsClearedWhenThePanelLeaves) {
    // Each panel has to be gone before the next one opens, or the next would be refused and its
    // global would stay unset.
    const auto leave = [this](const auto& panel) {
        panel->close();
        waitSeconds(0.3f);
        EXPECT_FALSE(onStage(panel));
    };
    const auto settings = open<SetingLayer>();
    leave(settings);
    EXPECT_EQ(g_setingLayerUI, nullptr);
    const auto help = open<HelpLayer>();
    ASSERT_EQ(g_helpLayerUI, help.get());
    leave(help);
    EXPECT_EQ(g_helpLayerUI, nullptr);
    const auto about = open<AboutLayer>();
    leave(about);
    EXPECT_EQ(g_aboutLayerUI, nullptr);
}

TEST_F(TitlePanels, BackdropClosesAtReleaseButNotWhileOpening) {
    const auto help = open<HelpLayer>(false);
    tap(backdrop());
    // Long enough for the opening and a close to finish, so a tap that was merely delayed would
    // show up here.
    waitSeconds(1.0f);
    EXPECT_TRUE(onStage(help));

    press(backdrop());
    step();
    EXPECT_TRUE(help->_valid);
    release(backdrop());
    step();
    // _valid drops at the release, while the panel itself stays on stage until its closing
    // timeline is over.
    EXPECT_FALSE(help->_valid);
    waitSeconds(0.3f);
    EXPECT_FALSE(onStage(help));
}

TEST_F(TitlePanels, SwitchesFlipAtThePressAndStoreAtOnce) {
    const auto settings = open<SetingLayer>(false);
    EXPECT_EQ(textOf(*settings, "music_label"), g_getStr(28));
    EXPECT_EQ(textOf(*settings, "sound_label"), g_getStr(29));
    // The switches already work while the opening timeline plays.
    const eng::Vec2 music = centreOf(*settings, "music_switch");
    press(music);
    step();
    EXPECT_EQ(kv("music"), 0);
    // The default of -1 tells a missing record apart from a stored 0.
    EXPECT_EQ(storedKv("music").asInt(-1), 0);
    EXPECT_FALSE(hooks.music);
    EXPECT_EQ(settings->_rootwidget->seek<eng::ui::Button>("music_switch")->getNormalTextureName(), "music_close.png");
    // Moving off before the release keeps the flip.
    move({music.x + 400, music.y});
    release({music.x + 400, music.y});
    step();
    EXPECT_EQ(kv("music"), 0);
    tap(music);
    EXPECT_EQ(kv("music"), 1);
    EXPECT_TRUE(hooks.music);

    tap(centreOf(*settings, "sound_switch"));
    EXPECT_EQ(kv("sound"), 0);
    EXPECT_EQ(storedKv("sound").asInt(-1), 0);
    EXPECT_EQ(kv("music"), 1);
    // Three flips, three sounds: the press on music, the tap that turns it back on, and the tap on
    // sound. The release away from the switch adds none.
    EXPECT_EQ(std::count(shellCalls.begin(), shellCalls.end(), "sound sound_outbtn"), 3);
}

TEST_F(TitlePanels, SwitchPressedAfterClosingBeganDoesNothing) {
    const auto settings = open<SetingLayer>();
    const eng::Vec2 music = centreOf(*settings, "music_switch");
    settings->close();
    press(music);
    step();
    EXPECT_EQ(kv("music"), 1);
}

TEST_F(TitlePanels, HelpReplaysTheOpeningAndNoLongerCloses) {
    const auto help = open<HelpLayer>(false);
    // The credits' two lines each carry the two blanks their whole text has at its ends, so both stay centred.
    const std::string credits = g_langConfig->text(g_langType, 68);
    const std::size_t lineEnd = credits.find('\n');
    ASSERT_NE(lineEnd, std::string::npos);
    // For credits "A\nB" the label reads "  A  \n  B  ", with two blanks at both ends of either
    // line.
    EXPECT_EQ(textOf(*help, "miaoshu_label"),
              "  " + credits.substr(0, lineEnd) + "  \n  " + credits.substr(lineEnd + 1) + "  ");
    tapNamed(*help, "guankan_btn");
    EXPECT_TRUE(shellCalls.empty()) << "the button waits for the opening timeline";
    waitSeconds(kOpening);
    tapNamed(*help, "guankan_btn");
    EXPECT_EQ(shellCalls, (std::vector<std::string>{"sound sound_outbtn", "scene opening_scene"}));
    // Once the opening scene has been asked for, neither the backdrop nor close() takes the panel
    // down.
    tap(backdrop());
    help->close();
    waitSeconds(1.0f);
    EXPECT_TRUE(onStage(help));
}

TEST_F(TitlePanels, AboutShowsTheFactsAndAsksForMoreGames) {
    const auto about = open<AboutLayer>();
    EXPECT_EQ(g_aboutLayerUI, about.get());
    // rfind with position 0 tests for a prefix, so the text after the last label is left open.
    EXPECT_EQ(
        textOf(*about, "ms_label").rfind(" 游戏名称：Quibbet\n 应用类型：单机游戏\n 公司名称：Norvane\n 客服电话：", 0),
        0u);
    EXPECT_EQ(textOf(*about, "mz_label").rfind(" 免责声明：", 0), 0u);
    SdkCenter center;
    test::ScopedGlobals scoped;
    scoped.set(g_sdkCenter, &center);
    tapNamed(*about, "guankan_btn");
    scoped.restore();
    EXPECT_EQ(shellCalls, std::vector<std::string>{"sound sound_outbtn"});
    EXPECT_TRUE(onStage(about));
}

}  // namespace
