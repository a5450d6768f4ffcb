// The registry of every creatable battle-object type: its key, the class the object registry constructs and the
// object pool of its group. Constant data built once; lookups by text key happen at set-up, never per frame.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The object pools of the registry, one per type group; dense so a pool is an array index.
enum class PoolId : std::uint8_t { player, ctrl, enemy, skin, skill, trap, tower, envdec };
inline constexpr int kPoolCount = 8;

using TypeId = std::uint16_t;   // index of an item in the registry, stable for the process
using ClassId = std::uint16_t;  // index of a distinct class name, shared by items of one class

// A read-only group record: its key and the pool every object of its types lives in.
class TypeGroup {
public:
    constexpr TypeGroup(std::string_view key, std::string_view poolName, PoolId pool)
        : _key(key), _poolName(poolName), _pool(pool) {}

    std::string_view key() const { return _key; }
    std::string_view poolName() const { return _poolName; }
    PoolId pool() const { return _pool; }

private:
    std::string_view _key;
    std::string_view _poolName;
    PoolId _pool;
};

// A read-only type item. Copies are plain values and create the same class into the same pool.
class TypeItem {
public:
    std::string_view key() const { return _key; }
    std::string_view classname() const { return _classname; }
    const TypeGroup& group() const { return *_group; }
    PoolId pool() const { return _group->pool(); }
    std::string_view poolName() const { return _group->poolName(); }
    // Species tag of the hero and enemy items ("Hero", "Shayu", ...); empty on every other item.
    std::string_view typeInfoName() const { return _typeInfoName; }
    TypeId id() const { return _id; }
    ClassId classId() const { return _classId; }

private:
    friend class TypeInfo;  // only the registry makes items, so every class id is one of its own
    TypeItem(std::string_view key, std::string_view classname, const TypeGroup& group, std::string_view typeInfoName,
             TypeId id, ClassId classId)
        : _key(key), _classname(classname), _group(&group), _typeInfoName(typeInfoName), _id(id), _classId(classId) {}

    std::string_view _key;
    std::string_view _classname;
    const TypeGroup* _group;  // a group of the registry, which lives for the process
    std::string_view _typeInfoName;
    TypeId _id;
    ClassId _classId;
};

// Lookup of the registry. Keys of the types the level data names are the lower-case `name` of their rows.
class TypeInfo {
public:
    TypeInfo() = delete;

    /* LOOKUP */
    // The item or group of a key, or nullptr when the registry lacks it.
    static const TypeItem* find(std::string_view key);
    static const TypeGroup* findGroup(std::string_view key);
    // A key written in code: a missing one is a programming error.
    static const TypeItem& get(std::string_view key);
    // A key named by data: a missing one prints one line naming the key and where it came from.
    static const TypeItem* lookup(std::string_view key, std::string_view source);

    /* ENUMERATION */
    static std::span<const TypeItem> items();
    static std::span<const TypeGroup> groups();
    static const TypeItem& byId(TypeId id) { return items()[id]; }
    static int classCount();
    // A class name of the registry to its id, or -1 when no item is of that class.
    static int classIdOf(std::string_view classname);

private:
    struct Registry;
    static const Registry& registry();
};
