/*
 * Raises TipPanel prompts by tip id on a test stage, reads their labels, taps their buttons and
 * checks what each tap leaves behind. Control runs from create(), which looks for a place to show
 * the prompt, to autoRun(), which splits the id into type and chapter, fills in the text and
 * attaches the panel; a button then closes it or runs its action. Globals and hooks are swapped
 * through ScopedGlobals, so whatever they point to must live as long as the swap.
 */
#include "app/ui/tollgate_ui/tips_panel.h"

#include "app/game/game_model.h"
#include "app/ui/game_ui/game_hud.h"
#include "app/ui/menu_test_fixture.h"
#include "app/ui/tollgate_ui/modal_kit.h"
#include "engine/scene/layer.h"
#include "support/scoped_globals.h"

namespace {

class TipPanelTest : public menu_test::MenuTest {
protected:
    // Returns null when create() finds no place for the prompt, and a panel without a parent when
    // autoRun() rejects the id.
    std::shared_ptr<TipPanel> raise(const std::string& tid, TipPanel::Data data = {},
                                    std::function<void()> okfunc = {}) {
        std::shared_ptr<TipPanel> prompt = TipPanel::create();
        if (prompt) prompt->autoRun(tid, std::move(data), std::move(okfunc));
        step();
        return prompt;
    }
    // Later children overwrite earlier matches, so this is the last TipPanel among the scene's
    // direct children; one attached to a battle interface is not found.
    std::shared_ptr<TipPanel> topPrompt() const {
        std::shared_ptr<TipPanel> top;
        for (const auto& child : scene->getChildren()) {
            if (auto prompt = std::dynamic_pointer_cast<TipPanel>(child)) top = prompt;
        }
        return top;
    }
};

TEST_F(TipPanelTest, TipIdChoosesTypeBoardAndText) {
    struct Case {
        std::string tid;
        TipPanel::Data data;
        int type;
        int sid;
        std::string board;
        std::string text;
    };
    // The first digit gives _tp, but in these rows only type 8 turns the rest into a chapter: "83"
    // gives 8 and 3, while "74" gives 7 and leaves _sid at 0.
    const Case cases[] = {
        {"1", {}, 1, 0, "tiaozhuan_1_ui", " 珍珠数量不足 "},
        {"2", 5.0, 2, 0, "tiaozhuan_1_ui", " 开始游戏需要5个萝卜 "},
        {"2", 1.0, 2, 0, "tiaozhuan_1_ui", " 开始游戏需要1个萝卜 "},
        {"74", {}, 7, 0, "tiaozhuan_1_ui", " 此功能暂未开放 "},
        {"91", {}, 9, 0, "tiaozhuan_3_ui", " 确定兑换吗 "},
        {"83", {}, 8, 3, "tiaozhuan_4_ui", " " + std::string(chapterRow(3)["des"].asString()) + " "},
    };
    for (const Case& c : cases) {
        const auto prompt = raise(c.tid, c.data);
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->_tp, c.type) << c.tid;
        EXPECT_EQ(prompt->_sid, c.sid) << c.tid;
        ASSERT_TRUE(prompt->_rootwidget) << c.tid;
        EXPECT_EQ((*prompt->_rootwidget)->getName(), c.board) << c.tid;
        EXPECT_EQ(textOf(*prompt, "miaoshu"), c.text) << c.tid;
        prompt->removeFromParent();
    }
}

TEST_F(TipPanelTest, EnglishBuildTexts) {
    // Declared before scoped and so destroyed after it: g_langConfig must not be left pointing at
    // a dead object.
    LangConfig english(LangConfig::kEnglish);
    test::ScopedGlobals scoped;
    scoped.set(g_langConfig, &english);
    EXPECT_EQ(textOf(*raise("2", 5.0), "miaoshu"), " Start the game requires 5 carrots ");
    EXPECT_EQ(textOf(*raise("2", 1.0), "miaoshu"), " Start the game requires 1 carrot ");
    EXPECT_EQ(textOf(*raise("74"), "miaoshu"), " Unopened ");
    EXPECT_EQ(textOf(*raise("75"), "miaoshu"), " Not enough shells ");
}

TEST_F(TipPanelTest, ChapterNumberComesFromTheDigitsAfterTheFirst) {
    const auto asNumber = TipPanel::create();
    asNumber->autoRun(83);
    EXPECT_EQ(asNumber->_tp, 8);
    EXPECT_EQ(asNumber->_sid, 3);
    // Everything after the first digit is read as one number, so "810" is type 8 with chapter 10,
    // not chapter 1.
    const auto tenth = raise("810");
    EXPECT_EQ(tenth->_sid, 10);
    EXPECT_EQ(textOf(*raise("83"), "zhenzhu_jiage"), " " + chapterRow(3)["coins"].toString() + " ");
}

