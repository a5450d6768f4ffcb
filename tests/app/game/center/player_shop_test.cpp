/*
 * Checks what the player record charges, grants and refuses for shop goods, dresses, vitality,
 * gold shells and the daily sign-in. A test typically sets a balance or stock, calls the record,
 * then compares the returned code, the stored amounts and what the hooks recorded. The purchase
 * calls share their codes: 0 is success, -1 a refusal, and -2 a dress already owned or a video
 * still to be watched. A query flag gives the code without paying, so queries come before the real
 * call. After restart() a new record reads the same files, while the fake clock and the hooks keep
 * their state.
 */
#include "morvix/table.h"
#include "player_test_support.h"

namespace player_test {
namespace {

constexpr int kGoldShell = PlayerDataCenter::goodsNo(GoodsId::goldShell);

using Shells = std::vector<morvix::Value>;

class PlayerShopTest : public PlayerRecordTest {};

TEST_F(PlayerShopTest, GoodsCostExactlyTheirPrice) {
    struct Case {
        int goods, pearls, wantResult, wantPearlsLeft, wantStock;
    };
    const Case cases[] = {
        {4, 100, 0, 0, 1}, {4, 99, -1, 99, 0}, {13, 1000, 0, 0, 1}, {13, 999, -1, 999, 0}, {1, 0, 0, 1, 0}};
    for (const Case& c : cases) {
        // Each case must start without stock: goods 4 is bought in the first case, and the second
        // expects 0 after its refusal.
        center->_goods.erase(c.goods);
        setPearls(c.pearls);
        EXPECT_EQ(center->buyGoods(c.goods, true), c.wantResult) << c.goods << " for " << c.pearls;
        EXPECT_EQ(pearls(), c.pearls) << "a query takes nothing";
        EXPECT_EQ(center->buyGoods(c.goods), c.wantResult) << c.goods << " for " << c.pearls;
        EXPECT_EQ(pearls(), c.wantPearlsLeft);
        // Goods 1 is the pearl itself, so its stock is the balance just compared: from 0 pearls, a
        // free purchase leaves 1.
        if (c.goods != 1) {
            EXPECT_EQ(center->queryGoodsData(c.goods), c.wantStock);
        }
    }
    // Five cases with a query and a purchase each leave three records, since neither queries nor
    // refusals may report a purchase.
    EXPECT_EQ(hooks.purchases, (std::vector<RecordingHooks::Record>{{4, 1, 100}, {13, 1, 1000}, {1, 1, 0}}));
    EXPECT_EQ(center->buyGoods(99), -1);
}

TEST_F(PlayerShopTest, RevivalCostsTwoThousandPearls) {
    setPearls(1999);
    EXPECT_EQ(center->buyReborn(), -1);
    EXPECT_EQ(pearls(), 1999);
    setPearls(2000);
    // Read after setPearls, so that the difference counts the refreshes of the purchase alone.
    const int refreshes = hooks.pearlRefreshes;
    EXPECT_EQ(center->buyReborn(), 0);
    EXPECT_EQ(pearls(), 0);
    EXPECT_EQ(hooks.pearlRefreshes, refreshes + 1) << "the top bar's pearl counter follows";
    EXPECT_EQ(hooks.purchases.back(), (RecordingHooks::Record{14, 1, 2000}));
}

TEST_F(PlayerShopTest, DressesAreBoughtOnceAndWorn) {
    setPearls(100);
    EXPECT_EQ(center->buyDress(1, true), -2) << "the first dress is owned from the start";
    EXPECT_EQ(center->buyDress(2, true), -1);
    setPearls(500);
    EXPECT_EQ(center->buyDress(2, true), 0);
    // Dress n is held as goods 100 + n, so dress 2 is looked up as 102; the string form below must
    // find the same entry.
    EXPECT_EQ(center->queryGoodsData(102), 0);
    EXPECT_EQ(center->buyDress(2), 0);
    EXPECT_EQ(pearls(), 0);
    EXPECT_EQ(center->queryGoodsData("102"), 1);
    // Ownership is decided before the price: with 0 pearls left the answer is -2, not -1.
    EXPECT_EQ(center->buyDress(2), -2) << "owned, even with too few pearls";

    center->saveKVdata("dress_id", 2);
    center->updateAddAttr();
    // The restart discards the attributes computed in memory, so the gemAdd of 10 below has to
    // come from the stored dress_id.
    restart();
    EXPECT_EQ(kv("dress_id"), 2);
    EXPECT_EQ(center->_addAttr.gemAdd, 10);
    EXPECT_EQ(center->buyDress(7), -1) << "an unknown dress is printed and refused";
}

TEST_F(PlayerShopTest, VitalityOffers) {
    setPearls(1000);
    center->saveKVdata("vit", 10);
    EXPECT_EQ(center->buyVit(2, true), 0);
    EXPECT_EQ(center->buyVit(2), 0);
    EXPECT_EQ(kv("vit"), 15) << "bought vitality goes past the maximum";
    EXPECT_EQ(pearls(), 900);

    // Hours of unlimited vitality: from now when none runs, from the end of a running period otherwise.
    EXPECT_EQ(center->buyVit(3), 0);
    // Each purchase of offer 3 costs 300 pearls and adds three hours. One hour after the first,
    // two hours remain, and the second makes them five.
    EXPECT_EQ(kv("free_vit_time"), clock.t + 3 * 3600);
    clock.t += 3600;
    EXPECT_EQ(center->buyVit(3), 0);
    EXPECT_EQ(kv("free_vit_time") - clock.t, 5 * 3600);
    EXPECT_EQ(pearls(), 300);
    EXPECT_EQ(center->buyVit(3), 0);
    EXPECT_EQ(center->buyVit(3), -1);
    EXPECT_EQ(pearls(), 0);

    const int refreshes = hooks.vitRefreshes;
    EXPECT_EQ(center->buyVit(1), -2) << "a video offer grants later";
    EXPECT_EQ(hooks.videoScenes.back(), 2);
    EXPECT_EQ(kv("vit"), 15);
    bool called = false;
    // The hook holds a single pending reward, so this request replaces the one before it, and one
    // watched video raises vitality from 15 to 20 once.
    EXPECT_EQ(center->buyVit(1, false, [&] { called = true; }), -2);
    hooks.watchVideo();
    EXPECT_TRUE(called);
    EXPECT_EQ(kv("vit"), 20);
    EXPECT_GT(hooks.vitRefreshes, refreshes);
    // Vitality is reported as goods 10: five units at price 0, because a video paid for them.
    EXPECT_EQ(hooks.purchases.back(), (RecordingHooks::Record{10, 5, 0}));
}

TEST_F(PlayerShopTest, FreePearlVideosStopAtFifteenALocalDay) {
    clock.utcOffset = -5 * 3600;
    for (int grant = 1; grant <= 15; ++grant) {
        center->buyGem(1);
        hooks.watchVideo();
    }
    EXPECT_EQ(pearls(), 15 * 20);
    EXPECT_EQ(kv("get_free_pearls_times"), 15);

    const std::size_t videos = hooks.videoScenes.size();
    center->buyGem(1);
    EXPECT_EQ(hooks.tips, std::vector<int>{79});
    EXPECT_EQ(hooks.videoScenes.size(), videos) << "no video is asked for";

    restart();
    EXPECT_EQ(kv("get_free_pearls_times"), 15) << "same local date";

    // The local date turns at 05:00 UTC here, whatever the UTC date says.
    const std::int64_t localMidnight = (clock.t + clock.utcOffset) / 86400 * 86400 + 86400 - clock.utcOffset;
    clock.t = localMidnight - 1;
    restart();
    EXPECT_EQ(kv("get_free_pearls_times"), 15);
    clock.t = localMidnight;
    restart();
    EXPECT_EQ(kv("get_free_pearls_times"), 0);
    center->buyGem(1);
    EXPECT_EQ(hooks.videoScenes.back(), 1);
}

TEST_F(PlayerShopTest, GoldShellsOpenOneOrUpToTen) {
    // openShell gives either an int code, for queries and refusals, or the list of prizes, so
    // std::get also checks which of the two came back.
    EXPECT_EQ(std::get<int>(center->openShell(false, true)), -1);
    EXPECT_EQ(std::get<int>(center->openShell(true)), -1);

    struct Case {
        int stock;
        bool ten;
        std::size_t wantOpened;
    };
    for (const Case& c : {Case{4, true, 4}, Case{25, true, 10}, Case{3, false, 1}}) {
        // Adding the difference sets the stock exactly, whatever the case before left: 25 less ten
        // opened leaves 15, so the last case adds -12 to reach 3.
        center->addGoodsData(kGoldShell, c.stock - center->queryGoodsData(kGoldShell));
        EXPECT_EQ(std::get<int>(center->openShell(c.ten, true)), 0);
        EXPECT_EQ(center->queryGoodsData(kGoldShell), c.stock);
        const auto opened = std::get<Shells>(center->openShell(c.ten));
        EXPECT_EQ(opened.size(), c.wantOpened) << c.stock;
        EXPECT_EQ(center->queryGoodsData(kGoldShell), c.stock - static_cast<int>(c.wantOpened));
        EXPECT_EQ(hooks.uses.back(), (RecordingHooks::Record{kGoldShell, static_cast<int>(c.wantOpened), 0}));
    }
}

TEST_F(PlayerShopTest, ShellRollsDrawTheFirstRowAtOrAboveThem) {
    center->addGoodsData(kGoldShell, 4);
    center->saveKVdata("vit", 10);
    setPearls(0);
    // A roll equal to a threshold still belongs to that row: 5000 gives goods 1 and 5001 already
    // goods 10. The fourth roll, 9001, lies past the last row, so three of the four shells are
    // used.
    draw.push({5000, 5001, 8001, 9001});
    const auto opened = std::get<Shells>(center->openShell(true));
    ASSERT_EQ(opened.size(), 3u) << "a roll above the last threshold opens nothing";
    EXPECT_EQ(opened[0]["goodsId"].asInt(), 1);
    EXPECT_EQ(opened[1]["goodsId"].asInt(), 10);
    EXPECT_EQ(opened[2]["goodsId"].asInt(), 3);
    EXPECT_EQ(center->queryGoodsData(kGoldShell), 1) << "and keeps its shell";
    EXPECT_EQ(hooks.uses.back(), (RecordingHooks::Record{kGoldShell, 3, 0}));
    EXPECT_EQ(pearls(), 10);
    EXPECT_EQ(kv("vit"), 12) << "vitality prizes go to vitality, past the maximum";
    // Goods 10 must not be stocked as well, or the prize would count twice.
    EXPECT_EQ(center->queryGoodsData(10), 0);
    EXPECT_EQ(center->queryGoodsData(3), 1);

    const std::size_t uses = hooks.uses.size();
    draw.push({9999});
    EXPECT_TRUE(std::get<Shells>(center->openShell(false)).empty());
    EXPECT_EQ(center->queryGoodsData(kGoldShell), 1);
    EXPECT_EQ(hooks.uses.size(), uses) << "no shell was used";
}

TEST_F(PlayerShopTest, SevenDaySignInRunsOnUtcPlusEightDays) {
    // 2025-06-16 00:00 UTC; the sign-in day turns at 16:00 UTC.
    const std::int64_t t0 = 1'750'032'000;
    constexpr std::int64_t h = 3600;
    constexpr std::int64_t day = 24 * h;
    struct Step {
        std::int64_t at;
        // The two can differ: on the eighth day in a row the state says day 8, while the award
        // claimed is that of day 1.
        int wantClaimable, wantDay;
        int wantClaimed;  // 0: nothing to claim
    };
    const Step steps[] = {
        {10 * h, 1, 1, 1},           {15 * h + 3599, 0, 1, 0},  // still the same UTC+8 day
        {16 * h, 1, 2, 2},           {16 * h + 7 * h, 0, 2, 0},   {16 * h + day, 1, 3, 3},
        {16 * h + 2 * day, 1, 4, 4}, {16 * h + 3 * day, 1, 5, 5}, {16 * h + 4 * day, 1, 6, 6},
        {16 * h + 5 * day, 1, 7, 7}, {16 * h + 6 * day, 1, 8, 1},  // the day after day 7 starts a new cycle
        {16 * h + 7 * day, 1, 2, 2}, {16 * h + 9 * day, 1, 1, 1},  // a missed day starts again at day 1
        {16 * h + 8 * day, 0, 1, 0},                               // the clock was set back
    };
    for (const Step& step : steps) {
        clock.t = t0 + step.at;
        // Queried before the claim below, which uses up the day and would turn claimable to 0.
        const auto state = center->queryAttendance();
        EXPECT_EQ(state.claimable, step.wantClaimable) << "at +" << step.at / 3600.0 << " h";
        EXPECT_EQ(state.day, step.wantDay) << "at +" << step.at / 3600.0 << " h";
        const morvix::Value award = center->getAttendanceAward();
        if (step.wantClaimed == 0) {
            EXPECT_TRUE(award.isNil()) << "at +" << step.at / 3600.0 << " h";
            continue;
        }
        ASSERT_TRUE(award.isTable()) << "at +" << step.at / 3600.0 << " h";
        EXPECT_EQ(award["id"].asInt(), step.wantClaimed);
        // Day 2 gives five of goods 10; the other days give pearls, ten times the day's number, so
        // day 4 gives 40.
        EXPECT_EQ(award["award"][1].asInt(), step.wantClaimed == 2 ? 10 : 1);
        EXPECT_EQ(award["awardNum"][1].asInt(), step.wantClaimed == 2 ? 5 : step.wantClaimed * 10);
    }
    // The stored time is the claim's UTC time plus eight hours. It is still that of the +9 day
    // step, so the refused claim with the clock set back did not overwrite it.
    EXPECT_EQ(kv("attend_last_time"), t0 + 16 * h + 9 * day + 8 * h);
    restart();
    clock.t = t0 + 16 * h + 10 * day;
    EXPECT_EQ(center->queryAttendance().day, 2) << "the cycle survives a restart";
}

// A run whose economy table is missing (its start-up prints so) claims nothing and keeps the streak for the next
// run that has the table.
class MissingEconomyTest : public PlayerShopTest {
protected:
    // start() asks for the table each time it builds the record, so a change of the flag takes
    // effect at the next restart(). The flag begins false, which gives SetUp the real table.
    morvix::Value gemSystem() override { return economyMissing ? morvix::Value() : PlayerShopTest::gemSystem(); }
    bool economyMissing = false;
};

TEST_F(MissingEconomyTest, ASignInWithoutTheTableGrantsNothingAndKeepsTheStreak) {
    const std::int64_t t0 = 1'750'032'000 + 10 * 3600;
    for (int day = 0; day < 3; ++day) {
        // Whole days added to 10:00 UTC fall on consecutive sign-in days, so these claims build a
        // streak of three.
        clock.t = t0 + day * 86400;
        ASSERT_TRUE(center->getAttendanceAward().isTable());
    }
    const double first = kv("attend_first_time"), last = kv("attend_last_time");
    economyMissing = true;
    restart();
    clock.t = t0 + 3 * 86400;
    EXPECT_TRUE(center->getAttendanceAward().isNil());
    EXPECT_EQ(kv("attend_first_time"), first);
    EXPECT_EQ(kv("attend_last_time"), last);
    economyMissing = false;
    restart();
    // The clock has not moved since the refused claim. Had that claim stored its time, this day
    // would count as taken; instead it pays day 4.
    const morvix::Value award = center->getAttendanceAward();
    ASSERT_TRUE(award.isTable());
    EXPECT_EQ(award["id"].asInt(), 4);
}

TEST_F(PlayerShopTest, RedPointsFlagWhatCanBeDone) {
    // The fresh record raises none of the five flags, so those set below come from the pearls, the
    // shell and the achievement progress added in between.
    EXPECT_EQ(center->calRedPoint(), std::vector<bool>(5, false));
    setPearls(500);
    center->addGoodsData(kGoldShell, 1);
    center->addAchieveData(1, 1, 10);
    EXPECT_EQ(center->calRedPoint(), (std::vector<bool>{true, false, true, true, false}));
    EXPECT_EQ(pearls(), 500) << "checking changes nothing";
    EXPECT_EQ(center->queryGoodsData(kGoldShell), 1);
}

}  // namespace
}  // namespace player_test
