/*
 * Switches touch on the panels' shared button, and does nothing when the layout or the button is
 * absent.
 */
#include "app/ui/tollgate_ui/watch_button.h"

#include "engine/ui/widget.h"

namespace watch_button {

void setTouchable(const std::optional<morvix::widget>& root, bool touchable) {
    if (!root) return;
    if (auto button = root->seek<eng::ui::Widget>(kName)) button->setTouchEnabled(touchable);
}

}  // namespace watch_button
