/*
 * Pins down the lookups of the game's configuration: defaults of status slots, the counter behind
 * each achievement task, goods icons and ids, skin scales and top bar buttons. The tests share no
 * state and call the lookups directly, mostly at the edges of a range and with keys that have no
 * entry. How a miss is told differs by table: nil, an empty name, nullopt or an exception.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/game/config/achieve_config.h"
#include "app/game/config/default_values.h"
#include "app/game/config/gem_item_config.h"
#include "app/game/config/skin_scale_config.h"
#include "app/game/config/ui_config.h"
#include "morvix/assert.h"

namespace {

TEST(StatusSlotDefaultTest, UnsetSlotsReadTheirDefaults) {
    EXPECT_EQ(StatusSlotDefault::get(StatusSlot::curToword), morvix::Value(enumValue(Direction::Left)));
    EXPECT_EQ(StatusSlotDefault::get(StatusSlot::curDir), morvix::Value(enumValue(Direction::Down)));
    // A slot can be asked for by enum value or by name, and both reach the same defaults.
    EXPECT_EQ(StatusSlotDefault::get("curBehaviourState"), morvix::Value("breath"));
    EXPECT_EQ(StatusSlotDefault::get("curJob"), morvix::Value("guard"));
    // A known slot without a default reads as nil, whereas an unknown name throws.
    EXPECT_TRUE(StatusSlotDefault::get("inConveyorFloor").isNil());

    // False defaults are real false values, so a test for equality with false succeeds.
    for (const char* slot : {"inStruggle", "catapult", "inSeduce", "inSolwSpeed", "inOnDamage"}) {
        EXPECT_EQ(StatusSlotDefault::get(slot), morvix::Value(false)) << slot;
    }
}

TEST(StatusSlotDefaultTest, RecordDefaultsAreOneSharedRecordEach) {
    const morvix::Value& push = StatusSlotDefault::get(StatusSlot::tuiJin);
    ASSERT_TRUE(push.isTable());
    EXPECT_EQ(push["dir"], morvix::Value(enumValue(Direction::None)));
    EXPECT_EQ(push["count"], morvix::Value(0));
    // Equality therefore proves that both reads return the same table. Code that changes a field
    // of it changes the default for every later reader.
    EXPECT_EQ(StatusSlotDefault::get("tuiJin"), push);  // tables compare by identity
    EXPECT_EQ(StatusSlotDefault::get("inGlueFloor")["isIn"], morvix::Value(false));
    EXPECT_EQ(StatusSlotDefault::get("prevPos")["ischk"], morvix::Value(0));
    EXPECT_EQ(StatusSlotDefault::get("inFrozenLaser")["value"], morvix::Value(0));
}

TEST(StatusSlotDefaultTest, NamesMapToDenseSlotsOnce) {
    // The round trip also proves the names unique: if two slots shared one, slotOf could return
    // only one of them and the other would fail here.
    for (int i = 0; i < kStatusSlotCount; ++i) {
        const auto slot = static_cast<StatusSlot>(i);
        EXPECT_EQ(StatusSlotDefault::slotOf(StatusSlotDefault::name(slot)), slot);
    }
    EXPECT_EQ(StatusSlotDefault::slotOf("curMood"), std::nullopt);
    EXPECT_THROW(StatusSlotDefault::get("curMood"), morvix::AssertionError);
}

TEST(AchieveConfigTest, TaskIdsMapToTheirCounters) {
    struct Case {
        int task;
        std::optional<AchieveType> counter;
    };
    // Holds the first and last task of each range, so a shifted limit fails at once: 1 to 6, 7 to
    // 12, 13 to 18, 19 to 23 and 24 to 30. The ids just outside, 0 and 31, have no counter.
    const Case cases[] = {
        {0, std::nullopt},
        {1, AchieveType::killEnemy},
        {6, AchieveType::killEnemy},
        {7, AchieveType::inSpikeEnemy},
        {12, AchieveType::inSpikeEnemy},
        {13, AchieveType::inSeaEnemy},
        {18, AchieveType::inSeaEnemy},
        {19, AchieveType::getStar3},
        {23, AchieveType::getStar3},
        {24, AchieveType::buildTower},
        {30, AchieveType::buildTower},
        {31, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(achieveTaskType(c.task), c.counter) << c.task;
}

TEST(GemItemConfigTest, IconsByGoodsId) {
    EXPECT_EQ(GemItemRes::icon(GoodsId::pearl), "qiandao_zhenzhu.png");
    EXPECT_EQ(GemItemRes::icon(12), "card_jiasu_jiasuka.png");
    EXPECT_EQ(GemItemRes::icon(GoodsId::superBomb), "zhadan1_btn.png");
    // An id without an icon gives an empty name and does not throw.
    for (const int noIcon : {0, 14, 101, -1}) EXPECT_TRUE(GemItemRes::icon(noIcon).empty()) << noIcon;
}

TEST(GemItemConfigTest, DressGoodsIdsPutTenBeforeTheDigits) {
    struct Case {
        int dress, goods;
    };
    // The prefix is joined as digits, not added as 100: dress 9 gives 109 either way, but dress 10
    // gives 1010 where a sum would give 110.
    for (const Case c : {Case{1, 101}, Case{8, 108}, Case{9, 109}, Case{10, 1010}, Case{12, 1012}, Case{123, 10123}}) {
        EXPECT_EQ(dressGoodsId(c.dress), c.goods) << c.dress;
    }
}

TEST(SkinScaleTest, LevelsAboveFiveLookLikeFiveLevelsLower) {
    struct Case {
        const char* species;
        int level;
        const char* key;
        std::optional<double> add;
    };
    // Level 7 uses the look of 7 - 5 = 2 and level 10 that of 5, while 5 itself stays 5. An entry
    // of 0 is a real value, unlike the nullopt of a species with no entry.
    const Case cases[] = {
        {"shayu", 7, "shayu_2", 0.15},  {"shayu", 5, "shayu_5", 0.22},     {"shayu", 10, "shayu_5", 0.22},
        {"jijuxie", 1, "jijuxie_1", 0}, {"zhangyu", 9, "zhangyu_4", 0.08}, {"whale", 1, "whale_1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(SkinScale::key(c.species, c.level), c.key);
        EXPECT_EQ(SkinScale::find(c.key), c.add);
    }
    // find() takes a finished key and does not lower the level itself, so the key has to come from
    // key().
    EXPECT_EQ(SkinScale::find("shayu_6"), std::nullopt);
    EXPECT_EQ(SkinScale::find("shayu"), std::nullopt);
}

TEST(UiConfigTest, EveryTopBarButtonShowsFromTheStart) {
    // The size check makes the list below complete: a button added to the table fails here until
    // it is listed too.
    EXPECT_EQ(UpPanelConfig.size(), 5u);
    for (const char* button : {"tujian", "chengjiu", "shangdian", "zhujue", "baoxiang"}) {
        EXPECT_EQ(upPanelMinTollgate(button), 0) << button;
    }
    // An unknown button gives nullopt, which must not be read as 0, shown from the start.
    EXPECT_EQ(upPanelMinTollgate("jiesuan"), std::nullopt);
    EXPECT_EQ(ShowCardBuffMinTollgate, 3);
}

}  // namespace
