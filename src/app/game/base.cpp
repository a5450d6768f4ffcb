#include "app/game/base.h"

void Base::init(const morvix::Value&) {}

void Base::reuse() {
    _isLive = true;
    _liveTime = 0.0;
}
