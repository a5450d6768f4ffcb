/*
 * Empty default life-cycle steps, and a reuse that keeps the id.
 */
#include "app/game/base.h"

void Base::construct(Object*, const morvix::Value&) {}

void Base::init(const morvix::Value&) {}

void Base::reuse() {
    _isLive = true;
    _liveTime = 0.0;
}
