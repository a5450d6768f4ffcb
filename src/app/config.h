// The game's build settings: how verbose the console is, which screen statistics show, and how the 1920 x 1080
// design space is fitted to the window.
#pragma once

#include "engine/base/size.h"
#include "engine/core/director.h"

namespace config {

// 0 none, 1 less, 2 verbose console output.
inline constexpr int DEBUG = 2;
inline constexpr bool CC_SHOW_FPS = false;
inline constexpr bool DEBUG_MEM = false;

inline constexpr eng::Size CC_DESIGN_RESOLUTION{1920.0f, 1080.0f};
// Windows at least this much wider than tall stretch the design area over the whole screen.
inline constexpr float EXACT_FIT_MIN_ASPECT = 1.9f;

// FIXED_WIDTH, or EXACT_FIT when the window's width over its height is 1.9 or more.
eng::ResolutionPolicy fitRuleFor(const eng::Size& window);

// Gives the director the design resolution and the fit rule for its window.
void apply(eng::Director& director);

}  // namespace config
