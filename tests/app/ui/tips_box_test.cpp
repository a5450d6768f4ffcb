/*
 * Checks the message box with one text and two buttons: where it attaches, which function a button
 * runs, and how it keeps touches from what lies below. Setting its data puts the box on the
 * running scene; a button then runs its function and removes the box. Battle input is switched
 * through the replaceable hook TipsBox::touchFix, told true on entry and false on leaving. When
 * the layout cannot be loaded, the box closes itself, so that no invisible blocker is left.
 */
#include "app/ui/tollgate_ui/tips_box.h"

#include "app/global_var.h"
#include "app/ui/menu_test_fixture.h"
#include "app/ui/tollgate_ui/modal_kit.h"
#include "engine/ui/button.h"

namespace {

class TipsBoxTest : public menu_test::MenuTest {
protected:
    // Creates and fills the box, then runs one frame so that it can be touched. Either function
    // may be empty.
    std::shared_ptr<TipsBox> show(std::function<void()> ok, std::function<void()> close) {
        std::shared_ptr<TipsBox> box = TipsBox::create();
        EXPECT_NE(box, nullptr);
        box->setData(" 你好 ", std::move(ok), std::move(close));
        step();
        return box;
    }
    // Records the calls in order, so a comparison also catches a function that ran twice.
    std::vector<std::string> log;
};

TEST_F(TipsBoxTest, ShowsTheTextAsGivenOnTheRunningSceneAtThePromptLayer) {
    const auto box = show({}, {});
    EXPECT_EQ(box->getParent(), scene.get());
    EXPECT_EQ(box->getLocalZOrder(), g_tipsUIZorder);
    ASSERT_TRUE(box->_rootwidget);
    EXPECT_EQ(textOf(*box, "miaoshu"), " 你好 ");
    EXPECT_EQ(textOf(*box, "label_queren"), g_getStr(1));
}

TEST_F(TipsBoxTest, ButtonsRunTheirOwnFunctionThenRemoveTheBox) {
    struct Case {
        bool withOk;
        const char* button;
        std::vector<std::string> expected;
    };
    // Without an ok function the confirm button falls back to the close function, so a plain
    // notice needs just one.
    const Case cases[] = {
        {true, "btn_queren", {"ok"}},
        {true, "turnoff", {"close"}},
        {false, "btn_queren", {"close"}},
        {false, "turnoff", {"close"}},
    };
    for (const Case& c : cases) {
        log.clear();
        std::function<void()> ok;
        // Left empty otherwise, which is how the box learns that there is no separate ok.
        if (c.withOk) ok = [this] { log.push_back("ok"); };
        const auto box = show(ok, [this] { log.push_back("close"); });
        tapNamed(*box, c.button);
        EXPECT_EQ(log, c.expected) << c.button << " with ok " << c.withOk;
        // The local pointer still holds the box, so its missing parent is what shows the removal.
        EXPECT_EQ(box->getParent(), nullptr);
    }
}

TEST_F(TipsBoxTest, BackdropTakesEveryTouchFromWhatLiesBelow) {
    auto below = eng::Node::create<eng::ui::Button>();
    below->loadTextures("menu_green_btn.png", "", "");
    below->setPosition({150, 150});
    int belowTaps = 0;
    below->addClickEventListener([&](eng::ui::Widget*) { ++belowTaps; });
    scene->addChild(below);
    step();
    // Proves first that the button underneath reacts; without this, an unchanged count later would
    // say nothing.
    tap({150, 150});
    EXPECT_EQ(belowTaps, 1);

    const auto box = show([this] { log.push_back("ok"); }, [this] { log.push_back("close"); });
    tap({150, 150});
    tap({1800, 1000});
    EXPECT_EQ(belowTaps, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(box->getParent(), scene.get());
}

TEST_F(TipsBoxTest, SwitchesBattleTouchesOffWhileOnTheStage) {
    std::vector<bool> fixes;
    test::ScopedGlobals scoped;
    // The hook refers to the local vector, so it must not stay installed after the test body.
    scoped.set(TipsBox::touchFix, [&](bool enter) { fixes.push_back(enter); });
    const auto box = show({}, {});
    EXPECT_EQ(fixes, std::vector<bool>{true});
    tapNamed(*box, "turnoff");
    EXPECT_EQ(fixes, (std::vector<bool>{true, false}));
}

TEST_F(TipsBoxTest, DuringABattleTheBoxJoinsTheBattleSceneAndHoldsMapTouchesOffUntilShortlyAfter) {
    runScene("game_scene");
    bool mapTouches = true;
    test::ScopedGlobals scoped;
    scoped.set(g_gameScene, scene.get());
    // Hands the box the address of the flag, so that the real touchFix can read it, switch it off
    // and later put it back.
    scoped.set(g_playerInteractionSwitch, [&] { return &mapTouches; });
    scoped.set(TipsBox::touchFix, GameUiTouchFix);
    const auto box = show({}, {});
    EXPECT_EQ(box->getParent(), scene.get());
    EXPECT_FALSE(mapTouches);
    tapNamed(*box, "turnoff");
    // The tap has already run one frame after closing, and the map is still off; three more frames
    // bring it back.
    EXPECT_FALSE(mapTouches);
    step(3);
    EXPECT_TRUE(mapTouches);

    // Map touches that were off before the box stay off after it.
    mapTouches = false;
    tapNamed(*show({}, {}), "turnoff");
    step(3);
    EXPECT_FALSE(mapTouches);
}

TEST_F(TipsBoxTest, WithoutItsBoardTheBoxClosesAtOnceInsteadOfBlockingTheScreen) {
    eng::FileUtils::getInstance().setResourceRoots({"/nonexistent/fz_menus"});
    // Without this, a layout cached by an earlier load would still be found despite the useless
    // resource root.
    eng::ui::clearExportCache();
    const auto box = show({}, [this] { log.push_back("close"); });
    EXPECT_EQ(box->getParent(), nullptr);
    // The close function runs even though no button was pressed, so a caller waiting for an answer
    // is not left hanging.
    EXPECT_EQ(log, std::vector<std::string>{"close"});
    // Drops whatever was cached while the root was wrong, before other tests load layouts.
    eng::ui::clearExportCache();
}

TEST_F(TipsBoxTest, NewestBoxLiesOnTopAndTakesTheTouch) {
    const auto first = show([this] { log.push_back("first"); }, {});
    const auto second = show([this] { log.push_back("second"); }, {});
    // Both boxes use the same layout, so their buttons lie at the same point and the draw order
    // decides who gets the touch.
    tap(centreOf(*second, "btn_queren"));
    EXPECT_EQ(log, std::vector<std::string>{"second"});
    // With the second box gone, the same point now reaches the first.
    tap(centreOf(*first, "btn_queren"));
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
}

}  // namespace
