#include "morvix/widget.h"

#include <ranges>

#include "engine/ui/tree_search.h"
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
    return widget(found->shared_from_this());
}

eng::Node* widget::seekByName(std::string_view name) const {
    if (_widget == nullptr) {
        return nullptr;
    }
    return eng::ui::findByName(
        _widget.get(), name,
        [](const eng::Node& node) {
            return node.getChildren() | std::views::transform([](const auto& child) { return child.get(); });
        },
        [](const eng::Node& node) -> std::string_view { return node.getName(); });
}

}  // namespace morvix
