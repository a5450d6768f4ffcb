// The end of a battle against a real player database: what a win, a loss and a replayed win store, the chapter
// test, the unlocks of both level kinds, the battle's counters and the level map's hints.
#include "app/ui/game_ui/finish_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "app/game/center/player_test_support.h"
#include "app/game/other/enum.h"
#include "app/main_model.h"

namespace {

using player_test::PlayerRecordTest;

constexpr int kStarCounter = 41;  // three-star wins

class FinishRecordTest : public PlayerRecordTest {
protected:
    void SetUp() override {
        PlayerRecordTest::SetUp();
        // Ten normal levels (a chapter of eight and a short one of two, id 7 missing from the first) and holidays.
        levels = morvix::Value::newTable();
        // The ids are keys, not positions: because 7 is skipped, the eight levels of the first
        // chapter end at id 9 and the second chapter begins at 10.
        for (int id : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 10001, 10002}) levels.set(id, morvix::Value::newTable());
    }

    // Settles one ended battle and returns the record, so that a test can go on to read award(),
    // allStar() or the map hints; what settle() answered stays in lastWon. The fractional time of
    // 61.7 is deliberate: only a stored 61 shows that the seconds are cut down and not rounded.
    FinishRecord finish(int level, int stars, bool isWin = true, std::map<int, int> counters = {}) {
        FinishRecord record(*center, levels, [this](int, int counted) { reported.push_back(counted); },
                            {level, stars, 61.7, 2, std::move(counters)});
        lastWon = record.settle(isWin);
        return record;
    }
    // Reads the table itself and not the center's memory, so a value that was never written
    // through shows up here. No row gives nullopt, which keeps "never stored" apart from a stored
    // 0.
    std::optional<int> storedStars(int level) {
        auto cursor = conn->queryRows("SELECT xx FROM tbl_tollgate WHERE id = ?", {level});
        return cursor && cursor->fetch() ? std::optional<int>(cursor->getField("xx").asInt()) : std::nullopt;
    }
    std::optional<int> storedCounter(int recordNumber) {
        auto cursor = conn->queryRows("SELECT val FROM tbl_achieve WHERE id = ?", {recordNumber});
        return cursor && cursor->fetch() ? std::optional<int>(cursor->getField("val").asInt()) : std::nullopt;
    }
    bool storedMedal(int chapter) {
        auto cursor = conn->queryRows("SELECT id FROM tbl_medal WHERE id = ?", {chapter});
        return cursor && cursor->fetch();
    }
    // Every level of the first chapter but those of `except` at three stars.
    void firstChapterAtThreeExcept(std::initializer_list<int> except) {
        for (int id : {1, 2, 3, 4, 5, 6, 8, 9}) {
            // Goes straight to the center and not through finish(), so these stars arm no medal
            // and report nothing before the battle under test.
            if (std::find(except.begin(), except.end(), id) == except.end()) center->saveXXdata(id, {3, 50});
        }
    }
    // A new player on a new database.
    void fresh() {
        // The center goes before the connection it works on, and both go before the directory, so
        // that nothing still uses the database when its files are deleted.
        center.reset();
        conn.reset();
        std::filesystem::remove_all(dir);
        start();
    }
    // The card has to be in stock as well as chosen, since the loss test looks for its count to
    // fall back to 0.
    void chooseCard(int card) {
        center->addGoodsData(card, 1);
        center->_buffs.insert(card);
    }

    morvix::Value levels;
    bool lastWon = false;
    std::vector<int> reported;  // the stars each end was reported with
};

