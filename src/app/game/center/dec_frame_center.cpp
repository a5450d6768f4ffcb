/*
 * Deals out frame phases to object ids and answers from a running frame counter whether an id is
 * due. A pool gives a newcomer the phase freed last, or the next one in rotation when none is
 * free, which keeps the load even. The answers hold until the next update moves the counter.
 */
#include "app/game/center/dec_frame_center.h"

#include <cstddef>

std::int8_t DecFrameCenter::Side::phase(int objId) const {
    const auto index = static_cast<std::size_t>(objId);
    return objId >= 0 && index < phaseOf.size() ? phaseOf[index] : kNone;
}

void DecFrameCenter::Side::add(int objId) {
    if (objId < 0 || phase(objId) != kNone) {
        return;
    }
    const auto index = static_cast<std::size_t>(objId);
    if (index >= phaseOf.size()) {
        phaseOf.resize(index + 1, kNone);
    }
    if (!freed.empty()) {
        phaseOf[index] = freed.back();
        freed.pop_back();
        return;
    }
    phaseOf[index] = static_cast<std::int8_t>(nextAdd);
    nextAdd = (nextAdd + 1) % period;
}

bool DecFrameCenter::Side::remove(int objId) {
    const std::int8_t held = phase(objId);
    if (held == kNone) {
        return false;
    }
    freed.push_back(held);
    phaseOf[static_cast<std::size_t>(objId)] = kNone;
    return true;
}

void DecFrameCenter::Side::reset() {
    phaseOf.clear();
    freed.clear();
    nextAdd = 0;
}

void DecFrameCenter::start() {
    _frameNum = 0;
    _frameMod = 0;
    _frameModSlow = 0;
    _normal.reset();
    _slow.reset();
}

void DecFrameCenter::addObj(int objId, bool slow) {
    (slow ? _slow : _normal).add(objId);
}

void DecFrameCenter::decObj(int objId) {
    if (!_normal.remove(objId)) {
        _slow.remove(objId);
    }
}

bool DecFrameCenter::objIsUpdate(int objId) const {
    const std::int8_t normal = _normal.phase(objId);
    const std::int8_t slow = _slow.phase(objId);
    // Frame remainders are never negative, so kNone cannot match one. On frame 12 the remainders
    // are 2 and 12: a normal id with phase 2 and a slow id with phase 12 are both due.
    return normal == _frameMod || slow == _frameModSlow || (normal == Side::kNone && slow == Side::kNone);
}

void DecFrameCenter::update(float) {
    if (++_frameNum > kFrameWrap) {
        _frameNum = 0;
    }
    _frameMod = _frameNum % PFRAME;
    _frameModSlow = _frameNum % SLOW_PFRAME;
}
