/*
 * Gives the walking jobs their road test, a small correction back onto the road, and two holders
 * that remember whether they have set a status. WalkLook sits on top of StatusHold and adds one
 * flag, so that waiting and walking on each write the behaviour only when the walker changes from
 * one to the other.
 */
#include "app/game/ctrl/state/road_walk.h"

#include "app/game/ctrl/support/battle_cells.h"
#include "app/game/object/object.h"
#include "app/game/other/support_function.h"
#include "engine/scene/node.h"

namespace road_walk {

bool isRoad(const eng::Vec2& point) {
    const std::optional<int> no = g_supFunction->getMapNoByPoint(point);
    return no && battle_cells::onRoad(*no);
}

bool fixErrorPos(Object& actor) {
    const eng::Vec2 at = actor.getPosition();
    // From (100, 50) the points tried are (104, 50), (100, 54), (96, 50) and (100, 46), in that
    // order.
    for (const eng::Vec2 nudge :
         {eng::Vec2{EV, 0.0f}, eng::Vec2{0.0f, EV}, eng::Vec2{-EV, 0.0f}, eng::Vec2{0.0f, -EV}}) {
        if (isRoad(at + nudge)) {
            actor._node->setPosition(at + nudge);
            return true;
        }
    }
    return false;
}

void StatusHold::set(Object& actor, const std::string& value) {
    actor.setStatus(_slot, value);
    _held = true;
}

void StatusHold::release(Object& actor) {
    // Without this guard a second release, or one before any set, would give back a status this
    // holder does not hold.
    if (!_held) return;
    actor.setStatus(_slot, morvix::Value());
    _held = false;
}

void WalkLook::walk(Object& actor, const std::string& moveType) {
    if (!_hold.held()) _hold.set(actor, moveType);
}

void WalkLook::wait(Object& actor) {
    if (_isBreath) return;
    _hold.set(actor, "breath");
    _isBreath = true;
}

bool WalkLook::walkOn(Object& actor, const std::string& moveType) {
    if (!_isBreath) return false;
    _hold.set(actor, moveType);
    _isBreath = false;
    return true;
}

void WalkLook::release(Object& actor) {
    _hold.release(actor);
    _isBreath = false;
}

void setHeading(Object& actor, const MoveByPath& mover) {
    // A mover without an angle leaves the actor facing as it did; 0 serves only when the actor has
    // no angle either.
    const double angle = mover._moveAngle.value_or(actor.getStatus(StatusSlot::curAngle).asNumber(0.0));
    actor.setStatus(StatusSlot::curAngle, angle, true);
    actor.setStatus(StatusSlot::curDir, enumValue(SupportFunction::getDirByAngle(angle)), true);
}

}  // namespace road_walk
