// The help and about panels' one button "guankan_btn": untouchable while their timelines play.
#pragma once

#include "morvix/widget.h"

namespace watch_button {

inline constexpr const char* kName = "guankan_btn";

void setTouchable(const std::optional<morvix::widget>& root, bool touchable);

}  // namespace watch_button
