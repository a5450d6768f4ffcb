// One finger on the screen, in design coordinates (y up): where it is, was last frame, and first went down.
#pragma once

#include "engine/base/vec2.h"

namespace eng {

class Touch {
public:
    Touch(int id, const Vec2& location) : _id(id), _location(location), _previous(location), _start(location) {}

    int getId() const { return _id; }
    const Vec2& getLocation() const { return _location; }
    const Vec2& getPreviousLocation() const { return _previous; }
    const Vec2& getStartLocation() const { return _start; }
    Vec2 getDelta() const { return _location - _previous; }

    void moveTo(const Vec2& location) {
        _previous = _location;
        _location = location;
    }

private:
    int _id;
    Vec2 _location;
    Vec2 _previous;
    Vec2 _start;
};

}  // namespace eng
