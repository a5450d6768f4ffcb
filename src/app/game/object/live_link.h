// A link to a battle object that lets go of it when the object dies, so whoever holds the link never reaches an
// object the registry has freed. Holders reset their links in their clear, before any object of a battle ending
// is freed.
#pragma once

#include "app/game/object/object.h"

class LiveLink {
public:
    LiveLink() = default;
    ~LiveLink() { reset(); }
    LiveLink(const LiveLink&) = delete;
    LiveLink& operator=(const LiveLink&) = delete;

    // A dead object links nothing.
    void set(Object* object) {
        if (object == _object) return;
        reset();
        if (object == nullptr || !object->_isLive) return;
        _object = object;
        object->liveEvent().connect(this, [this] { reset(); });
    }
    void reset() {
        if (_object == nullptr) return;
        _object->liveEvent().disconnect(this);
        _object = nullptr;
    }
    // The linked object while it lives (an actor in its death state still lives), else null.
    Object* get() const { return _object; }

private:
    Object* _object = nullptr;
};
