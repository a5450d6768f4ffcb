/*
 * Keeps the name and the default value of each status slot in two arrays indexed by StatusSlot. A
 * name is resolved by slotOf once, after which name and get are plain array reads. The defaults
 * are built on the first get and shared from then on.
 */
#include "app/game/config/default_values.h"

#include <string>

#include "app/game/other/enum.h"
#include "morvix/assert.h"

namespace {

// The position is the slot id, so the order must match StatusSlot. The array size is fixed, and a
// name left out would compile and shift the later names onto the wrong slots.
constexpr std::array<std::string_view, kStatusSlotCount> kNames{
    "curAngle", "curDir",      "curToword",   "curHp",      "curDamage",       "curSpeed",  "curBehaviourState",
    "curJob",   "inGlueFloor", "catapult",    "tuiJin",     "inConveyorFloor", "inSeduce",  "inFrozenLaser",
    "speedUp",  "prevPos",     "inSolwSpeed", "inOnDamage", "inStruggle",      "inNanShou",
};

// Builds a new table on every call, so no two slots share a record.
morvix::Value record(std::initializer_list<std::pair<const char*, morvix::Value>> fields) {
    morvix::Value table = morvix::Value::newTable();
    for (const auto& [key, value] : fields) table.set(key, value);
    return table;
}

// Assigns by slot rather than by position, so the order of the lines is free. A new slot needs its
// line here, or it keeps a default-constructed value.
std::array<morvix::Value, kStatusSlotCount> buildDefaults() {
    std::array<morvix::Value, kStatusSlotCount> d;
    const auto at = [&d](StatusSlot slot) -> morvix::Value& { return d[static_cast<std::size_t>(slot)]; };
    at(StatusSlot::curAngle) = 0;
    at(StatusSlot::curDir) = enumValue(Direction::Down);
    at(StatusSlot::curToword) = enumValue(Direction::Left);
    at(StatusSlot::curHp) = 0;
    at(StatusSlot::curDamage) = 0;
    at(StatusSlot::curSpeed) = 0;
    at(StatusSlot::curBehaviourState) = "breath";
    at(StatusSlot::curJob) = "guard";
    at(StatusSlot::inGlueFloor) = record({{"isIn", false}, {"value", 0}});
    at(StatusSlot::catapult) = false;
    // Direction::None with zero count and value stands for an actor that nothing pushes.
    at(StatusSlot::tuiJin) = record({{"dir", enumValue(Direction::None)}, {"count", 0}, {"value", 0}});
    at(StatusSlot::inSeduce) = false;
    at(StatusSlot::inFrozenLaser) = record({{"count", 0}, {"value", 0}});
    at(StatusSlot::speedUp) = record({{"isIn", false}, {"value", 0}});
    at(StatusSlot::prevPos) = record({{"x", 0}, {"y", 0}, {"ischk", 0}});
    at(StatusSlot::inSolwSpeed) = false;
    at(StatusSlot::inOnDamage) = false;
    at(StatusSlot::inStruggle) = false;
    at(StatusSlot::inNanShou) = 0;
    return d;
}

}  // namespace

// A linear search comparing strings, which is why callers on a hot path should keep the returned
// slot.
std::optional<StatusSlot> StatusSlotDefault::slotOf(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<StatusSlot>(i);
    }
    return std::nullopt;
}

std::string_view StatusSlotDefault::name(StatusSlot slot) {
    return kNames[static_cast<std::size_t>(slot)];
}

// The static array is filled once, on the first call. Every caller gets a reference to the same
// value, so a change made through a record's table would show up for all actors.
const morvix::Value& StatusSlotDefault::get(StatusSlot slot) {
    static const std::array<morvix::Value, kStatusSlotCount> defaults = buildDefaults();
    return defaults[static_cast<std::size_t>(slot)];
}

// Runs the name search on each call. The optional is dereferenced right after the assertion, so
// the name must be one of kNames.
const morvix::Value& StatusSlotDefault::get(std::string_view name) {
    const auto slot = slotOf(name);
    FZ_ASSERT(slot.has_value(), "status slot has no default: " + std::string(name));
    return get(*slot);
}
