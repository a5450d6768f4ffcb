/*
 * Checks the table behind TypeInfo, which maps a type key to its class name, class id, pool and
 * species, and TypeFactory, which builds objects from the table's items. The first tests pin the
 * table's size and the rules of lookup by key, group, class name and id. The later ones register a
 * fake class and pass items fetched by key to the factory, so they rest on the same table. Adding
 * or removing an item in the table means changing the counts here.
 */
#include "app/game/other/type_info.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/game/other/type_factory.h"
#include "morvix/assert.h"

namespace {

TEST(TypeInfoTest, HoldsEightGroupsAndEightySixItems) {
    EXPECT_EQ(TypeInfo::groups().size(), 8u);
    EXPECT_EQ(TypeInfo::items().size(), 86u);

    // Counting by pool shows where an item went missing or was misfiled, which the total alone
    // can't. The expected counts add up to the total: 1 + 26 + 4 + 6 + 11 + 15 + 10 + 13 = 86.
    std::map<std::string, int> perPool;
    for (const TypeItem& item : TypeInfo::items()) ++perPool[std::string(item.poolName())];
    const std::map<std::string, int> expected{{"player", 1}, {"ctrl", 26}, {"enemy", 4},  {"skin", 6},
                                              {"skill", 11}, {"trap", 15}, {"tower", 10}, {"envdec", 13}};
    EXPECT_EQ(perPool, expected);
}

// Groups and items are separate key spaces: a group key gives no item, and an item key gives no
// group.
TEST(TypeInfoTest, GroupKeyIsNoCreatableItem) {
    EXPECT_EQ(TypeInfo::find("EnemyType"), nullptr);
    const TypeGroup* group = TypeInfo::findGroup("EnemyType");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->poolName(), "enemy");
    EXPECT_EQ(TypeInfo::findGroup("shayu"), nullptr);
}

TEST(TypeInfoTest, ItemsNameTheirClassPoolAndSpecies) {
    struct Case {
        const char* key;
        const char* classname;
        const char* pool;
        const char* species;
    };
    // Keys need not match their class: shayu and zhangyu are both NorEnemy and differ only in
    // species. Of these rows, only the enemy and player ones carry a species; the others must give
    // an empty string.
    const Case cases[] = {
        {"shayu", "NorEnemy", "enemy", "Shayu"},
        {"NorEnemy", "NorEnemy", "enemy", "NorEnemy"},
        {"zhangyu", "NorEnemy", "enemy", "Zhangyu"},
        {"TestPlayer", "TestPlayer", "player", "Hero"},
        {"FrozenLaserBullet", "FrozenLaserBullet", "trap", ""},
        {"box", "Box", "envdec", ""},
        {"BehaviourListener", "BehaviourListener", "ctrl", ""},
        {"gunshi", "RollingStone", "trap", ""},
        {"huoyanta", "FireLaser", "tower", ""},
        {"blackhole", "DevourDevice", "envdec", ""},
        {"chuansong", "ChuanSongMen", "envdec", ""},
        {"ChuanciTaSkin", "ChuanciTaSkin", "skin", ""},
        {"PullAttack", "PullAttack", "skill", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const TypeItem* item = TypeInfo::find(c.key);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->key(), c.key);
        EXPECT_EQ(item->classname(), c.classname);
        EXPECT_EQ(item->poolName(), c.pool);
        EXPECT_EQ(item->typeInfoName(), c.species);
        // Compares addresses, not contents: the id must lead back to the very item that find
        // returned.
        EXPECT_EQ(&TypeInfo::byId(item->id()), item);
    }
}

TEST(TypeInfoTest, KeysSharingAClassShareItsClassId) {
    const int norEnemy = TypeInfo::classIdOf("NorEnemy");
    for (const char* key : {"NorEnemy", "zhangyu", "jijuxie", "shayu"}) {
        EXPECT_EQ(TypeInfo::get(key).classId(), norEnemy) << key;
    }
    EXPECT_NE(TypeInfo::get("push").classId(), TypeInfo::get("pull").classId());
    // classIdOf takes class names, not keys. "shayu" is a valid key but no class, so it gives -1,
    // while "NorEnemy" above works because it is both.
    EXPECT_EQ(TypeInfo::classIdOf("shayu"), -1);
}

TEST(TypeInfoTest, ACopiedItemCreatesTheSameClassIntoTheSamePool) {
    const TypeItem copy = TypeInfo::get("XiaoPaoTaAttack");
    EXPECT_EQ(copy.classId(), TypeInfo::get("XiaoPaoTaAttack").classId());
    EXPECT_EQ(copy.pool(), PoolId::skill);
}

// The three lookups fail differently: find returns null, get throws, and lookup returns null after
// printing the caller's context and the quoted key to stderr.
TEST(TypeInfoTest, UnknownKeysGiveNothing) {
    EXPECT_EQ(TypeInfo::find("dragon"), nullptr);
    EXPECT_THROW(TypeInfo::get("dragon"), morvix::AssertionError);

    testing::internal::CaptureStderr();
    EXPECT_EQ(TypeInfo::lookup("dragon", "instance_7 enemy 3"), nullptr);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("instance_7 enemy 3"), std::string::npos);
    EXPECT_NE(printed.find("\"dragon\""), std::string::npos);
}

// Base type for the factory under test. The virtual destructor lets a FakeEnemy be destroyed
// through a FakeObject pointer.
struct FakeObject {
    virtual ~FakeObject() = default;
    virtual std::string name() const = 0;
};
struct FakeEnemy : FakeObject {
    std::string name() const override { return "enemy"; }
};

TEST(TypeFactoryTest, CreatesRegisteredClassesForEveryKeyOfThatClass) {
    TypeFactory<FakeObject> factory;
    // Registration goes by class name, so this one call serves shayu and jijuxie alike, as both
    // items name NorEnemy.
    factory.registerClass("NorEnemy", [] { return std::make_unique<FakeEnemy>(); });

    const auto shark = factory.create(TypeInfo::get("shayu"));
    ASSERT_NE(shark, nullptr);
    EXPECT_EQ(shark->name(), "enemy");
    EXPECT_TRUE(factory.hasClass(TypeInfo::get("jijuxie")));
}

TEST(TypeFactoryTest, UnregisteredClassIsReportedNotCreated) {
    TypeFactory<FakeObject> factory;
    testing::internal::CaptureStderr();
    EXPECT_EQ(factory.create(TypeInfo::get("box")), nullptr);
    // The message must name the class "Box", not the key "box"; the search is case-sensitive, so
    // printing the key alone would not pass.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Box"), std::string::npos);
}

TEST(TypeFactoryTest, RegistryIsClosedToNewAndRebound) {
    TypeFactory<FakeObject> factory;
    const auto make = [] { return std::make_unique<FakeEnemy>(); };
    // Neither name is a class in the table: "Dragon" is unknown altogether and "shayu" is only a
    // key. ADD_FAILURE runs if registerClass returns instead of throwing.
    for (const char* classname : {"Dragon", "shayu"}) {
        try {
            factory.registerClass(classname, make);
            ADD_FAILURE() << classname;
        } catch (const morvix::AssertionError& e) {
            EXPECT_STREQ(e.what(), "type info is readonly!");
        }
    }
    // The first binding of a known class is accepted; only the second one throws, even though it
    // passes the same maker.
    factory.registerClass("Box", make);
    EXPECT_THROW(factory.registerClass("Box", make), morvix::AssertionError);
}

}  // namespace
