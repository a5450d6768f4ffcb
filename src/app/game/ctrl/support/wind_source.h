// What the wind state asks of a fan's wind skill: its direction and strength, whether a point lies in its strip,
// and letting an actor go so that the wind can catch it again. Packets name the skill by its object id.
#pragma once

#include "app/game/other/enum.h"
#include "engine/base/vec2.h"

class Object;

class WindSource {
public:
    virtual ~WindSource() = default;
    virtual bool chkAttRange(const eng::Vec2& point) const = 0;
    virtual void removeTriggerObj(Object& actor) = 0;
    // The live wind skill of that object id, or nullptr once it is gone.
    static WindSource* find(int objectId);

    Direction _dir = Direction::None;
    double _speed = 0.0;
};
