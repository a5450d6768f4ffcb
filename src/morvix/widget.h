// A handle on a widget tree loaded from a UI-editor export: it stands for its node wherever a node is expected and
// finds descendants by name, so panel code reaches its buttons and labels by the names the export gives them.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/node.h"

namespace morvix {

class widget {  // lower case: the panels' code knows the wrapper by this name
public:
    /* CONSTRUCTION */
    // An empty node is a programming error ("UI节点为nil！！！").
    explicit widget(std::shared_ptr<eng::Node> node);

    /* THE WRAPPED NODE: its operations are reached through -> */
    eng::Node* operator->() const { return _widget.get(); }
    eng::Node& operator*() const { return *_widget; }
    const std::shared_ptr<eng::Node>& node() const { return _widget; }
    operator const std::shared_ptr<eng::Node>&() const { return _widget; }

    /* LOOKUP: breadth first from the wrapped node itself, searched again on every call */
    // The first node of that name in a new wrapper, or nothing.
    std::optional<widget> operator[](std::string_view name) const;
    // The first node of that name, or null.
    eng::Node* seekByName(std::string_view name) const;
    // The first node of that name when it is a T, else null.
    template <class T>
    std::shared_ptr<T> seek(std::string_view name) const {
        eng::Node* found = seekByName(name);
        return found != nullptr ? std::dynamic_pointer_cast<T>(found->shared_from_this()) : nullptr;
    }

private:
    std::shared_ptr<eng::Node> _widget;
};

}  // namespace morvix
