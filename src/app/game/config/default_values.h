// The status slots of actors and the value each reads as while no value is set. A slot name is turned into its
// dense id once, so a status read in the battle frame is an array index.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "morvix/value.h"

enum class StatusSlot : std::uint8_t {
    curAngle,           // current angle in degrees
    curDir,             // current direction of movement
    curToword,          // current facing; also the first facing of directional towers, traps and skills
    curHp,              // hit points
    curDamage,          // attack damage
    curSpeed,           // current speed, points per second
    curBehaviourState,  // behaviour (animation) state
    curJob,             // current task ("chase", "catapult", ...)
    inGlueFloor,        // {isIn, value}: on a glue floor, and its slow value
    catapult,           // launch flag the launchers test; nothing sets it
    tuiJin,             // {dir, count, value}: being pushed
    inConveyorFloor,    // the conveyor under the actor
    inSeduce,           // being lured
    inFrozenLaser,      // {count, value}: frozen-laser beams on the actor and their slow value
    speedUp,            // {isIn, value}
    prevPos,            // {x, y, ischk}: previous-position mark, ischk 1 when set
    inSolwSpeed,        // slowed by any cause
    inOnDamage,         // just hit
    inStruggle,         // held inside an action and not to be targeted
    inNanShou,          // seconds left of the hurt state
};
inline constexpr int kStatusSlotCount = 20;

struct StatusSlotDefault {
    // The slot of a name, or nothing when no slot has that name.
    static std::optional<StatusSlot> slotOf(std::string_view name);
    static std::string_view name(StatusSlot slot);

    // The default of a slot. Record defaults are one shared table each: readers never change them, and a caller
    // building a changed value copies first. False defaults are real false values, never nil.
    static const morvix::Value& get(StatusSlot slot);
    // The default by name; a name without a slot is a programming error.
    static const morvix::Value& get(std::string_view name);
};
