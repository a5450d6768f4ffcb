/*
 * Builds a scene root whose size is read from the director once, at construction.
 */
#include "engine/scene/scene.h"

#include "engine/core/director.h"

namespace eng {

Scene::Scene(const std::string& name) {
    setName(name);
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance().getWinSize());
}

}  // namespace eng
