// The root of a screen's node tree; the director runs one at a time. It fills the visible design area.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace eng {

class Scene : public Node {
public:
    explicit Scene(const std::string& name = {});

    std::string_view getClassName() const override { return "Scene"; }
};

}  // namespace eng
