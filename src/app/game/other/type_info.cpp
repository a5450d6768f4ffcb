/*
 * Turns a fixed table of rows into a registry of battle-object types that can be searched by key,
 * by group key and by class name. The first query that needs the registry builds it, walking the
 * rows once to hand out item ids and class ids, and nothing changes it afterwards. Lookups return
 * pointers and references into that one instance, so they stay good while the program runs. The
 * text views point at string literals, which lets the maps use them as keys without copying.
 */
#include "app/game/other/type_info.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "morvix/assert.h"
#include "morvix/log.h"

namespace {

// Rows must stand in PoolId order, because the registry picks an item's group by using the pool's
// number as an index here. Swapping two rows would silently give items the wrong group and pool
// name. Items and the group index keep pointers to these records.
constexpr std::array<TypeGroup, kPoolCount> kGroups{{
    {"PlayerType", "player", PoolId::player},
    {"ControlType", "ctrl", PoolId::ctrl},
    {"EnemyType", "enemy", PoolId::enemy},
    {"SkinType", "skin", PoolId::skin},
    {"SkillType", "skill", PoolId::skill},
    {"TrapType", "trap", PoolId::trap},
    {"TowerType", "tower", PoolId::tower},
    {"EnvDecType", "envdec", PoolId::envdec},
}};

// One line of the source table; the registry turns it into a TypeItem by resolving the class name
// and adding the two ids.
struct ItemRow {
    PoolId pool;
    std::string_view key;
    std::string_view classname;  // empty: the key itself
    std::string_view typeInfoName;
};

// Row order fixes the ids: an item's TypeId is its position here, and a class gets its ClassId
// where its name first appears. Inserting a row shifts the TypeId of every later row, so ids suit
// run-time indexing, while keys are the stable names.
constexpr ItemRow kRows[] = {
    {PoolId::player, "TestPlayer", "", "Hero"},

    {PoolId::ctrl, "BehaviourListener", "", ""},
    {PoolId::ctrl, "HpListener", "", ""},
    {PoolId::ctrl, "LogicCtrl", "", ""},
    {PoolId::ctrl, "GoToPosCtrl", "", ""},
    {PoolId::ctrl, "ChaseCtrl", "", ""},
    {PoolId::ctrl, "InGlueFloorCtrl", "", ""},
    {PoolId::ctrl, "ThrowCtrl", "", ""},
    {PoolId::ctrl, "TuiJinCtrl", "", ""},
    {PoolId::ctrl, "DevourCtrl", "", ""},
    {PoolId::ctrl, "ImprisonCtrl", "", ""},
    {PoolId::ctrl, "SeduceCtrl", "", ""},
    {PoolId::ctrl, "InConveyorFloorCtrl", "", ""},
    {PoolId::ctrl, "SlideCtrl", "", ""},
    {PoolId::ctrl, "JumpCtrl", "", ""},
    {PoolId::ctrl, "SpeedUpCtrl", "", ""},
    {PoolId::ctrl, "RunAwayCtrl", "", ""},
    {PoolId::ctrl, "AttackCtrl", "", ""},
    {PoolId::ctrl, "DeathCtrl", "", ""},
    {PoolId::ctrl, "OpenBoxCtrl", "", ""},
    {PoolId::ctrl, "ChuanSongCtrl", "", ""},
    {PoolId::ctrl, "YiWeningCtrl", "", ""},
    {PoolId::ctrl, "BehaviourCtrl", "", ""},
    {PoolId::ctrl, "PushCtrl", "", ""},
    {PoolId::ctrl, "PullCtrl", "", ""},
    {PoolId::ctrl, "InSpikeCtrl", "", ""},
    {PoolId::ctrl, "RebornCtrl", "", ""},

    {PoolId::enemy, "NorEnemy", "NorEnemy", "NorEnemy"},
    {PoolId::enemy, "zhangyu", "NorEnemy", "Zhangyu"},
    {PoolId::enemy, "jijuxie", "NorEnemy", "Jijuxie"},
    {PoolId::enemy, "shayu", "NorEnemy", "Shayu"},

    {PoolId::skin, "NormalSkin", "", ""},
    {PoolId::skin, "NorTowerSkin", "", ""},
    {PoolId::skin, "TestSkin", "", ""},
    {PoolId::skin, "PushTaSkin", "", ""},
    {PoolId::skin, "PullTaSkin", "", ""},
    {PoolId::skin, "ChuanciTaSkin", "", ""},

    {PoolId::skill, "NorAttack", "", ""},
    {PoolId::skill, "XiaoPaoTaAttack", "", ""},
    {PoolId::skill, "YinBoTaAttack", "", ""},
    {PoolId::skill, "ChuanCiAttack", "", ""},
    {PoolId::skill, "TuiJinAttack", "", ""},
    {PoolId::skill, "JiasuTaAttack", "", ""},
    {PoolId::skill, "JumpSkill", "", ""},
    {PoolId::skill, "FrozenLaserAttack", "", ""},
    {PoolId::skill, "FireLaserAttack", "", ""},
    {PoolId::skill, "PushAttack", "", ""},
    {PoolId::skill, "PullAttack", "", ""},

    {PoolId::trap, "xptBullet", "", ""},
    {PoolId::trap, "ybtBullet", "", ""},
    {PoolId::trap, "cctBullet", "", ""},
    {PoolId::trap, "FrozenLaserBullet", "", ""},
    {PoolId::trap, "FireLaserBullet", "", ""},
    {PoolId::trap, "spikeweed", "SpikeWeed", ""},
    {PoolId::trap, "gluefloor", "GlueFloor", ""},
    {PoolId::trap, "powderkeg", "PowderKeg", ""},
    {PoolId::trap, "throwtrap", "ThrowTrap", ""},
    {PoolId::trap, "bushoujia", "BuShouJia", ""},
    {PoolId::trap, "pinsfloor", "PinsFloor", ""},
    {PoolId::trap, "delayedsounder", "DelayedSounder", ""},
    {PoolId::trap, "smoothfloor", "SmoothFloor", ""},
    {PoolId::trap, "gunshi", "RollingStone", ""},
    {PoolId::trap, "devourtrap", "DevourTrap", ""},

    {PoolId::tower, "xiaopaota", "XiaoPaoTa", ""},
    {PoolId::tower, "yinbota", "YinBoTa", ""},
    {PoolId::tower, "chuancita", "ChuanCiTa", ""},
    {PoolId::tower, "dianfengshan", "DianFengShan", ""},
    {PoolId::tower, "bridgeta", "BridgeTa", ""},
    {PoolId::tower, "jiasuta", "JiasuTa", ""},
    {PoolId::tower, "frozenlaser", "FrozenLaser", ""},
    {PoolId::tower, "huoyanta", "FireLaser", ""},
    {PoolId::tower, "push", "PushTa", ""},
    {PoolId::tower, "pull", "PullTa", ""},

    {PoolId::envdec, "rotatebridge1", "RotateBridge1", ""},
    {PoolId::envdec, "switch", "Switch", ""},
    {PoolId::envdec, "throwdevice", "ThrowDevice", ""},
    {PoolId::envdec, "flexbridge", "FlexBridge", ""},
    {PoolId::envdec, "blackhole", "DevourDevice", ""},
    {PoolId::envdec, "yazhadevice", "YazhaDevice", ""},
    {PoolId::envdec, "conveyor", "Conveyor", ""},
    {PoolId::envdec, "drawbridge", "DrawBridge", ""},
    {PoolId::envdec, "chuansong", "ChuanSongMen", ""},
    {PoolId::envdec, "box", "Box", ""},
    {PoolId::envdec, "purse", "Purse", ""},
    {PoolId::envdec, "waterbox", "WaterBox", ""},
    {PoolId::envdec, "zhuqingting", "ZhuQingTing", ""},
};

}  // namespace