TEST_F(FinishRecordTest, WinsStoreStarsAndWholeSecondsAndOpenOnlyFromTheHighestLevel) {
    for (int stars : {1, 2, 3}) {
        fresh();
        // Level 2 is the highest one open here, so a win on level 1 lies below it and must leave
        // the value at 2 whatever its stars.
        center->saveKVdata("cur_tollgate", 2);
        finish(1, stars);
        EXPECT_TRUE(lastWon);
        EXPECT_EQ(storedStars(1), stars);
        EXPECT_EQ(center->_xx_num[1].time, 61);
        EXPECT_EQ(kv("cur_tollgate"), 2) << "a lower level opens nothing";
    }
    EXPECT_EQ(kv("unlock_act"), -1);
    // Now the level won equals the highest open one: 2 becomes 3, and a single star is enough for
    // it.
    finish(2, 1);
    EXPECT_EQ(storedKv("cur_tollgate").asInt(), 3);
    EXPECT_EQ(storedKv("unlock_act").asInt(), 1);
    // The last level of the table still opens the id after it.
    center->saveKVdata("cur_tollgate", 12);
    finish(12, 2);
    EXPECT_EQ(kv("cur_tollgate"), 13);
}

TEST_F(FinishRecordTest, LossesSaveNothingUseTheCardsUpAndAreFailures) {
    center->saveKVdata("cur_tollgate", 1);
    const int card = 3;
    // There are two ways to lose: the battle says so although 2 stars were passed, or it claims a
    // win with 0 stars. Both must come out the same.
    for (auto [isWin, stars] : {std::pair{false, 2}, std::pair{true, 0}}) {
        // Chosen anew in each round, because the loss of the round before has used the card up.
        chooseCard(card);
        const std::int64_t pearlsBefore = pearls();
        const FinishRecord record = finish(1, stars, isWin);
        EXPECT_FALSE(lastWon);
        EXPECT_FALSE(record.award());
        EXPECT_EQ(storedStars(1), std::nullopt);
        EXPECT_EQ(kv("cur_tollgate"), 1);
        EXPECT_EQ(pearls(), pearlsBefore);
        EXPECT_EQ(center->queryGoodsData(card), 0) << "the chosen card is used up";
    }
    // The first loss was passed 2 stars and is still reported with 0, so the report follows the
    // outcome and not the stars handed in.
    EXPECT_EQ(reported, (std::vector<int>{0, 0})) << "a lost battle is never a completed level";
    finish(1, 2);
    EXPECT_EQ(reported.back(), 2);
}

TEST_F(FinishRecordTest, EveryCounterOfTheBattleReachesTheRecordOnBothOutcomes) {
    // A counter of 0 leaves no row behind, as 52 shows, while the other two are written although
    // the battle was lost.
    finish(1, 1, false, {{301, 2}, {52, 0}, {23, 5}});
    EXPECT_EQ(storedCounter(301), 2);
    EXPECT_EQ(storedCounter(52), std::nullopt);
    EXPECT_EQ(storedCounter(23), 5);
    // Counters add up over battles: 301 stood at 2 after the loss, so 1 more makes 3. The star
    // counter begins at 1 here, as the loss before it did not count.
    finish(1, 3, true, {{301, 1}});
    EXPECT_EQ(storedCounter(301), 3);
    EXPECT_EQ(storedCounter(kStarCounter), 1);
    // The level already has its three stars and the battle brings no counters of its own, yet the
    // star counter still moves from 1 to 2.
    finish(1, 3);
    EXPECT_EQ(storedCounter(kStarCounter), 2) << "every three-star win counts";
}

TEST_F(FinishRecordTest, FirstThreeStarsCompletingAChapterArmItsMedalOnce) {
    // Seven of the eight levels hold 3 stars, which is 21; the win on level 4 brings the 24 that
    // complete the chapter.
    firstChapterAtThreeExcept({4});
    const FinishRecord first = finish(4, 3);
    // The second value is false for level 4, in the middle of its chapter, and true for level 12,
    // the end of its chapter, in the short-chapter test below.
    EXPECT_EQ(first.allStar(), (FinishRecord::AllStar{1, false}));
    ASSERT_TRUE(storedMedal(1));
    const std::int64_t armedAt = center->queryMedalData(1)->time;
    // Without moving the clock, a medal written a second time would carry the same time and go
    // unnoticed.
    clock.t += 100;
    EXPECT_EQ(finish(4, 3).allStar().chapter, 0) << "the medal exists";
    EXPECT_EQ(center->queryMedalData(1)->time, armedAt) << "the medal's timer is untouched";
}

