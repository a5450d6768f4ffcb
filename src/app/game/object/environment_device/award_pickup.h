// What the stage release asks of an award pickup it makes (box, water box, purse, dragonfly): to fly in from the
// middle of the screen to its place. While flying a pickup can be neither opened nor taken.
#pragma once

#include <string>

#include "engine/base/vec2.h"

class Object;

class AwardPickup {
public:
    static constexpr float kFlyTime = 1.0f;

    virtual ~AwardPickup() = default;
    virtual void runFlyAction() = 0;

    bool _inFlyAct = false;

protected:
    // From the screen centre to the place in one second, drawn over everything on the way.
    void flyInto(Object& self, const eng::Vec2& place);
    // The picture of what was taken rising from the pickup's place and fading, one above its draw order.
    static void floatUp(const Object& self, const std::string& image, float scale = 1.0f);
};
