/*
 * Both lookups share one search under the wrapped node; the operator turns a hit into a new
 * wrapper and a miss into an empty optional.
 */
#include "morvix/widget.h"

#include "engine/ui/ui_loader.h"
#include "morvix/assert.h"

namespace morvix {

widget::widget(std::shared_ptr<eng::Node> node) : _widget(std::move(node)) {
    FZ_ASSERT(_widget != nullptr, "UI节点为nil！！！");
}

std::optional<widget> widget::operator[](std::string_view name) const {
    eng::Node* found = seekByName(name);
    if (found == nullptr) {
        return std::nullopt;
    }
    // Joins the node's existing shared ownership; a separate shared_ptr built from the raw pointer
    // would delete the node twice.
    return widget(found->shared_from_this());
}

eng::Node* widget::seekByName(std::string_view name) const {
    if (_widget == nullptr) {
        return nullptr;
    }
    return eng::ui::seekByName(*_widget, name);
}

}  // namespace morvix
