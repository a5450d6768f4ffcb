// The briefing before a battle over the real HUD and a real player record: the special-level tip, the level start
// panel with its bonus cards, the vitality sign, and the introduction cards, down to the end of the briefing.
#include "app/ui/wdiget/briefing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/game/center/novice_guide_center.h"
#include "app/game/fg_layer.h"
#include "app/ui/game_ui/confirm_layer.h"
#include "app/ui/hud_record_fixture.h"
#include "app/ui/tollgate_ui/explain_prop_box.h"
#include "app/ui/tollgate_ui/tips_panel.h"
#include "app/ui/wdiget/introduce_wdiget.h"
#include "app/ui/wdiget/level_introduce_wdiget.h"
#include "app/ui/wdiget/special_level_intro_wdiget.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/touch.h"
#include "engine/scene/label.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace hud_test {
namespace {

// Goods ids in the player's record. The two card ids also stand in _buffs, the set of cards chosen
// for the coming battle.
constexpr int kPearl = 1;
constexpr int kGoldCard = 11;
constexpr int kShellCard = 4;

// Records what the briefing asks of the tutorial.
struct Lesson : NoviceGuideCenter {
    void update(float) override {}
    void clear() override {}
    bool isAllowUIOpt() const override { return true; }
    void forceOver() override {}
    void exec() override { calls.push_back("exec"); }
    void over(bool = false) override {
        calls.push_back("over");
        // Lowering the flag keeps later touches from ending the same lesson again. A test that
        // wants a second ending raises it once more.
        _cardBuffNovice = false;
    }
    std::vector<std::string> calls;
};

// The briefing is a chain on the HUD: the special-level tip adds the start panel, and its start
// button either brings the introduction cards or ends the briefing. Tests add their level row
// first, enter the chain at the tip, and pick up each following panel with onHud.
class BriefingTest : public HudRecordTest {
protected:
    void SetUp() override {
        HudRecordTest::SetUp();
        // Prompts open on the HUD of a running battle scene.
        _battleScene = eng::Node::create<eng::Scene>("game_scene");
        eng::Director::getInstance().runWithScene(_battleScene);
        g_gameScene = _battleScene.get();
        g_noviceGuideCenter = &_lesson;
        ui()._valid = true;
        // This refers to the same table as the configuration, so the rows that addLevel sets are
        // the ones the panels read; nothing is written back.
        _levels = g_configCenter->_mainData["main"];
    }
    void TearDown() override {
        // The pointer leads to a member of this fixture, so it is cleared before the base class
        // takes the rest down.
        g_noviceGuideCenter = nullptr;
        HudRecordTest::TearDown();
    }

