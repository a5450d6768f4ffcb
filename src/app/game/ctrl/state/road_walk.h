// What the walking jobs (the chase, the flight, the hero's walk) share: the road test of a cell and the nudge back
// onto it, the counted status marks a job holds and gives back, and the heading a mover step leaves on its actor.
#pragma once

#include <string>

#include "app/game/config/default_values.h"
#include "app/game/ctrl/support/move_by_path.h"
#include "engine/base/vec2.h"

class Object;

namespace road_walk {

// True when the point lies in a cell of the map whose road value is 1; beyond a row's end is the sea, not the
// next row.
bool isRoad(const eng::Vec2& point);
// Moves an actor that drifted off the road onto a road point EV px away on one of the axes (right, up, left, down:
// the first that is road); false, and the actor stays, when there is none.
inline constexpr float EV = 4.0f;
bool fixErrorPos(Object& actor);

// One holder of a counted status: set once, given back once.
class StatusHold {
public:
    explicit StatusHold(StatusSlot slot) : _slot(slot) {}
    void set(Object& actor, const std::string& value);
    void release(Object& actor);
    bool held() const { return _held; }

private:
    StatusSlot _slot;
    bool _held = false;
};

// A walker's hold of its behaviour: the moving name while it walks, "breath" while it waits off the road.
class WalkLook {
public:
    // The moving name, unless the walker already holds its behaviour.
    void walk(Object& actor, const std::string& moveType);
    // Off the road: "breath", set once however long the wait.
    void wait(Object& actor);
    // On the road: the moving name again after a wait; true when the walker had waited.
    bool walkOn(Object& actor, const std::string& moveType);
    void release(Object& actor);
    bool held() const { return _hold.held(); }

private:
    StatusHold _hold{StatusSlot::curBehaviourState};
    bool _isBreath = false;
};

// Writes the mover's heading and direction into the actor's curAngle and curDir.
void setHeading(Object& actor, const MoveByPath& mover);

}  // namespace road_walk
