/*
 * Checks what the player earns and what it opens: level rewards, gold shells, chapters, holiday
 * levels, medals, data-driven awards and achievements. The tests set the hero level, star total,
 * pearls and scripted draws, make a claim, and compare both the returned amounts and the goods
 * that were added. Level rewards read the bonus record in _addAttr and the selected cards in
 * _buffs, so these have to be up to date before the reward is calculated. Several calls take a
 * final true that turns them into a query which changes nothing.
 */
#include "morvix/table.h"
#include "player_test_support.h"

namespace player_test {
namespace {

constexpr int kPearl = PlayerDataCenter::goodsNo(GoodsId::pearl);
constexpr int kFragment = PlayerDataCenter::goodsNo(GoodsId::dressFragment);
constexpr int kGoldShell = PlayerDataCenter::goodsNo(GoodsId::goldShell);

class PlayerRewardsTest : public PlayerRecordTest {
protected:
    // Hero level 2 gives gemAdd 10, shellAdd 5 and dressAdd 1 with the first dress.
    void heroLevel(int level) {
        center->saveKVdata("level", level);
        // Recomputes the bonuses from the saved level; the reward calls read them from _addAttr.
        center->updateAddAttr();
    }
    // Spreads the total over levels from 1 upwards, at most 3 each: 11 becomes 3, 3, 3 and 2. It
    // fills the map directly, without writing to the database, and therefore has to refresh the
    // cached total itself.
    void setStarTotal(int stars) {
        center->_xx_num.clear();
        for (int level = 1; stars > 0; ++level, stars -= 3) {
            center->_xx_num[level] = {std::min(stars, 3), 100};
        }
        center->refreshXxCount();
    }
};

TEST_F(PlayerRewardsTest, BonusRecordSumsHeroLevelsAndTheWornDress) {
    heroLevel(2);
    EXPECT_EQ(center->_addAttr.gemAdd, 10);
    EXPECT_EQ(center->_addAttr.shellAdd, 5);
    EXPECT_EQ(center->_addAttr.dressAdd, 1);
    EXPECT_EQ(center->calPlayerLvAttr(0).shellAdd, 0);

    center->addGoodsData(102, 1);
    center->saveKVdata("dress_id", 2);
    center->updateAddAttr();
    // Changing from the first dress to the second brings 10 more gemAdd, 1 more shellAdd and 2
    // more dressAdd at the same hero level.
    EXPECT_EQ(center->_addAttr.gemAdd, 20);
    EXPECT_EQ(center->_addAttr.shellAdd, 6);
    EXPECT_EQ(center->_addAttr.dressAdd, 3);
    EXPECT_EQ(center->_buffValue.at(11), 500);
    EXPECT_EQ(center->_buffValue.at(12), 15);
    EXPECT_EQ(center->_playerDressMaxn, 3);
}

TEST_F(PlayerRewardsTest, LevelRewardPaysByTheRowThatApplies) {
    heroLevel(2);
    struct Case {
        int level, stars, wantPearls;
    };
    // gemAdd 10 on rows from levels 1, 5 and 9, and a row at index 12 that applies from level 10.
    const Case cases[] = {{2, 2, 44},  {5, 2, 49},  {7, 2, 49},  {9, 1, 55},
                          {10, 1, 66}, {11, 1, 66}, {12, 1, 66}, {10001, 1, 66}};
    for (const Case& c : cases) {
        // The second win shows that a repeated win with fewer than 3 stars pays the same again.
        for (int win = 0; win < 2; ++win) {
            setPearls(0);
            const auto award = center->calGameFinishAward(c.level, c.stars, 0);
            ASSERT_TRUE(award);
            EXPECT_EQ(award->base_zzNum, c.wantPearls) << "level " << c.level << " win " << win;
            EXPECT_EQ(pearls(), c.wantPearls) << "level " << c.level << " win " << win;
        }
    }
    // No stars means a lost battle, which gives no award even though 3 shells were picked up.
    EXPECT_FALSE(center->calGameFinishAward(5, 0, 3));
}

// Level rewards of an absurd size, as a damaged economy table would hold them.
class AbsurdRewardsTest : public PlayerRewardsTest {
protected:
    morvix::Value gemSystem() override {
        const morvix::Value table = PlayerRewardsTest::gemSystem();
        table["tollgateAward"].table()->forEach([](const morvix::Value&, const morvix::Value& row) {
            // Rewrites the pearl and fragment amounts for one star in each row, which is why the
            // test below wins with exactly 1 star. A double of this size fits no integer type, so
            // the limit has to be applied before the conversion.
            for (const char* field : {"star1", "sp1"}) row.set(field, 1e300);
        });
        return table;
    }
};

TEST_F(AbsurdRewardsTest, LevelRewardsStayWithinTheAwardLimit) {
    heroLevel(2);
    setPearls(0);
    const auto award = center->calGameFinishAward(2, 1, 0);
    ASSERT_TRUE(award);
    EXPECT_EQ(award->base_zzNum, PlayerDataCenter::kMaxAwardCount);
    EXPECT_EQ(award->base_dsNum, PlayerDataCenter::kMaxAwardCount);
    EXPECT_EQ(pearls(), PlayerDataCenter::kMaxAwardCount);
}

TEST_F(PlayerRewardsTest, FirstThreeStarWinPaysTwiceAndAddsTheFragmentExtra) {
    heroLevel(1);  // gemAdd 0, dressAdd 1, shellAdd 5
    // first_star3 depends on the record saved before the reward is calculated: with 2 stars on
    // file a 3-star win is the first. Saving the new win beforehand would lose the extra payment,
    // as the second half shows.
    center->saveXXdata(5, {2, 100});
    auto award = center->calGameFinishAward(5, 3, 0);
    ASSERT_TRUE(award);
    EXPECT_TRUE(award->first_star3);
    EXPECT_EQ(award->base_zzNum, 70);
    EXPECT_EQ(award->fs3_zzNum, 70);
    EXPECT_EQ(award->base_dsNum, 5);
    EXPECT_EQ(award->dslv_dsNum, 1);
    EXPECT_EQ(award->fs3_dsNum, 5);
    EXPECT_EQ(pearls(), 140);
    // 5 base + 1 from dressAdd + 5 for the first three stars = 11: the dress bonus is not doubled.
    EXPECT_EQ(center->queryGoodsData(kFragment), 11);

    center->saveXXdata(5, {3, 90});
    award = center->calGameFinishAward(5, 3, 0);
    EXPECT_FALSE(award->first_star3);
    EXPECT_EQ(award->fs3_zzNum, 0);
    EXPECT_EQ(pearls(), 210);
}

TEST_F(PlayerRewardsTest, PearlCardsMultiplyAndEveryChosenCardIsUsedUp) {
    heroLevel(1);
    // Two of each card are owned and one is used up per battle. Cards 3 and 5 each work on the
    // base of 20 and not on each other's result: 20 + 20 + 60 = 100. Card 11 adds no pearls here
    // but is used up all the same.
    for (const int card : {3, 5, 11}) {
        center->addGoodsData(card, 2);
        center->_buffs.insert(card);
    }
    const auto award = center->calGameFinishAward(1, 1, 0);
    EXPECT_EQ(award->base_zzNum, 20);
    EXPECT_EQ(award->buff3_zzNum, 20);
    EXPECT_EQ(award->buff5_zzNum, 60);
    EXPECT_EQ(pearls(), 100);
    for (const int card : {3, 5, 11}) {
        EXPECT_EQ(center->queryGoodsData(card), 1) << card;
    }
    EXPECT_EQ(hooks.uses.size(), 3u);

    // Takes the second card of each kind, leaving 0, but does not touch the selection itself.
    center->consumeBuffs();  // a lost battle
    EXPECT_EQ(center->queryGoodsData(5), 0);
    EXPECT_EQ(center->_buffs.size(), 3u) << "the next briefing empties the selection";
}

TEST_F(PlayerRewardsTest, GoldShellsAboveThePickUpCapAreNotGranted) {
    heroLevel(1);  // shellAdd 5
    EXPECT_EQ(center->calGameFinishAward(1, 1, 3)->base_slNum, 3);
    EXPECT_EQ(center->calGameFinishAward(1, 1, 9)->base_slNum, 5);
    // 3 of 3 are granted, then 5 of 9 because shellAdd is the cap: 3 + 5 = 8.
    EXPECT_EQ(center->queryGoodsData(kGoldShell), 8);
}

TEST_F(PlayerRewardsTest, ShellPlanNeverExceedsItsTarget) {
    struct Case {
        const char* name;
        double shellAdd;
        int level, enemies;
        std::initializer_list<int> draws;
        std::set<int> want;
    };
    const Case cases[] = {
        {"no pick-up cap", 0, 1, 10, {1}, {}},
        // cap 5 is under shellFactor 5 but above half of 4 enemies: target 2, no extra.
        {"half the enemies", 5, 1, 4, {1, 3, 1, 1}, {4, 1}},
        // cap 1, full-chance draw: target 1 plus up to min(3, 2) extra.
        {"cap one with extra", 1, 1, 4, {20, 2, 2, 3, 3, 3}, {1, 4, 3}},
        // cap 5 above shellFactor 1 of level 5: target 1, and a miss of the full chance draws 0 to 1.
        {"level cap, low draw", 5, 5, 30, {21, 0}, {}},
        {"no enemies", 5, 1, 0, {1}, {}},
        // The walk stops when it lands on a marked ordinal: count 4 but three ordinals.
        {"walk meets itself", 4, 9, 9, {1, 0, 1, 3, 3, 3, 3}, {1, 4, 7}},
    };
    for (const Case& c : cases) {
        // Sets the cap directly, so a case can use values that no hero level has to provide.
        center->_addAttr.shellAdd = c.shellAdd;
        draw.push(c.draws);
        EXPECT_EQ(center->ProductionOfShells(c.level, c.enemies, 0), c.want) << c.name;
        // Leftover draws would mean that the plan took another path and reached the wanted set by
        // chance.
        EXPECT_TRUE(draw.exhausted()) << c.name;
    }
}

TEST_F(PlayerRewardsTest, ChaptersOpenByStarsOrPearls) {
    struct Case {
        int chapter, stars, curTollgate, wantResult, wantTollgate;
    };
    // Chapter 3 needs 12 stars and begins at level 17, chapter 4 at 25. Opening one raises
    // cur_tollgate to that first level but does not lower it, so a player already at 20 stays at
    // 20. With 11 stars nothing changes.
    const Case byStars[] = {{3, 12, 12, 0, 17}, {3, 12, 20, 0, 20}, {3, 11, 12, -1, 12}, {4, 30, 3, 0, 25}};
    for (const Case& c : byStars) {
        setStarTotal(c.stars);
        center->saveKVdata("cur_tollgate", c.curTollgate);
        center->saveKVdata("cur_tollgate_lv", 1);
        EXPECT_EQ(center->unlockTollgateLv(c.chapter, true), c.wantResult);
        EXPECT_EQ(kv("cur_tollgate_lv"), 1) << "a query opens nothing";
        EXPECT_EQ(center->unlockTollgateLv(c.chapter), c.wantResult);
        EXPECT_EQ(kv("cur_tollgate"), c.wantTollgate) << "chapter " << c.chapter << " from " << c.curTollgate;
        EXPECT_EQ(kv("cur_tollgate_lv"), c.wantResult == 0 ? c.chapter : 1);
    }

    setStarTotal(30);
    EXPECT_EQ(center->unlockTollgateLv(11, true), -1) << "a chapter the table lacks stays locked";
    EXPECT_EQ(center->unlockTollgateLvByZZ(11, true), -1);

    setStarTotal(12);
    setPearls(50);
    EXPECT_EQ(center->unlockTollgateLvByZZ(3), 0);
    EXPECT_EQ(pearls(), 50) << "stars already met: no pearls taken";

    // Back below the 12 stars, so pearls are needed: 299 are refused and exactly 300 are accepted.
    // The query in between leaves all 300 in place for the real purchase.
    setStarTotal(3);
    center->saveKVdata("cur_tollgate", 9);
    setPearls(299);
    EXPECT_EQ(center->unlockTollgateLvByZZ(3), -1);
    setPearls(300);
    EXPECT_EQ(center->unlockTollgateLvByZZ(3, true), 0);
    EXPECT_EQ(pearls(), 300);
    EXPECT_EQ(center->unlockTollgateLvByZZ(3), 0);
    EXPECT_EQ(pearls(), 0);
    EXPECT_EQ(kv("cur_tollgate"), 17);
    EXPECT_EQ(kv("cur_tollgate_lv"), 3);
}

TEST_F(PlayerRewardsTest, HolidayLevelsNeedTheirStarTotal) {
    const std::pair<int, int> gates[] = {{10001, 66}, {10002, 78}, {10003, 90}, {10004, 102}, {10005, 114}};
    for (const auto& [level, stars] : gates) {
        // One star short refuses entry and fills in the gate with the current and the needed
        // total; the exact number is enough. The gate argument may be left out, as the second call
        // does.
        setStarTotal(stars - 1);
        PlayerDataCenter::HolidayGate gate;
        EXPECT_FALSE(center->chkCanInToLv(level, &gate)) << level;
        EXPECT_EQ(gate.curXX, stars - 1);
        EXPECT_EQ(gate.needXX, stars);
        setStarTotal(stars);
        EXPECT_TRUE(center->chkCanInToLv(level)) << level;
    }
    // Levels without a gate of their own, in the holiday range or outside it, are open even with
    // no stars.
    setStarTotal(0);
    EXPECT_TRUE(center->chkCanInToLv(10006));
    EXPECT_TRUE(center->chkCanInToLv(40));
}

TEST_F(PlayerRewardsTest, MedalsPayPearlsOnTheirTimer) {
    EXPECT_FALSE(center->getMedalAward(1));
    const std::pair<int, int> bounds[] = {{5600, 2}, {8800, 10}};
    for (const auto& [delay, pearlsPaid] : bounds) {
        // The draws are queued before the call that uses them, the delay ahead of the pearls. A
        // real claim draws again for the next round, hence the second push below, while a query
        // draws nothing.
        draw.push({delay, pearlsPaid});
        center->saveMedalData(1);
        const std::int64_t due = clock.t + delay;
        EXPECT_EQ(center->queryMedalData(1)->time, due);

        clock.t = due;
        EXPECT_FALSE(center->getMedalAward(1, true)) << "due only after its second";
        clock.t = due + 1;
        EXPECT_EQ(center->getMedalAward(1, true)->aw_num, pearlsPaid);
        setPearls(0);
        draw.push({7000, 5});
        const auto paid = center->getMedalAward(1);
        ASSERT_TRUE(paid);
        EXPECT_EQ(paid->aw_id, 1);
        EXPECT_EQ(pearls(), pearlsPaid);
        EXPECT_EQ(center->queryMedalData(1)->time, clock.t + 7000) << "claiming re-arms the medal";
        EXPECT_EQ(center->queryMedalData(1)->aw_num, 5);
    }
}

TEST_F(PlayerRewardsTest, AwardsFromDataAreCheckedAgainstTheGoodsTable) {
    struct Case {
        morvix::Value id, count;
        bool granted;
    };
    const Case cases[] = {
        {7, 3, true},
        {99, 3, false},
        {7, 0, false},
        {7, -5, false},
        {7, 2.5, false},
        {7, 1e300, false},
        {"7", 3, false},
        {morvix::Value(), 3, false},
        {7, PlayerDataCenter::kMaxAwardCount, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toString() + " x " + c.count.toString());
        // The count is compared as a difference because accepted cases add up on the same goods
        // row.
        const std::int64_t before = center->queryGoodsData(7);
        testing::internal::CaptureStderr();
        // Stricter than addGoodsData(), which accepts numbers as text: here the id must be a
        // number known to the goods table and the count a whole number from 1 to kMaxAwardCount. A
        // refusal adds nothing and prints the source it was given.
        EXPECT_EQ(center->grantAward(c.id, c.count, "task 1"), c.granted);
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(center->queryGoodsData(7) - before, c.granted ? c.count.asInt() : 0);
        EXPECT_EQ(printed.find("task 1 awards goods") != std::string::npos, !c.granted) << printed;
    }
}

TEST_F(PlayerRewardsTest, AchievementsAreClaimedOnce) {
    // The results are -1 for a task not yet reached, 0 for one that can be or has just been paid,
    // and -2 for one claimed earlier. Task 1 needs a counter of 10, so 9 is refused and 9 + 1 pays
    // 30 pearls.
    EXPECT_EQ(center->getAchieveAward(1), -1);
    center->addAchieveData(1, 1, 9);
    EXPECT_EQ(center->getAchieveAward(1, true), -1);
    center->addAchieveData(1, 1, 1);
    EXPECT_EQ(center->getAchieveAward(1, true), 0);
    EXPECT_EQ(pearls(), 0);
    EXPECT_EQ(center->getAchieveAward(1), 0);
    EXPECT_EQ(pearls(), 30);
    // The claim is itself stored as an achievement entry, of kind 9 with the task's number, and
    // goes in along with the payment.
    EXPECT_EQ(center->queryAchieveData(9, 1), 1);
    EXPECT_EQ(center->getAchieveAward(1), -2);
    EXPECT_EQ(pearls(), 30);

    center->addAchieveData(4, 1, 3);
    EXPECT_EQ(center->getAchieveAward(19), 0);
    EXPECT_EQ(center->queryGoodsData(kGoldShell), 2);
    EXPECT_EQ(center->getAchieveAward(31), -1) << "a task without a counter is never reached";
}

}  // namespace
}  // namespace player_test