    // A level row of the data: its type, its introduction ids and a timed condition.
    void addLevel(int id, int type, std::vector<int> introduce = {}) {
        morvix::Value row = morvix::Value::newTable();
        row.set("type", type);
        row.set("describe", "第" + std::to_string(id) + "关");
        morvix::Value tasks = morvix::Value::newTable();
        morvix::Value datas = morvix::Value::newTable();
        for (int i = 1; i <= 3; ++i) {
            // The tasks are 1, 2 and 4, and only the third has data, the time 90. That number must
            // turn up in the text of the third condition on the start panel.
            tasks.set(i, i == 3 ? 4 : i);
            morvix::Value data = morvix::Value::newTable();
            if (i == 3) data.set("time", 90);
            datas.set(i, data);
        }
        row.set("taskID", tasks);
        row.set("taskData", datas);
        morvix::Value ids = morvix::Value::newTable();
        // Ids are stored from 1 upwards. Without any the table stays empty, and the start button
        // then ends the briefing directly.
        for (std::size_t i = 0; i < introduce.size(); ++i) ids.set(static_cast<int>(i + 1), introduce[i]);
        row.set("introduce", ids);
        _levels.set(id, row);
    }
    // The last panel of the kind on the HUD; the test holds it, so it can still read a panel that closed itself.
    template <class Panel>
    Panel* onHud() {
        // A later match replaces an earlier one, and null comes back when the HUD has no panel of
        // this kind, which tests use to show that a panel has not opened yet.
        std::shared_ptr<Panel> found;
        for (const auto& child : _ui->getChildren()) {
            if (auto panel = std::dynamic_pointer_cast<Panel>(child)) found = panel;
        }
        if (found) _seen.push_back(found);
        return found.get();
    }
    // Goes through the tip as the game does. Levels other than 8 and 21 hand on within start(), so
    // the start panel is already on the HUD when onHud looks for it. With 8 or 21 the tip would
    // wait for its close button and no panel would be found.
    LevelIntroduceWdiget& openStartPanel(int level) {
        auto tip = eng::Node::create<SpecialLevelIntroWdiget>();
        ui().addChild(tip, briefing::kPanelZ);
        tip->start(level);
        LevelIntroduceWdiget* panel = onHud<LevelIntroduceWdiget>();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    static void run(float seconds) {
        // The slack of half a step absorbs the rounding that builds up in t: run(1.0f) makes 100
        // steps of 0.01, without an extra one when the sum ends slightly below 1.
        for (float t = 0.0f; t + 0.005f < seconds; t += 0.01f) runActions(0.01f);
    }
    // A press and release at the point, through the HUD's touch listeners.
    void tap(eng::Vec2 at) {
        eng::EventDispatcher& events = eng::Director::getInstance().getEventDispatcher();
        eng::Touch touch(0, at);
        events.dispatchTouch(eng::EventDispatcher::TouchPhase::Began, touch, _ui.get());
        events.dispatchTouch(eng::EventDispatcher::TouchPhase::Ended, touch, _ui.get());
    }
    // Touches the centre of the node whether or not it shows or something covers it, so it also
    // serves for presses that ought to be refused. A failed ASSERT leaves only this helper, and
    // the test carries on.
    void tapNamed(const morvix::widget& board, const std::string& name) {
        eng::Node* node = board.seekByName(name);
        ASSERT_NE(node, nullptr) << name;
        const eng::Rect box = node->getWorldBoundingBox();
        tap({box.getMidX(), box.getMidY()});
    }
    // A player's tap on the named button: it shows, and a press at its centre reaches it before anything drawn
    // over it (the press lights it up); the release then taps it.
    void tapButton(const morvix::widget& board, const std::string& name) {
        auto* button = dynamic_cast<eng::ui::Widget*>(board.seekByName(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->isVisibleOnStage()) << name;
        const eng::Rect box = button->getWorldBoundingBox();
        eng::EventDispatcher& events = eng::Director::getInstance().getEventDispatcher();
        eng::Touch touch(0, {box.getMidX(), box.getMidY()});
        events.dispatchTouch(eng::EventDispatcher::TouchPhase::Began, touch, _ui.get());
        // Has to be read between the two phases, while the button is still held down.
        EXPECT_TRUE(button->isHighlighted()) << name << " is not the topmost at its centre";
        events.dispatchTouch(eng::EventDispatcher::TouchPhase::Ended, touch, _ui.get());
    }
    static std::string textOf(const morvix::widget& board, const std::string& name) {
        return board.seekByName(name)->getDescriptionText();
    }
    static std::string pictureOf(const morvix::widget& board, const std::string& name) {
        return board.seek<eng::ui::ImageView>(name)->getTextureName();
    }
    void confirmPrompt() {
        TipPanel* prompt = onHud<TipPanel>();
        ASSERT_NE(prompt, nullptr);
        ASSERT_TRUE(prompt->_rootwidget);
        tapNamed(*prompt->_rootwidget, "btn_goumai");
    }

    std::shared_ptr<eng::Scene> _battleScene;
    morvix::Value _levels;
    Lesson _lesson;
    std::vector<std::shared_ptr<eng::Node>> _seen;
};

TEST_F(BriefingTest, OnlyLevelsEightAndTwentyOneShowATipBeforeTheStartPanel) {
    for (const auto& [level, picture] : {std::pair{8, "lucky_escape_tips.png"}, std::pair{21, "extr_chall_tips.png"}}) {
        auto tip = eng::Node::create<SpecialLevelIntroWdiget>();
        ui().addChild(tip, briefing::kPanelZ);
        tip->start(level);
        ASSERT_TRUE(tip->_rootwidget);
        EXPECT_EQ(pictureOf(*tip->_rootwidget, "explain_text"), picture);
        // The start panel may not appear until the tip is closed. For this to hold in the second
        // round too, the first round takes its panel off the HUD at the end.
        EXPECT_EQ(onHud<LevelIntroduceWdiget>(), nullptr);
        tapNamed(*tip->_rootwidget, "close_btn");
        EXPECT_EQ(tip->getParent(), nullptr);
        LevelIntroduceWdiget* panel = onHud<LevelIntroduceWdiget>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->_lv, level);
        EXPECT_EQ(panel->getLocalZOrder(), briefing::kPanelZ);
        panel->removeFromParent();
    }
    openStartPanel(9);
    EXPECT_EQ(onHud<SpecialLevelIntroWdiget>(), nullptr) << "level 9 hands on within the call";
}

TEST_F(BriefingTest, CardsComeFromLevelThreeAndTheStartButtonWorksOnceAfterTheOpening) {
    _record->_buffs = {kGoldCard};  // chosen for an earlier battle
    addLevel(2, 1);
    LevelIntroduceWdiget& plain = openStartPanel(2);
    EXPECT_EQ(plain._uiJsonName, LevelIntroduceWdiget::kPlainExport);
    EXPECT_TRUE(_record->_buffs.empty()) << "every start panel empties the chosen cards";
    EXPECT_EQ(plain._rootwidget->seekByName("card_1"), nullptr);
    EXPECT_EQ(textOf(*plain._rootwidget, "name_label"), " 第2关 ");
    // The text must begin with a space, as index 0 is where the first one has to be found.
    EXPECT_EQ(textOf(*plain._rootwidget, "renwuLabel_3").find(" "), 0u);
    EXPECT_NE(textOf(*plain._rootwidget, "renwuLabel_3").find("90"), std::string::npos);
    EXPECT_FALSE(plain._rootwidget->seekByName("dikuang_icon")->isVisible());
    plain.removeFromParent();

    // Level 3 brings the export with cards, and type 4 makes the terrain icon visible that type 1
    // left hidden on level 2.
    addLevel(3, 4);
    LevelIntroduceWdiget& panel = openStartPanel(3);
    EXPECT_EQ(panel._uiJsonName, LevelIntroduceWdiget::kCardsExport);
    EXPECT_TRUE(panel._rootwidget->seekByName("dikuang_icon")->isVisible());
    EXPECT_EQ(pictureOf(*panel._rootwidget, "dikuang_icon"), "dikuang_xinyuntaotuo.png");
    EXPECT_EQ(pictureOf(*panel._rootwidget, "card_4"), "card_quadrup_zhenzhu.png");
    // No time has run since the panel opened, so this shows that the explanation is available
    // during the opening. Its box is added to the battle scene and not to the HUD, hence the
    // search there.
    tapNamed(*panel._rootwidget, "propexplain_text");
    const auto& overScene = _battleScene->getChildren();
    EXPECT_TRUE(std::any_of(overScene.begin(), overScene.end(), [](const auto& child) {
        return dynamic_cast<ExplainPropBox*>(child.get()) != nullptr;
    })) << "the card explanation, also while opening";
    tapNamed(*panel._rootwidget, "startgame_btn");
    EXPECT_TRUE(panel._valid) << "refused during the opening";
    // One second outlasts the opening, as _uiInAct confirms. The same tap that was just refused
    // now closes the panel.
    run(1.0f);
    ASSERT_FALSE(panel._uiInAct);
    tapNamed(*panel._rootwidget, "startgame_btn");
    EXPECT_FALSE(panel._valid);
    EXPECT_EQ(panel.getParent(), nullptr);
    EXPECT_EQ(_lesson.calls, std::vector<std::string>{"exec"}) << "no introduction ids: the panel ends the briefing";
}

TEST_F(BriefingTest, CardsAreToggledFromStockOrBoughtForPearls) {
    addLevel(3, 1);
    setGoods(kGoldCard, 2);
    setGoods(kShellCard, 0);
    setGoods(12, 0);
    setGoods(5, 0);
    const std::int64_t price = _record->goodsPrice(kShellCard);
    // The pearls cover exactly one shell card: buying it leaves 0, and the later attempt on
    // another card then fails for want of pearls.
    setGoods(kPearl, price);
    LevelIntroduceWdiget& panel = openStartPanel(3);
    run(1.0f);
    const morvix::widget& board = *panel._rootwidget;
    // The slots do not follow the ids: slot 1 is card 11, slot 2 is card 12 and slot 3 is card 4.
    // A stocked card shows its number and no shop icon.
    EXPECT_EQ(textOf(board, "label_1"), " 2 ");
    EXPECT_FALSE(board.seekByName("shop_icon_1")->isVisible());
    EXPECT_TRUE(board.seekByName("shop_icon_3")->isVisible()) << "one shell card can be paid for";

    tapNamed(board, "jiachengka_1");
    EXPECT_TRUE(_record->_buffs.contains(kGoldCard));
    EXPECT_EQ(pictureOf(board, "xuanzhong_1"), "game_xuanzhong_icon.png");
    // A second tap takes the choice back. The stock is still 2 afterwards, so choosing a card does
    // not spend it.
    tapNamed(board, "jiachengka_1");
    EXPECT_FALSE(_record->_buffs.contains(kGoldCard));
    EXPECT_EQ(_record->queryGoodsData(kGoldCard), 2);

    // A card out of stock is drawn at half opacity, 128 of 255. Confirming the purchase raises the
    // stock to 1, chooses the card in the same go and restores full opacity.
    EXPECT_EQ(board.seekByName("card_3")->getOpacity(), 128);
    tapNamed(board, "jiachengka_3");
    confirmPrompt();
    EXPECT_EQ(_record->queryGoodsData(kPearl), 0);
    EXPECT_EQ(_record->queryGoodsData(kShellCard), 1);
    EXPECT_TRUE(_record->_buffs.contains(kShellCard));
    EXPECT_EQ(textOf(board, "label_3"), " 1 ");
    EXPECT_EQ(board.seekByName("card_3")->getOpacity(), 255);
    EXPECT_FALSE(board.seekByName("shop_icon_3")->isVisible());

    // Nothing left to pay with: the notice, and nothing changes.
    tapNamed(board, "jiachengka_2");
    EXPECT_FALSE(board.seekByName("shop_icon_2")->isVisible());
    confirmPrompt();
    // The notice is a child of the start panel and not of the HUD, so onHud would not find it.
    ConfirmLayer* notice = nullptr;
    for (const auto& child : panel.getChildren()) {
        if (auto* box = dynamic_cast<ConfirmLayer*>(child.get())) notice = box;
    }
    EXPECT_NE(notice, nullptr);
    EXPECT_EQ(_record->queryGoodsData(12), 0);
    EXPECT_FALSE(_record->_buffs.contains(12));

    // The chosen shell card builds the battle's shell drops with its strength.
    tapNamed(board, "startgame_btn");
    // The data left by the start is kept aside, then built again with false. Equal results would
    // mean that the chosen card had no influence on the drops.
    const auto withCard = model()._goldShellProductionData;
    model().initGoldShellProductionData(false);
    EXPECT_NE(withCard, model()._goldShellProductionData);
}

TEST_F(BriefingTest, TheCardLessonEndsOnAnyTouchButARefusedCardTap) {
    addLevel(3, 1);
    setGoods(kGoldCard, 1);
    LevelIntroduceWdiget& panel = openStartPanel(3);
    // Raised while the panel is still opening, so both taps below are refused. They differ in
    // their effect on the lesson: the card tap leaves it running, the start tap ends it.
    _lesson._cardBuffNovice = true;
    tapNamed(*panel._rootwidget, "jiachengka_1");
    EXPECT_TRUE(_lesson.calls.empty()) << "refused during the opening";
    tapNamed(*panel._rootwidget, "startgame_btn");
    EXPECT_EQ(_lesson.calls, std::vector<std::string>{"over"}) << "a refused start press still ends it";
    // The recorder lowered the flag in over(), so the lesson has to be started again before the
    // touch in the corner can end it.
    _lesson._cardBuffNovice = true;
    tap({5.0f, 5.0f});
    EXPECT_EQ(_lesson.calls.size(), 2u) << "a touch beside the controls";
}

TEST_F(BriefingTest, TheVitalitySignShowsTheCostOnlyWhenTheQueryGivesOne) {
    addLevel(2, 1);
    LevelIntroduceWdiget& panel = openStartPanel(2);
    // Signs are recognised by their z order 5000 on the foreground layer, and the texts of their
    // labels are gathered. An empty result means that no sign with a label was added.
    const auto signs = [] {
        std::vector<std::string> costs;
        for (const auto& child : g_gameModel->_FgLayer->getChildren()) {
            if (child->getLocalZOrder() != 5000) continue;
            for (const auto& label : child->getChildren()) costs.push_back(label->getDescriptionText());
        }
        return costs;
    };
    const double vitality = _record->kvNumber("vit");
    // With no vitality the query yields no cost, so no sign may appear. The former amount is then
    // put back for the case that shows one.
    _record->saveKVdata("vit", 0);
    panel.useVitAct();
    EXPECT_TRUE(signs().empty());
    _record->saveKVdata("vit", vitality);
    panel.useVitAct();
    // The expected text is a minus followed by the cost the record names for level 2. The list
    // holds one entry, so the first call left no sign behind. The amount is compared afterwards
    // because neither the sign nor this query may lower it.
    EXPECT_EQ(signs(), std::vector<std::string>{"-" + std::to_string(*_record->playerGameSubVit(2, true))});
    EXPECT_EQ(_record->kvNumber("vit"), vitality) << "the sign takes nothing";
}

TEST_F(BriefingTest, IntroductionCardsComeOneByOneAndTheLastEndsTheBriefing) {
    // Two ids give two cards, in this order: 5 is the first pair expected below and 12 the second.
    addLevel(3, 1, {5, 12});
    LevelIntroduceWdiget& panel = openStartPanel(3);
    run(1.0f);
    tapNamed(*panel._rootwidget, "startgame_btn");
    IntroduceWdiget* cards = onHud<IntroduceWdiget>();
    ASSERT_NE(cards, nullptr);
    EXPECT_TRUE(_lesson.calls.empty());
    const std::vector<std::pair<std::string, std::string>> expected = {{"frozenlaser_icon.png", " 冰冻激光塔 "},
                                                                       {"delayedsounder_icon.png", " 诱饵 "}};
    for (const auto& [icon, title] : expected) {
        // Fetched again in each round, since the tap that ends a round moves on to the next card.
        const morvix::widget board = *cards->_rootwidget;
        EXPECT_EQ(pictureOf(board, "icon"), icon);
        EXPECT_EQ(textOf(board, "name_label"), title);
        EXPECT_TRUE(board.seekByName("tuzhangleft")->isVisible());
        auto* button = dynamic_cast<eng::ui::Widget*>(board.seekByName("button"));
        EXPECT_FALSE(button->isVisible());
        EXPECT_FALSE(button->isTouchEnabled());
        const std::size_t shown = cards->_curIndex;
        // Called directly because the button is still hidden and takes no touches. The index must
        // stay the same, or a card could be skipped before it was seen.
        cards->okCallback();
        EXPECT_EQ(cards->_curIndex, shown) << "refused while the card opens";
        // The button takes touches after 0.8 seconds, when its fade has yet to finish; only the
        // further kButtonFadeIn brings it to full opacity.
        run(0.8f);
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(button->isTouchEnabled());
        run(IntroduceWdiget::kButtonFadeIn);
        EXPECT_EQ(button->getOpacity(), 255);
        tapNamed(board, "button");
    }
    EXPECT_EQ(cards->getParent(), nullptr);
    EXPECT_EQ(_lesson.calls, std::vector<std::string>{"exec"});
}

// Every button of the briefing and of the HUD, each when it is meant to be pressed, by a player's tap.
TEST_F(BriefingTest, EveryButtonShowsOnTopWhenItIsMeantToBePressedAndDoesItsJob) {
    // Level 8 with one introduction id passes through the whole chain: the tip, a start panel with
    // cards, and a single introduction card whose button ends the briefing.
    addLevel(8, 4, {5});
    setGoods(kGoldCard, 1);
    auto tip = eng::Node::create<SpecialLevelIntroWdiget>();
    ui().addChild(tip, briefing::kPanelZ);
    tip->start(8);
    tapButton(*tip->_rootwidget, "close_btn");
    LevelIntroduceWdiget* panel = onHud<LevelIntroduceWdiget>();
    ASSERT_NE(panel, nullptr);
    run(1.0f);
    tapButton(*panel->_rootwidget, "jiachengka_1");
    EXPECT_TRUE(_record->_buffs.contains(kGoldCard));
    tapButton(*panel->_rootwidget, "startgame_btn");
    EXPECT_EQ(panel->getParent(), nullptr);
    IntroduceWdiget* cards = onHud<IntroduceWdiget>();
    ASSERT_NE(cards, nullptr);
    // Waits for the opening of the card and the fade of its button together, so that the tap meets
    // a button in its final state.
    run(0.8f + IntroduceWdiget::kButtonFadeIn);
    tapButton(*cards->_rootwidget, "button");
    EXPECT_EQ(cards->getParent(), nullptr);
    EXPECT_EQ(_lesson.calls, std::vector<std::string>{"exec"});

    const morvix::widget& hud = *ui()._rootwidget;
    frames(2);  // the first stage opens paused
    ASSERT_EQ(ui()._uiState, 0);
    run(1.0f);  // the menu slides the back and restart buttons out
    // Answers the dialog that the restart or back button opens. The HUD is invalid while the
    // dialog is up, "turnoff" declines, and the second that follows lets the HUD settle before the
    // next tap.
    const auto answerDialog = [this] {
        ConfirmLayer* dialog = onHud<ConfirmLayer>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(ui()._valid);
        tapButton(*dialog->_rootwidget, "turnoff");
        EXPECT_EQ(dialog->getParent(), nullptr);
        run(1.0f);
    };
    tapButton(hud, "restartBtn");
    answerDialog();
    EXPECT_EQ(ui()._uiState, 1);  // the cancel starts the battle again
    // The battle is running again after the declined restart, so it has to be paused once more
    // before the back button can be reached.
    tapButton(hud, "pauseBtn");
    run(1.0f);
    tapButton(hud, "backBtn");
    answerDialog();
    EXPECT_TRUE(ui()._valid);
    tapButton(hud, "pauseBtn");
    run(1.0f);

    // The undo shows for what was built while the player holds the battle, and takes it back.
    model()._tabData[8] = map_cells::kTowerPlace;
    model().setMoney(200);
    // The drag starts on the first tower slot, passes a point 40 above it and ends where the
    // finger must be for cell 8. The battle is still paused, which the undo button depends on.
    press(towerSlot(1));
    move(towerSlot(1) + eng::Vec2{0.0f, 40.0f});
    move(fingerFor(8));
    release();
    ASSERT_EQ(towers(), 1);
    tapButton(hud, "chexiaoBtn");
    EXPECT_EQ(towers(), 0);
    EXPECT_EQ(model().getMoney(), 200);
    tapButton(hud, "startBtn");
    EXPECT_EQ(ui()._uiState, 1);
    EXPECT_FALSE(model()._gameIsPause);
    run(1.0f);

    // The bomb, held in stock, goes off at once; its stock and the battle's one use are spent.
    setGoods(13, 1);
    tapButton(hud, "zhadan_btn");
    EXPECT_EQ(_record->queryGoodsData(13), 0);
    EXPECT_EQ(model()._powderKegUseTime, 0);
}

}  // namespace
}  // namespace hud_test
