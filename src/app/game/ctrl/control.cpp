#include "app/game/ctrl/control.h"

#include "app/game/object/object.h"

void Control::construct(Object* owner, const morvix::Value&) {
    _object = owner;
    if (owner != nullptr) {
        owner->liveEvent().connect(this, [this] { checkDead(); });
        _onLiveEvent = true;
    }
}

void Control::checkDead() {
    _isLive = false;
    // The actor may be freed before the registry clears this controller, so the tie is cut while both exist.
    leaveLiveEvent();
}

void Control::clear() {
    Base::clear();
    leaveLiveEvent();
    _object = nullptr;
}

void Control::leaveLiveEvent() {
    if (_onLiveEvent) {
        _object->liveEvent().disconnect(this);
        _onLiveEvent = false;
    }
}
