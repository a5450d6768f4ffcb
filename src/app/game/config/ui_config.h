// Display thresholds of the menus: the level-select top-bar buttons and the level from which the briefing
// offers the bonus cards.
#pragma once

#include <array>
#include <optional>
#include <string_view>

struct UpPanelButton {
    std::string_view name;  // the button's widget name in the top bar
    int minTollgate;        // shown while the highest open level is at least this
};

// In bar order; every button shows from the start.
inline constexpr std::array<UpPanelButton, 5> UpPanelConfig{{
    {"tujian", 0},     // handbook
    {"chengjiu", 0},   // achievements
    {"shangdian", 0},  // shop
    {"zhujue", 0},     // characters
    {"baoxiang", 0},   // gold shells
}};

constexpr std::optional<int> upPanelMinTollgate(std::string_view button) {
    for (const UpPanelButton& entry : UpPanelConfig) {
        if (entry.name == button) return entry.minTollgate;
    }
    return std::nullopt;
}

inline constexpr int ShowCardBuffMinTollgate = 3;
