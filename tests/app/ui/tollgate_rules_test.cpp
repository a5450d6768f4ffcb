// The level-select arithmetic: chapters and their stars, the entering scroll and the clouds, the top bar's
// countdowns and red-point order, and the state of every level button.
#include "app/ui/tollgate_ui/tollgate_rules.h"

#include <gtest/gtest.h>

#include "app/ui/menu_test_fixture.h"

namespace {

using tollgate::ButtonState;

// Adds level 10001 besides the ids from 1 to lastId, so that mapLevels() has a holiday level to
// leave out.
morvix::Value levelTable(int lastId) {
    morvix::Value table = morvix::Value::newTable();
    for (int id = 1; id <= lastId; ++id) table.set(id, morvix::Value::newTable());
    table.set(10001, morvix::Value::newTable());
    return table;
}

TEST(TollgateRules, ChaptersHoldEightLevelsAndTheLastOneTheRest) {
    // 76 levels fill nine chapters of eight and leave four for the tenth. At three stars a level
    // that makes 24 for a full chapter and 12 for the last.
    const std::vector<int> levels = tollgate::mapLevels(levelTable(76), 80);
    ASSERT_EQ(levels.size(), 76u);
    EXPECT_EQ(tollgate::chapterCount(levels.size()), 10);
    EXPECT_EQ(tollgate::chapterCapacity(levels, 1), 24);
    EXPECT_EQ(tollgate::chapterCapacity(levels, 10), 12);
    EXPECT_EQ(tollgate::chapterCapacity(levels, 11), 0);
    // Levels 17 to 24 are the third group of eight. A level that is not in the list belongs to
    // chapter 0.
    EXPECT_EQ(tollgate::chapterOfLevel(levels, 17), 3);
    EXPECT_EQ(tollgate::chapterOfLevel(levels, 10001), 0);
    // Levels past the map's last id are not on the map, holiday levels included.
    EXPECT_EQ(tollgate::mapLevels(levelTable(85), 80).back(), 80);
    // A started chapter counts as a whole one: 81 levels are ten full chapters and one level more.
    EXPECT_EQ(tollgate::chapterCount(81), 11);
}

TEST(TollgateRules, ChapterStarsSumTheRecordsAndMissingOnesCountNone) {
    const std::vector<int> levels = tollgate::mapLevels(levelTable(80), 80);
    // Level 3 has a record without stars and levels 4 to 7 have no record; both add nothing.
    // Chapter 1 is thus 3 + 2 + 1 = 6, and level 9 already counts for chapter 2.
    std::map<int, PlayerDataCenter::StarRecord> stars{
        {1, {3, 10}}, {2, {2, 10}}, {8, {1, 10}}, {9, {3, 10}}, {3, {std::nullopt, 0}}};
    EXPECT_EQ(tollgate::chapterStars(levels, 1, stars), 6);
    EXPECT_EQ(tollgate::chapterStars(levels, 2, stars), 3);
    EXPECT_EQ(tollgate::chapterStars(levels, 3, stars), 0);
    EXPECT_EQ(tollgate::starLabel(17, 24), "17/24");
}

TEST(TollgateRules, EntryScrollCentresTheButtonWithinTheMapsEnds) {
    // The button at 2000 is centred when the map has moved 2000 - 960 = 1040, half of the 4000 -
    // 1920 = 2080 it can scroll.
    EXPECT_FLOAT_EQ(tollgate::entryScrollPercent(960 + 1040, 1920, 4000), 50.0f);
    // Centring would need 300 - 960 = -660 here and 3900 - 960 = 2940 below, so the results are
    // held at 0 and 100.
    EXPECT_FLOAT_EQ(tollgate::entryScrollPercent(300, 1920, 4000), 0.0f);
    EXPECT_FLOAT_EQ(tollgate::entryScrollPercent(3900, 1920, 4000), 100.0f);
    // A map exactly one screen wide (or narrower) has nothing to scroll.
    EXPECT_FLOAT_EQ(tollgate::entryScrollPercent(1500, 1920, 1920), 0.0f);
    EXPECT_FLOAT_EQ(tollgate::entryScrollPercent(1500, 1920, 1000), 0.0f);
}

TEST(TollgateRules, CloudsLagBehindTheMapTheFurtherTheLess) {
    // The shift grows with the index: both values fit scroll × (0.3 + 0.1 × index), which gives 40
    // for index 1 and 70 for index 4.
    EXPECT_FLOAT_EQ(tollgate::parallaxShift(100, 1), 40.0f);
    EXPECT_FLOAT_EQ(tollgate::parallaxShift(100, 4), 70.0f);
    EXPECT_FLOAT_EQ(tollgate::parallaxShift(0, 2), 0.0f);
}

class TollgateTexts : public menu_test::MenuTest {};

TEST_F(TollgateTexts, CountdownsReadAsTheBarShowsThem) {
    // 125 seconds are 2 minutes and 5 seconds; the seconds get no leading zero, so it is "2:5" and
    // not "2:05".
    EXPECT_EQ(tollgate::regainCountdown(125), " 2:5 ");
    EXPECT_EQ(tollgate::regainCountdown(545), " 9:5 ");
    // The unit texts come padded, so they stand between two blanks on each side.
    const std::string hours = g_getStr(61);
    const std::string minutes = g_getStr(62);
    struct Case {
        std::int64_t left;
        std::string shown;
    };
    const std::string daysHours = g_getStr(74);
    std::string twoThree = daysHours;
    // Each replace takes the first "%d" still left, so the days must be filled in before the
    // hours.
    twoThree.replace(twoThree.find("%d"), 2, "2");
    twoThree.replace(twoThree.find("%d"), 2, "3");
    std::string twoDays = g_getStr(75);
    twoDays.replace(twoDays.find("%d"), 2, "2");
    // The largest unit picks the form. Days drop the odd seconds, and with no full hour left they
    // use the text without hours. 90 minutes round up to 2 hours, 59 minutes stay minutes, and
    // under a minute the clock form returns.
    for (const Case& c : std::vector<Case>{{2 * 86400 + 3 * 3600 + 59, twoThree},
                                           {2 * 86400 + 30, twoDays},
                                           {90 * 60, " 2" + hours + " "},
                                           {59 * 60, " 59" + minutes + " "},
                                           {30, " 0:30 "},
                                           {0, " 0:0 "}}) {
        EXPECT_EQ(tollgate::unlimitedCountdown(c.left), c.shown) << c.left;
    }
}

TEST(TollgateRules, RedPointsLineUpHandbookAchievementsShopCharactersShells) {
    // Flags: characters, shop, achievements, shells, handbook.
    EXPECT_EQ(tollgate::redPointOrder({true, false, true, true, false}), (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(tollgate::redPointOrder({true, true, true, true, true}), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(tollgate::redPointOrder({false, false, false, false, false}).empty());
}

TEST(TollgateRules, LevelButtonsAreOpenBelowTheCurrentLevelAndLockedAboveIt) {
    // The last argument says that an unlock animation is owed. It matters only for the current
    // level, which stays locked until the animation has played; level 4 is open either way.
    EXPECT_EQ(tollgate::levelButtonState(4, 5, false), ButtonState::Open);
    EXPECT_EQ(tollgate::levelButtonState(4, 5, true), ButtonState::Open);
    EXPECT_EQ(tollgate::levelButtonState(5, 5, false), ButtonState::Current);
    EXPECT_EQ(tollgate::levelButtonState(5, 5, true), ButtonState::Locked);
    EXPECT_EQ(tollgate::levelButtonState(6, 5, false), ButtonState::Locked);
    // The first level of a chapter, or a current level on another page, owes no unlock animation.
    EXPECT_TRUE(tollgate::chapterPageOwesUnlock(true, 5));
    EXPECT_FALSE(tollgate::chapterPageOwesUnlock(true, 9));
    EXPECT_FALSE(tollgate::chapterPageOwesUnlock(true, 0));
    EXPECT_FALSE(tollgate::chapterPageOwesUnlock(false, 5));
    // Slots run from 1 to 8, so level 16 is the last slot of its page rather than 0. Holiday
    // levels count from 10001, which puts 10003 in slot 3.
    EXPECT_EQ(tollgate::slotOfLevel(16), 8);
    EXPECT_EQ(tollgate::slotOfLevel(17), 1);
    EXPECT_EQ(tollgate::slotOfLevel(10003), 3);
}

class TollgateFlags : public menu_test::MenuTest {};

TEST_F(TollgateFlags, TheOwedUnlockReadsTheSameStoredAsTextOrNumber) {
    // The flag may be stored as text or as a number, and both must read alike. Text that is not a
    // number, such as "yes", counts as not set.
    for (const auto& [stored, owed] : std::vector<std::pair<morvix::Value, bool>>{{morvix::Value("0"), false},
                                                                                  {morvix::Value(0), false},
                                                                                  {morvix::Value("1"), true},
                                                                                  {morvix::Value(1), true},
                                                                                  {morvix::Value("yes"), false}}) {
        center->saveKVdata("unlock_act", stored);
        EXPECT_EQ(tollgate::flagSet(*center, "unlock_act"), owed);
    }
}

}  // namespace
