/*
 * Looks a style's name up in a small table.
 */
#include "app/launcher/autoplay/autoplay_style.h"

#include <array>
#include <utility>

std::optional<AutoplayStyle> autoplayStyleNamed(std::string_view name) {
    // Words match exactly, so "Strong" finds nothing. A new style needs a row here, and a larger
    // array size, before it can be chosen by name.
    constexpr std::array<std::pair<std::string_view, AutoplayStyle>, 4> kNames{{{"strong", AutoplayStyle::strong},
                                                                                {"casual", AutoplayStyle::casual},
                                                                                {"builder", AutoplayStyle::builder},
                                                                                {"idle", AutoplayStyle::idle}}};
    for (const auto& [word, style] : kNames) {
        if (word == name) return style;
    }
    return std::nullopt;
}
