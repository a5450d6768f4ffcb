// Shared vocabulary of the battle code: directions, camps, path modes, death and damage kinds, skill states,
// object messages, achievement counters and level kinds. The values cross subsystems and are stored nowhere.
#pragma once

#include <string_view>

// Grid direction; 1 to 4 run counter-clockwise starting on the positive x axis.
enum class Direction : int { None = 0, Right = 1, Up = 2, Left = 3, Down = 4 };

// An object's camp. None is 1, not 0, so a zero-initialised camp is no camp at all.
enum class Group : int { None = 1, Player = 2, Enemy = 3, Neutral = 4 };

// How the path mover follows a polyline.
enum class MoveByPathType : int {
    once = 1,            // stop at the end
    onceByBestPath = 2,  // stop at the end, re-choosing the shortest path now and then
    loop = 3,            // start again from the first point, without end
    toAndFrom = 4,       // turn back at each end, without end
    toAndFromOnce = 5,   // there and back once, then stop
    loopOnce = 6,        // run the path twice, then stop
};

// The reason given to an actor's die: normal from the death controller, attack when an enemy struck the hero.
enum class DieType : int { normal = 1, attack = 2 };

// The kind of a special damage, which decides the manner of death and what is counted.
enum class DamageType : int { DevourTrap = 1, DevourDevice = 2, InSea = 3, SpikeWeed = 4, PinsFloor = 5, Reborn = 6 };

// Run state of a skill, or of a trap's or device's working cycle.
enum class SkillState : int { none = 0, onCD = 1, active = 2, ready = 3, onAttack = 4, onSuspend = 5, finish = 6 };

// Achievement counters; achieve (9) marks a claimed achievement.
enum class AchieveType : int {
    killEnemy = 1,
    inSeaEnemy = 2,
    inSpikeEnemy = 3,
    getStar3 = 4,
    buildTower = 5,
    seeAds = 6,
    achieve = 9,
};

// Level kinds of the level list.
enum class LvType : int { NorLv = 1, EliteLv = 2, LimitLv = 3, LuckLv = 4 };

// Prompt kinds: the first decimal digit of a prompt id.
enum class TipsType : int {
    zhenzhuLack = 1,    // not enough pearls
    tiliLack = 2,       // not enough vitality
    lvLack = 4,         // level too low
    dressLack = 5,      // dress not unlocked
    daojuLack = 6,      // not enough of a shop item
    otherLack = 7,      // not enough of something the shop does not sell, and notices
    unlockLvLack = 8,   // chapter locked; the digits after the first are the chapter
    actionConfirm = 9,  // confirm an exchange
};

// Names of messages sent to objects.
namespace EventType {
inline constexpr std::string_view DownFall = "DownFall";  // the ground under the object fell away
inline constexpr std::string_view RunAway = "RunAway";    // run away from danger
}  // namespace EventType

// The enum's value as the number the other subsystems compare.
template <class E>
constexpr int enumValue(E value) {
    return static_cast<int>(value);
}
