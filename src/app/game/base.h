// The root of every battle object the registry makes: an id, a live flag, an update flag, the time lived, and the
// life-cycle steps the registry calls. An object dies by clearing _isLive; the registry destroys it on its next pass.
#pragma once

#include "morvix/value.h"

class Object;
class TypeItem;

class Base {
public:
    Base() = default;
    virtual ~Base() = default;
    Base(const Base&) = delete;
    Base& operator=(const Base&) = delete;

    /* LIFE CYCLE, in the order the registry calls it */
    // The constructor's work that needs the creation arguments: run before the registry gives the id, so what it
    // creates through the registry gets lower ids than the object itself. owner is the object a controller,
    // listener, skin or skill is made for, and null for everything else.
    virtual void construct(Object* owner, const morvix::Value& args);
    // Called once, after the registry filed the object, with the record the object was created from.
    virtual void init(const morvix::Value& args);
    virtual void update(float dt) { _liveTime += dt; }
    // First half of destruction: let go of connections, nodes and other objects.
    virtual void clear() {}
    // Second half of destruction (`delete` in the game's wording, a C++ keyword): releases nodes and resources.
    virtual void destroy() { _typeinfo = nullptr; }
    // Objects are never recycled in a battle; kept for objects that would be.
    void reuse();
    // Objects that decide their own death override this and call it themselves.
    virtual void checkDead() {}

    /* FIELDS, read in place across the battle */
    const TypeItem* _typeinfo = nullptr;  // the registry's item, which lives for the process
    bool _isLive = true;
    bool _needUpdate = true;
    double _liveTime = 0.0;
    int _objectId = 0;  // 0 until the registry files the object
};
