/*
 * Drives the player record through the center's calls and members, then restarts it on the same
 * database to see what was really stored. Two readings are compared: kv() gives the value the
 * running center holds, storedKv() the value in the database row. Time and random draws come from
 * the fixture's clock and draw, so regeneration and medal delays can be checked to the second.
 * Where persistence matters, a test saves, moves the clock if time plays a part, calls restart()
 * and reads again.
 */
#include "app/game/center/player_data_center.h"

#include "player_test_support.h"

namespace player_test {
namespace {

using Record = PlayerDataCenter::StarRecord;

TEST_F(PlayerRecordTest, FirstStartSeedsTheRecordAndLaterStartsKeepIt) {
    const std::pair<const char*, double> seeded[] = {{"vit", 10},
                                                     {"level", 1},
                                                     {"dress_id", 1},
                                                     {"music", 1},
                                                     {"sound", 1},
                                                     {"cur_tollgate", 1},
                                                     {"cur_tollgate_lv", 1},
                                                     {"is_first_run", 1},
                                                     {"attend_first_time", 0},
                                                     {"free_vit_time", 0},
                                                     {"vit_max", 10}};
    for (const auto& [key, value] : seeded) {
        EXPECT_EQ(kv(key), value) << key;
    }
    EXPECT_EQ(center->queryGoodsData(101), 1);
    EXPECT_TRUE(hooks.music && hooks.sound);

    // Both values differ from their seeds, so a second seeding at the restart would show up as 1
    // and 10 again.
    center->saveKVdata("is_first_run", 0);
    center->saveKVdata("vit", 4);
    // Deletes the row straight through the connection, without telling the center. If the schema
    // script ran again at the restart, the row would come back as 1 instead of the -1 that kv()
    // gives for a missing key.
    ASSERT_TRUE(conn->exec("DELETE FROM tbl_kv WHERE key = 'cur_tollgate_lv'"));
    restart();
    EXPECT_EQ(kv("cur_tollgate_lv"), -1) << "the schema script runs on the first start only";
    EXPECT_EQ(kv("is_first_run"), 0);
    EXPECT_EQ(kv("vit"), 4);
    EXPECT_EQ(kv("sheng_dan_lv"), 10001);
    EXPECT_EQ(kv("sheng_dan_lv_unlock_act"), 0);
    EXPECT_TRUE(storedKv("sheng_dan_lv").isNil()) << "start-up defaults stay in memory";
}

TEST_F(PlayerRecordTest, EverythingWrittenReadsBackEqualAfterARestart) {
    // Text that looks like a number has to come back as text, so the type of this key is checked
    // with isString() after the restart.
    center->saveKVdata("unlock_act", "0");
    center->saveKVdata("cur_tollgate", 12);
    center->saveXXdata(1, {3, 40});
    center->saveXXdata(10001, {2, 95});
    center->saveHandbookData(2, "31");
    center->saveHandbookData(3, 5);
    center->addAchieveData(1, 1, 7);
    center->addAchieveData2("912", 1);
    center->addGoodsData(1, 250);
    center->addGoodsData("103", 1);
    // Saving a medal takes two draws, first the delay and then the pearls: this one falls due 6000
    // seconds from now and pays 4.
    draw.push({6000, 4});
    center->saveMedalData(2);

    const auto kvBefore = center->_kv;
    const auto handbook = center->_handbook;
    const auto achieve = center->_achieve;
    const auto goods = center->_goods;
    restart();

    // Walks the keys known before the restart, so a key that start-up adds with its default does
    // not fail the test.
    for (const auto& [key, value] : kvBefore) {
        EXPECT_EQ(center->_kv[key], value) << key;
    }
    EXPECT_TRUE(center->_kv["unlock_act"].isString());
    EXPECT_EQ(center->_xx_num.at(1).xx, 3);
    EXPECT_EQ(center->_xx_num.at(1).time, 40);
    EXPECT_EQ(center->_xx_num.at(10001).xx, 2);
    // 3 stars on level 1 and 2 on level 10001: the total includes holiday levels.
    EXPECT_EQ(center->_xxCount, 5);
    EXPECT_EQ(center->_handbook, handbook);
    EXPECT_EQ(center->_achieve, achieve);
    EXPECT_EQ(center->_goods, goods);
    const auto medal = center->queryMedalData(2);
    ASSERT_TRUE(medal);
    EXPECT_EQ(medal->time, clock.t + 6000);
    EXPECT_EQ(medal->aw_num, 4);
}

TEST_F(PlayerRecordTest, LastTimeStoredAsTextZeroCountsFromTheStart) {
    center->saveKVdata("vit", 3);
    // A last_time of zero, even as text, means that no time has been noted yet. Read as a real
    // moment it would put far more than 6000 seconds in the past and fill vit to 10; instead vit
    // stays 3 and counting begins at the current clock.
    center->saveKVdata("last_time", "0");
    clock.t += 100000;
    restart();
    EXPECT_EQ(kv("vit"), 3);
    EXPECT_EQ(kv("last_time"), clock.t);
}

TEST_F(PlayerRecordTest, StarRecordsReplaceOnlyBetterWins) {
    struct Case {
        const char* name;
        Record next;
        int wantStars, wantTime, wantTotal;
    };
    // Every case starts from 2 stars with time 60. Stars decide first and time only breaks a tie:
    // 1 star with time 10 loses, 2 stars with time 40 win, and a full tie keeps the old record.
    const Case cases[] = {
        {"more stars", {3, 90}, 3, 90, 3},
        {"equal stars, shorter time", {2, 40}, 2, 40, 2},
        {"fewer stars, shorter time", {1, 10}, 2, 60, 2},
        {"equal stars, equal time", {2, 60}, 2, 60, 2},
        {"equal stars, longer time", {2, 70}, 2, 60, 2},
    };
    for (const Case& c : cases) {
        // Empties memory but not the table. Without it the opening {2, 60} of the second case
        // would lose to the {3, 90} that the first case left behind.
        center->_xx_num.clear();
        center->saveXXdata(4, {2, 60});
        center->saveXXdata(4, c.next);
        EXPECT_EQ(center->_xx_num.at(4).xx, c.wantStars) << c.name;
        EXPECT_EQ(center->_xx_num.at(4).time, c.wantTime) << c.name;
        EXPECT_EQ(center->_xxCount, c.wantTotal) << c.name;
        restart();
        EXPECT_EQ(center->_xx_num.at(4).time, c.wantTime) << c.name << " (stored)";
    }
}

TEST_F(PlayerRecordTest, PlaceholderRecordCountsAsNone) {
    // A default record stands for a level without a win: it adds nothing to the total, and a first
    // win of 1 star replaces it however long it took.
    center->_xx_num[7] = Record{};
    center->refreshXxCount();
    EXPECT_EQ(center->_xxCount, 0);
    center->saveXXdata(7, {1, 500});
    EXPECT_EQ(center->_xx_num.at(7).xx, 1);
    EXPECT_EQ(center->_xxCount, 1);
}

TEST_F(PlayerRecordTest, NumberedKeysAddressOneRowWhateverTheirForm) {
    // Missing goods read as a count of 0, while a missing achievement or handbook entry tests
    // false.
    EXPECT_EQ(center->queryGoodsData(2), 0);
    EXPECT_FALSE(center->queryAchieveData(1, 1));
    EXPECT_FALSE(center->queryHandbookData(2, 31));

    center->addGoodsData("102", 1);
    EXPECT_EQ(center->queryGoodsData(102), 1);
    center->addGoodsData(102, 1);
    EXPECT_EQ(center->queryGoodsData("102"), 2);

    // Enemy 12 at level 1 and enemy 1 at level 21 share an entry.
    center->saveHandbookData(2, "121");
    // The key joins the kind and the rest as digits, 2 and 121 giving 2121.
    EXPECT_EQ(center->queryHandbookData(2, 121), 2121);
    center->saveHandbookData(2, 121);
    EXPECT_EQ(center->_handbook.size(), 1u);

    // Kind 1 and task 1 join to key 11, so all three calls change one counter: 5 + 2 - 1 = 6.
    center->addAchieveData(1, 1, 5);
    center->addAchieveData2(11, 2);
    center->addAchieveData2("11", -1);
    EXPECT_EQ(center->queryAchieveData(1, 1), 6);

    // A text key must be a number as a whole: "1x" is not cut down to goods 1, and the negative
    // "-3" adds no handbook entry.
    center->addGoodsData("1x", 5);
    center->saveHandbookData(2, "-3");
    EXPECT_EQ(center->_goods.count(1), 0u);
    EXPECT_EQ(center->_handbook.size(), 1u);
}

TEST_F(PlayerRecordTest, WornDressFallsBackToTheFirstWhenNotOwned) {
    // Dress 3 is owned as goods 103. Until that row exists updateDress() puts the player back into
    // dress 1, whose goods 101 the first start grants.
    center->saveKVdata("dress_id", 3);
    center->updateDress();
    EXPECT_EQ(kv("dress_id"), 1);
    center->addGoodsData(103, 1);
    center->saveKVdata("dress_id", 3);
    restart();
    EXPECT_EQ(kv("dress_id"), 3);
}

TEST_F(PlayerRecordTest, MusicSwitchesAreStoredAndApplied) {
    // An empty optional leaves that switch as it is, so sound stays on.
    center->setMusicSwitch(false, std::nullopt);
    EXPECT_FALSE(hooks.music);
    EXPECT_TRUE(hooks.sound);
    restart();
    EXPECT_EQ(kv("music"), 0);
    EXPECT_FALSE(hooks.music);
    EXPECT_TRUE(hooks.sound);
}

TEST_F(PlayerRecordTest, AddingNoVitalityWritesAndRefreshesNothing) {
    const int refreshes = hooks.vitRefreshes;
    center->_kv["vit"] = 6;  // in memory only: a write would store it
    center->addVit(0);
    EXPECT_EQ(hooks.vitRefreshes, refreshes);
    EXPECT_EQ(storedKv("vit").asNumber(), 10);

    // 6 - 25 stops at 0 rather than going negative, and the change refreshes the display once.
    center->addVit(-25);
    EXPECT_EQ(kv("vit"), 0);
    EXPECT_EQ(hooks.vitRefreshes, refreshes + 1);
}

TEST_F(PlayerRecordTest, VitalityRegeneratesWhileTheGameIsClosed) {
    struct Case {
        double vit;
        int secondsAway;
        double wantVit;
        int wantLastTimeMoved;
    };
    // One point returns per 600 seconds, and last_time moves by whole steps so that the remainder
    // is kept: 1250 seconds give 2 points and move it by 1200. The gain stops at 10, but a value
    // already above that is not cut down: 15 stays 15 while last_time still moves by 1666 steps,
    // or 999600 seconds.
    const Case cases[] = {
        {7, 1250, 9, 1200}, {9, 1250, 10, 1200}, {7, 599, 7, 0}, {0, 6000, 10, 6000}, {15, 1000000, 15, 999600},
    };
    for (const Case& c : cases) {
        center->saveKVdata("vit", c.vit);
        center->saveKVdata("last_time", clock.t);
        const std::int64_t before = clock.t;
        clock.t += c.secondsAway;
        restart();
        EXPECT_EQ(kv("vit"), c.wantVit) << c.vit << " after " << c.secondsAway;
        EXPECT_EQ(kv("last_time"), before + c.wantLastTimeMoved) << c.vit << " after " << c.secondsAway;
    }
}

TEST_F(PlayerRecordTest, SpendingAboveTheMaximumRestartsTheCountdown) {
    center->saveKVdata("vit", 15);
    center->saveKVdata("last_time", clock.t - 100);
    clock.t += 50;
    // The countdown restarts because vit was above the maximum of 10 before the spending, even
    // though 13 is still above it. Otherwise the 150 seconds already on last_time would count
    // towards the next point.
    center->addVit(-2);
    EXPECT_EQ(kv("vit"), 13);
    EXPECT_EQ(storedKv("last_time").asNumber(), clock.t);

    center->saveKVdata("last_time", clock.t - 100);
    center->saveKVdata("vit", 5);
    center->addVit(-2);
    EXPECT_EQ(kv("last_time"), clock.t - 100) << "below the maximum the countdown runs on";
}

TEST_F(PlayerRecordTest, LevelEntryTakesItsCostUnlessVitalityIsFree) {
    // Level 2 costs 3. The call returns the cost, or nullopt when vit is too low, and takes it
    // only when the second argument is not true: 5 becomes 2, which no longer pays for another
    // entry.
    center->saveKVdata("vit", 5);
    EXPECT_EQ(center->playerGameSubVit(2, true), 3);
    EXPECT_EQ(kv("vit"), 5) << "a query takes nothing";
    EXPECT_EQ(center->playerGameSubVit(2), 3);
    EXPECT_EQ(kv("vit"), 2);
    EXPECT_EQ(center->playerGameSubVit(2, true), std::nullopt);
    EXPECT_EQ(center->playerGameSubVit(2), std::nullopt);
    EXPECT_EQ(kv("vit"), 2);

    center->saveKVdata("vit", 0);
    EXPECT_EQ(center->playerGameSubVit(3), 0) << "a level that costs nothing can always be entered";
    EXPECT_EQ(center->playerGameSubVit(999), 0) << "an unknown level is printed and costs nothing";

    // During the free period the call still returns the level's cost of 3 but takes nothing, so
    // even a vit of 0 gets in.
    center->saveKVdata("free_vit_time", clock.t + 60);
    EXPECT_EQ(center->playerGameSubVit(2), 3);
    EXPECT_EQ(kv("vit"), 0);

    // The clock now equals free_vit_time, which already counts as expired. Only a real entry
    // resets the stored time to 0, and the same entry pays again: 4 - 3 = 1.
    clock.t += 60;  // the period's last second has passed
    center->saveKVdata("vit", 4);
    EXPECT_EQ(center->playerGameSubVit(2, true), 3);
    EXPECT_EQ(storedKv("free_vit_time").asNumber(), clock.t) << "a query leaves the expired period alone";
    EXPECT_EQ(kv("vit"), 4);
    EXPECT_EQ(center->playerGameSubVit(2), 3);
    EXPECT_EQ(storedKv("free_vit_time").asNumber(), 0);
    EXPECT_EQ(kv("vit"), 1);
}

}  // namespace
}  // namespace player_test
