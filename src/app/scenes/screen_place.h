// Where the scenes place their pictures: the visible part of the design space.
#pragma once

#include "engine/base/vec2.h"
#include "engine/core/director.h"

namespace screenPlace {

inline eng::Vec2 center() {
    const eng::Director& director = eng::Director::getInstance();
    const eng::Vec2& origin = director.getVisibleOrigin();
    const eng::Size& size = director.getVisibleSize();
    return {origin.x + size.width / 2.0f, origin.y + size.height / 2.0f};
}

inline const eng::Size& size() {
    return eng::Director::getInstance().getVisibleSize();
}

inline const eng::Vec2& origin() {
    return eng::Director::getInstance().getVisibleOrigin();
}

}  // namespace screenPlace
