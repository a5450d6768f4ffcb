// The HUD's offers over a real player record: the bomb from stock and bought, and the revival.
#include <gtest/gtest.h>

#include "app/game/game_ctrl.h"
#include "app/ui/game_ui/confirm_layer.h"
#include "app/ui/hud_record_fixture.h"
#include "app/ui/tollgate_ui/tips_box.h"
#include "engine/ui/text.h"

namespace hud_test {
namespace {

constexpr int kBomb = 13;
constexpr int kPearl = 1;

int g_bombs = 0;
// Takes the bomb's place in the class registry under "PowderKeg" and does no more than count how
// often one is made.
class StandInBomb : public battle_test::Recorded<Object> {
public:
    void init(const morvix::Value& args) override {
        Recorded<Object>::init(args);
        ++g_bombs;
    }
};

class HudOffersTest : public HudRecordTest {
protected:
    void SetUp() override {
        HudRecordTest::SetUp();
        // The registry outlives a single test, so the class is entered once per process, while the
        // count starts again from 0 for each test.
        static const bool registered = [] {
            ObjectCenter::classes().registerClass("PowderKeg", [] { return std::make_unique<StandInBomb>(); });
            return true;
        }();
        (void)registered;
        g_bombs = 0;
    }
    std::string bombLabel() {
        return dynamic_cast<eng::ui::Text*>(ui()._rootwidget->seekByName("shuliang_ext"))->getString();
    }
    // The question on show, which answering takes away.
    std::shared_ptr<TipsBox> question() {
        // Message boxes open on the scene that g_gameScene names, so the search goes through its
        // children and not through the HUD's.
        for (const auto& child : _scene->getChildren()) {
            if (auto box = std::dynamic_pointer_cast<TipsBox>(child); box && box->getParent() != nullptr) return box;
        }
        return nullptr;
    }
    void answer(bool ok) {
        auto box = question();
        ASSERT_NE(box, nullptr);
        // The box leaves the scene before its callback runs, so a callback that opens another
        // question is not met by the old one. The shared pointer held here keeps the box, and with
        // it the function that run refers to, alive until the call is over.
        box->removeFromParent();
        const auto& run = ok ? box->_okFunc : box->_closeCbk;
        if (run) run();
    }
    // Unlike the question, the notice is a child of the HUD itself; null means that none is on
    // show.
    ConfirmLayer* notice() {
        for (const auto& child : ui().getChildren()) {
            if (auto* box = dynamic_cast<ConfirmLayer*>(child.get())) return box;
        }
        return nullptr;
    }
};

TEST_F(HudOffersTest, ABombInStockGoesOffAtOnceAndOnlyOnce) {
    setGoods(kBomb, 2);
    ui().pauseCallback(true);  // a pause does not hold the button
    ui().bombCallback();
    EXPECT_EQ(g_bombs, 1);
    EXPECT_EQ(_record->queryGoodsData(kBomb), 1);
    EXPECT_EQ(bombLabel(), "x1");
    EXPECT_FALSE(dynamic_cast<eng::ui::Widget*>(ui()._rootwidget->seekByName("zhadan_btn"))->isTouchEnabled());
    // Called directly, past the disabled button, so the callback must itself refuse a second bomb
    // in the battle although one is left in stock.
    ui().bombCallback();
    EXPECT_EQ(g_bombs, 1);
    EXPECT_EQ(_record->queryGoodsData(kBomb), 1);
}

TEST_F(HudOffersTest, WithoutABombTheQuestionStatesTheTablePriceAndBuyingOneKeepsThePause) {
    // Exactly the price of one bomb, so the purchase has to leave 0 pearls.
    setGoods(kPearl, 1000);
    ui().bombCallback();
    ASSERT_NE(question(), nullptr);
    EXPECT_NE(question()->_tips.find("1000"), std::string::npos) << question()->_tips;
    EXPECT_TRUE(model()._gameIsPause);
    answer(true);
    EXPECT_EQ(_record->queryGoodsData(kBomb), 1);
    EXPECT_EQ(_record->queryGoodsData(kPearl), 0);
    EXPECT_EQ(bombLabel(), "x1");
    EXPECT_EQ(g_bombs, 0) << "a bought bomb waits for the next press";
    EXPECT_TRUE(model()._gameIsPause);
    ui().bombCallback();  // sets the bought one off
    EXPECT_EQ(g_bombs, 1);
}

TEST_F(HudOffersTest, TooFewPearlsForTheBombBringTheNoticeAMomentLater) {
    // One pearl short of the price of 1000: the yes is accepted, but nothing is bought or taken.
    setGoods(kPearl, 999);
    ui().bombCallback();
    answer(true);
    // Nothing yet straight after the answer: the notice is put up by a delayed action, which the
    // 0.07 s below let run.
    EXPECT_EQ(notice(), nullptr);
    runActions(0.07f);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(_record->queryGoodsData(kPearl), 999);
    EXPECT_TRUE(model()._gameIsPause);
}

TEST_F(HudOffersTest, TheRevivalTakesItsPearlsOrGivesTheBattleUp) {
    struct Case {
        std::int64_t pearls;
        bool ok;
        int revived, gaveUp;
        bool noticeShown;
    };
    // The revival costs 2000: 2500 pearls leave 500, and 1999 are one too few, which brings the
    // notice and runs neither callback. A refusal gives the battle up and costs nothing.
    for (const Case& c :
         {Case{2500, true, 1, 0, false}, Case{1999, true, 0, 0, true}, Case{2500, false, 0, 1, false}}) {
        setGoods(kPearl, c.pearls);
        int revived = 0, gaveUp = 0;
        ui().showReborn([&] { ++revived; }, [&] { ++gaveUp; });
        EXPECT_TRUE(model()._gameIsPause);
        answer(c.ok);
        runActions(0.07f);
        EXPECT_EQ(revived, c.revived) << c.pearls << " " << c.ok;
        EXPECT_EQ(gaveUp, c.gaveUp) << c.pearls << " " << c.ok;
        EXPECT_EQ(notice() != nullptr, c.noticeShown) << c.pearls << " " << c.ok;
        EXPECT_EQ(_record->queryGoodsData(kPearl), c.revived == 1 ? 500 : c.pearls);
        // The notice has to go before the next case, which expects none and would otherwise find
        // this one still among the HUD's children.
        if (ConfirmLayer* box = notice()) {
            box->removeFromParent();
        }
        ui().startCallback(true);
        runActions(1.0f);
    }
}

TEST_F(HudOffersTest, CardEffectsComeHalfASecondInAndOneAndAHalfApart) {
    _record->_buffs = {4, 11, 12};  // the gold-shell card takes no turn
    const int coins = static_cast<int>(_record->_buffValue[11]);
    ASSERT_GT(coins, 0);
    model().setMoney(0);
    ASSERT_NE(model()._player, nullptr);
    model()._player->_node->onEnter();  // the hero runs, as on the battle scene
    ui().showDescribe();
    const auto cards = [this] {
        int count = 0;
        // A shown card is recognised by its scale of exactly 0.6 alone; whatever else has that
        // scale is cancelled out by comparing with the count taken before.
        for (const auto& child : _world->getChildren()) count += child->getScale() == 0.6f ? 1 : 0;
        return count;
    };
    const int before = cards();
    // Each check sits 0.05 s to either side of an event. Here 1.35 s have passed and the coins
    // land at 0.5 + 0.9 = 1.4 s; the next loop reaches 1.45 s, and the last two reach 1.95 s and
    // 2.05 s around the second card at 2.0 s.
    for (int i = 0; i < 135; ++i) runActions(0.01f);
    EXPECT_EQ(model().getMoney(), 0) << "the gold card's coins fly 0.9 s from 0.5 s";
    for (int i = 0; i < 10; ++i) runActions(0.01f);
    EXPECT_EQ(model().getMoney(), coins);
    for (int i = 0; i < 50; ++i) runActions(0.01f);
    EXPECT_EQ(cards(), before) << "the speed card comes at 2.0 s";
    for (int i = 0; i < 10; ++i) runActions(0.01f);
    EXPECT_EQ(cards(), before + 1);
    model()._player->_node->onExit();
}

TEST_F(HudOffersTest, TheShellCounterEndsOnTheLastCallsText) {
    auto* label = dynamic_cast<eng::ui::Text*>(ui()._rootwidget->seekByName("beikeLabel"));
    const std::string cap = std::to_string(static_cast<int>(_record->_addAttr.shellAdd));
    // The second update comes only 0.2 s after the first, so the two may overlap; whatever the
    // first one still has running must not bring back its text or leave the label at another
    // scale.
    model()._goldShellNum = 1;
    ui().updateShellNum();
    runActions(0.2f);
    model()._goldShellNum = 2;
    ui().updateShellNum();
    for (int i = 0; i < 20; ++i) runActions(0.1f);
    EXPECT_EQ(label->getString(), "2/" + cap);
    EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
}

// The drops may outnumber the shells a battle pays: the counter stops at the cap, as the result screen does.
TEST_F(HudOffersTest, TheShellCounterNeverPassesItsTotal) {
    auto* label = dynamic_cast<eng::ui::Text*>(ui()._rootwidget->seekByName("beikeLabel"));
    const int cap = static_cast<int>(_record->_addAttr.shellAdd);
    ASSERT_GT(cap, 0);
    // One drop more than the battle pays: with a cap of 20, the 21 drops must read "20/20".
    model()._goldShellNum = cap + 1;
    ui().updateShellNum();
    for (int i = 0; i < 10; ++i) runActions(0.1f);
    EXPECT_EQ(label->getString(), std::to_string(cap) + "/" + std::to_string(cap));
}

}  // namespace
}  // namespace hud_test
