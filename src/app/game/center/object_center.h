// The battle's object registry: makes every battle object from a type item, gives it an id, files it in the pool
// of its type group, updates the pools on each unpaused frame and destroys dead objects as its walk reaches them.
#pragma once

#include <array>
#include <memory>

#include "app/game/base.h"
#include "app/game/other/type_factory.h"
#include "app/game/other/type_info.h"
#include "morvix/list.h"

class ObjectCenter {
public:
    using Pool = morvix::List<std::unique_ptr<Base>>;

    // The classes the registry can construct; each battle class registers itself once for the process.
    static TypeFactory<Base>& classes();

    // Tests hand in their own classes under the registry's names; the factory outlives the registry.
    explicit ObjectCenter(const TypeFactory<Base>& classes = ObjectCenter::classes()) : _classes(classes) {}
    ~ObjectCenter() { clear(); }
    ObjectCenter(const ObjectCenter&) = delete;
    ObjectCenter& operator=(const ObjectCenter&) = delete;

    /* OBJECTS */
    // Constructs the item's class, files it at the back of its pool and initialises it with args. An item whose
    // class was never registered makes nothing (printed) and uses no id.
    Base* create(const TypeItem& item, const morvix::Value& args = {});
    // The same for an object made for an owner (a controller, listener, skin or skill), which its construction
    // takes; the owner is an object of the registry.
    Base* create(const TypeItem& item, Object& owner, const morvix::Value& args = {});
    // The registry pass: live objects that want it are updated, dead ones erased, cleared and destroyed.
    void update(float dt);
    // Destroys every object, live or dead; the registry is empty afterwards. Every object is cleared before the
    // first is freed, so an object may still let go of another (a controller of its actor) in its clear.
    void clear();

    /* POOLS, walked by readers with pair_iter(); they skip objects whose _isLive is false */
    const Pool& pool(PoolId id) const { return _alivePool[static_cast<std::size_t>(id)]; }
    // How many objects of a pool are alive.
    int liveCount(PoolId id) const;

    int _nextObjectId = 1;

private:
    Base* make(const TypeItem& item, Object* owner, const morvix::Value& args);

    const TypeFactory<Base>& _classes;
    std::array<Pool, kPoolCount> _alivePool;
};

inline ObjectCenter* g_objectCenter = nullptr;