TEST_F(TipPanelTest, ConfirmationRunsItsActionOnlyOnConfirm) {
    int bought = 0;
    for (const char* button : {"turnoff", "btn_mianfei", "btn_goumai"}) {
        const auto prompt = raise("91", {}, [&] { ++bought; });
        EXPECT_EQ(textOf(*prompt, "label_miaofei"), g_getStr(2));
        EXPECT_EQ(textOf(*prompt, "label_goumai"), g_getStr(1));
        tapNamed(*prompt, button);
        EXPECT_EQ(prompt->getParent(), nullptr) << button;
    }
    // The three prompts share this counter, so 1 means that a single button ran the action and the
    // other two merely closed their prompt.
    EXPECT_EQ(bought, 1);
}

TEST_F(TipPanelTest, ShellPromptFreesItsHoldersSlotWhicheverButtonClosesIt) {
    for (const char* button : {"turnoff", "btn_queren"}) {
        TipPanelHolder holder;
        const auto prompt = raise("75", &holder);
        // The prompt received the holder's address as its data. The test fills the slot by hand,
        // so the null checked below can come only from the prompt's closing.
        holder._tipsPanel = prompt.get();
        tapNamed(*prompt, button);
        EXPECT_EQ(holder._tipsPanel, nullptr) << button;
    }
}

TEST_F(TipPanelTest, ChapterPurchaseOpensTheChapterOrAsksForPearls) {
    std::vector<int> opened;
    test::ScopedGlobals scoped;
    scoped.set(TipPanel::unlockChapterOnMap, [&](int chapter) { opened.push_back(chapter); });
    const std::int64_t price = chapterRow(3)["coins"].asInt();
    // One pearl short: the balance must stay as it is, no chapter may open, and a prompt with id
    // "1" takes the place of the closed one.
    setPearls(price - 1);
    const auto shortPrompt = raise("83");
    tapNamed(*shortPrompt, "btn_goumai");
    step();
    EXPECT_EQ(shortPrompt->getParent(), nullptr);
    EXPECT_EQ(pearls(), price - 1);
    EXPECT_TRUE(opened.empty());
    const auto pearlsPrompt = topPrompt();
    ASSERT_NE(pearlsPrompt, nullptr);
    EXPECT_EQ(pearlsPrompt->_tid, "1");
    pearlsPrompt->removeFromParent();

    // Exactly the price is enough and leaves 0, so the check must let an equal balance through.
    setPearls(price);
    tapNamed(*raise("83"), "btn_goumai");
    EXPECT_EQ(pearls(), 0);
    EXPECT_EQ(opened, std::vector<int>{3});
    EXPECT_EQ(kv("cur_tollgate_lv"), 3);
}

TEST_F(TipPanelTest, PromptJoinsTheBattleInterfaceOrIsNotShown) {
    runScene("start_scene");
    EXPECT_EQ(TipPanel::create(), nullptr);

    // The scene's name alone does not give the prompt a parent; it also takes a battle in
    // g_gameModel with its _gameUILayer set.
    runScene("game_scene");
    EXPECT_EQ(TipPanel::create(), nullptr);
    struct Hud : GameHud {
        void pauseCallback(bool) override {}
        void startCallback(bool) override {}
        void PauseUiAct(bool) override {}
        void refreshItem() override {}
        void setCurMoney(int) override {}
        void setCXbtnShow(bool) override {}
        void addShowAward(const morvix::Value&, std::optional<eng::Vec2>) override {}
        void gameEnd(bool) override {}
        void showReborn(std::function<void()>, std::function<void()>) override {}
    };
    GameModel battle;
    test::ScopedGlobals inBattle;
    inBattle.set(g_gameModel, &battle);
    auto hud = eng::Node::create<Hud>();
    scene->addChild(hud);
    battle._gameUILayer = hud.get();
    const auto prompt = TipPanel::create();
    // The battle is gone again before autoRun(), yet the prompt still joins the hud: the parent is
    // chosen in create() and remembered.
    inBattle.restore();
    ASSERT_NE(prompt, nullptr);
    prompt->autoRun(1);
    EXPECT_EQ(prompt->getParent(), hud.get());
    EXPECT_EQ(prompt->getLocalZOrder(), g_tipsUIZorder);
}

TEST_F(TipPanelTest, ATipIdOfNoPromptTypeIsPrintedAndAttachesNothing) {
    for (const char* tid : {"3", "0", "x1"}) {
        ::testing::internal::CaptureStderr();
        const auto prompt = raise(tid);
        const std::string printed = ::testing::internal::GetCapturedStderr();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->getParent(), nullptr) << tid;
        EXPECT_NE(printed.find(std::string("prompt ") + tid + ": no prompt type"), std::string::npos) << printed;
    }
    EXPECT_EQ(topPrompt(), nullptr);
}

TEST_F(TipPanelTest, BackdropTouchesDoNothing) {
    int bought = 0;
    const auto prompt = raise("91", {}, [&] { ++bought; });
    // A point beside the board. Unlike the title panels, a prompt stays up when its backdrop is
    // tapped.
    tap({60, 60});
    EXPECT_EQ(prompt->getParent(), scene.get());
    EXPECT_EQ(bought, 0);
}

}  // namespace
