/*
 * Makes battle objects through the class factory, owns them in one pool per type group, and ends
 * them in two steps, clear and then destroy. Death is only a flag: update tests _isLive before
 * updating, so an object that dies in its own update stays in its pool until a later pass.
 */
#include "app/game/center/object_center.h"

#include <vector>

// Built on first use, so classes that register during static initialisation find it ready in
// whatever order they run.
TypeFactory<Base>& ObjectCenter::classes() {
    static TypeFactory<Base> factory;
    return factory;
}

Base* ObjectCenter::create(const TypeItem& item, const morvix::Value& args) {
    return make(item, nullptr, args);
}

Base* ObjectCenter::create(const TypeItem& item, Object& owner, const morvix::Value& args) {
    return make(item, &owner, args);
}

Base* ObjectCenter::make(const TypeItem& item, Object* owner, const morvix::Value& args) {
    std::unique_ptr<Base> made = _classes.create(item);
    if (!made) {
        return nullptr;
    }
    Base* object = made.get();
    object->construct(owner, args);
    object->_objectId = _nextObjectId++;
    object->_typeinfo = &item;
    _alivePool[static_cast<std::size_t>(item.pool())].pushBack(std::move(made));
    // Runs last, so init already finds the object with its owner, id and type set and filed in its
    // pool.
    object->init(args);
    return object;
}

void ObjectCenter::update(float dt) {
    for (Pool& pool : _alivePool) {
        for (auto [item, object] : pool.pair_iter()) {
            if (object->_isLive) {
                if (object->_needUpdate) {
                    object->update(dt);
                }
                continue;
            }
            // The object outlives its pool entry until both halves of its destruction have run.
            std::unique_ptr<Base> dead = std::move(object);
            // Erased before clear and destroy run, so code they call no longer meets the dying
            // object in its pool.
            pool.erase(item);
            dead->clear();
            dead->destroy();
        }
    }
}

void ObjectCenter::clear() {
    std::vector<std::unique_ptr<Base>> gone;
    for (Pool& pool : _alivePool) {
        for (auto [item, object] : pool.pair_iter()) {
            gone.push_back(std::move(object));
            pool.erase(item);
        }
    }
    for (const std::unique_ptr<Base>& object : gone) {
        object->clear();
    }
    for (const std::unique_ptr<Base>& object : gone) {
        object->destroy();
    }
}

int ObjectCenter::liveCount(PoolId id) const {
    int count = 0;
    for (auto [item, object] : pool(id).pair_iter()) {
        count += object->_isLive ? 1 : 0;
    }
    return count;
}