TEST_F(FinishRecordTest, FirstThreeStarsOnAnIncompleteChapterWriteNoMedal) {
    // Level 5 stays without stars, so after the win on level 4 the chapter has 21 of its 24.
    firstChapterAtThreeExcept({4, 5});
    EXPECT_EQ(finish(4, 3).allStar(), (FinishRecord::AllStar{0, false}));
    EXPECT_FALSE(storedMedal(1));
}

TEST_F(FinishRecordTest, TheShortLastChapterIsAllStarAtThreeTimesItsLevels) {
    // With 3 stars each on 10 and 11, the win on 12 brings 9, three times the three levels here; a
    // fixed demand of 24 could never be met in this chapter.
    center->saveXXdata(10, {3, 40});
    center->saveXXdata(11, {3, 40});
    const FinishRecord record = finish(12, 3);
    EXPECT_EQ(record.allStar(), (FinishRecord::AllStar{2, true})) << "levels 10 to 12 form the second chapter";
    EXPECT_TRUE(storedMedal(2));
}

TEST_F(FinishRecordTest, HolidayWinsOpenTheNextHolidayLevelOnlyFromTheHeldOne) {
    // The later level is played first, while the held one is still the first holiday level; the
    // other way round, 10002 would already be the held level and the win would count.
    finish(10002, 3);
    EXPECT_EQ(kv("sheng_dan_lv"), kFirstHolidayLevel) << "an earlier holiday level opens nothing";
    const FinishRecord record = finish(10001, 3);
    EXPECT_EQ(storedKv("sheng_dan_lv").asInt(), 10002);
    EXPECT_EQ(storedKv("sheng_dan_lv_unlock_act").asInt(), 1);
    // Both holiday levels have three stars by now and still complete nothing: they belong to no
    // chapter and arm no medal.
    EXPECT_EQ(record.allStar(), FinishRecord::AllStar{});
    EXPECT_FALSE(storedMedal(1));
    EXPECT_EQ(storedStars(10001), 3);
}

TEST_F(FinishRecordTest, TheLevelMapOpensWhereThePlayerGoesOn) {
    struct Case {
        const char* what;
        int level, stars;
        int exceptFromChapter;  // 0: the chapter is left empty
        int gotoLv, gotoHoliday, allStarAct;
    };
    const Case cases[] = {
        {"a plain win", 2, 2, 0, 2, 0, 0},
        {"a loss", 3, 0, 0, 3, 0, 0},
        {"completing the chapter mid-way", 4, 3, 4, 4, 0, 1},
        {"completing the chapter on its closing level", 9, 3, 9, 0, 0, 1},
        {"three stars on the closing level of an incomplete chapter", 9, 3, 0, 0, 0, 0},
        {"a holiday level", 10001, 3, 0, 0, 10001, 0},
    };
    for (const Case& c : cases) {
        // The cases must not share a player: the third one arms the medal of chapter 1, and the
        // fourth would then find it there and report no completion.
        fresh();
        if (c.exceptFromChapter != 0) firstChapterAtThreeExcept({c.exceptFromChapter});
        MainModel main;
        // A mark that no case expects to be written, so that a field left alone can be told from
        // one set to 0.
        main._lvAllStarAct = 7;
        finish(c.level, c.stars, c.stars > 0).setReturnHints(main);
        EXPECT_EQ(main._gotoLv, c.gotoLv) << c.what;
        EXPECT_EQ(main._gotoShengDanLv, c.gotoHoliday) << c.what;
        // On a normal level that completes nothing the field must keep its 7; a completed chapter
        // writes 1, and the holiday level writes 0.
        EXPECT_EQ(main._lvAllStarAct, c.allStarAct == 0 && c.level < 10000 ? 7 : c.allStarAct) << c.what;
    }
}

}  // namespace