// The registry proper, built on first use: items in declaration order, with key and class indexes.
struct TypeInfo::Registry {
    std::vector<TypeItem> items;
    std::unordered_map<std::string_view, TypeId> itemByKey;
    std::unordered_map<std::string_view, const TypeGroup*> groupByKey;
    std::unordered_map<std::string_view, ClassId> classByName;

    Registry() {
        items.reserve(std::size(kRows));
        // The map stores addresses of kGroups elements, which have static storage and so outlive
        // the registry's use.
        for (const TypeGroup& group : kGroups) groupByKey.emplace(group.key(), &group);
        for (const ItemRow& row : kRows) {
            const std::string_view classname = row.classname.empty() ? row.key : row.classname;
            // The new id is the map's size before insertion, so class ids run 0, 1, 2 without gaps
            // and can index an array of classCount() entries. When the name is already known,
            // try_emplace leaves the old entry alone and cls->second is the shared id. For
            // example, "NorEnemy" is item 27 and class 27; "zhangyu", "jijuxie" and "shayu" are
            // items 28 to 30, still class 27; "NormalSkin" is then item 31 but class 28.
            const auto [cls, added] = classByName.try_emplace(classname, static_cast<ClassId>(classByName.size()));
            // Taken before the push, so the id equals the index the item is about to get; byId and
            // find depend on that.
            const auto id = static_cast<TypeId>(items.size());
            items.push_back(
                TypeItem(row.key, classname, kGroups[static_cast<int>(row.pool)], row.typeInfoName, id, cls->second));
            itemByKey.emplace(row.key, id);
        }
    }
};

