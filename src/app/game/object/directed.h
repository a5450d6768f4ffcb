// A battle object that works in one grid direction (the punch, hook and piercing towers, the fan, the spring
// catapult, the rolling boulder): the facing chooser turns it and, where it has one, throws its working switch.
#pragma once

#include "app/game/other/enum.h"

class SelectDirWdiget;

// The clockwise turn, in degrees, of a picture drawn facing down that makes it face the direction.
constexpr float facingRotation(Direction dir) {
    switch (dir) {
        case Direction::Right:
            return -90.0f;
        case Direction::Up:
            return 180.0f;
        case Direction::Left:
            return 90.0f;
        default:
            return 0.0f;
    }
}

class Directed {
public:
    virtual ~Directed() = default;
    virtual void setDir(Direction dir) = 0;
    virtual Direction getDir() const = 0;
    // False for the fan, which works from its creation.
    virtual bool hasWork() const { return true; }
    virtual void setWork(bool) {}

    // The chooser open on this object; the object closes it when it dies.
    SelectDirWdiget* selectDirWdiget = nullptr;
};