const TypeInfo::Registry& TypeInfo::registry() {
    // A function-local static is built once, on the first call, even if several threads arrive
    // together. It also spares other static initialisers from depending on the order in which
    // source files are initialised.
    static const Registry instance;
    return instance;
}

const TypeItem* TypeInfo::find(std::string_view key) {
    const Registry& reg = registry();
    const auto it = reg.itemByKey.find(key);
    // The map gives an index and the address is taken from the vector, which no longer grows once
    // the constructor is done, so the pointer stays valid.
    return it == reg.itemByKey.end() ? nullptr : &reg.items[it->second];
}

const TypeGroup* TypeInfo::findGroup(std::string_view key) {
    const Registry& reg = registry();
    const auto it = reg.groupByKey.find(key);
    return it == reg.groupByKey.end() ? nullptr : it->second;
}

const TypeItem& TypeInfo::get(std::string_view key) {
    const TypeItem* item = find(key);
    FZ_ASSERT(item != nullptr, "unknown type key: " + std::string(key));
    return *item;
}

const TypeItem* TypeInfo::lookup(std::string_view key, std::string_view source) {
    const TypeItem* item = find(key);
    if (item == nullptr) {
        // A string_view need not end in a null character, so each text is printed with an explicit
        // length, which the format requires as an int. The null result still goes back to the
        // caller, who decides how to go on without the type.
        morvix::logf("%.*s: type \"%.*s\" is not in the type registry", static_cast<int>(source.size()), source.data(),
                     static_cast<int>(key.size()), key.data());
    }
    return item;
}

std::span<const TypeItem> TypeInfo::items() {
    return registry().items;
}

std::span<const TypeGroup> TypeInfo::groups() {
    // Reads the constant table directly, so this call does not build the registry.
    return kGroups;
}

int TypeInfo::classCount() {
    return static_cast<int>(registry().classByName.size());
}

int TypeInfo::classIdOf(std::string_view classname) {
    const Registry& reg = registry();
    const auto it = reg.classByName.find(classname);
    // ClassId is unsigned 16-bit and widens to int here, so -1 can never be mistaken for a real
    // id.
    return it == reg.classByName.end() ? -1 : it->second;
}
