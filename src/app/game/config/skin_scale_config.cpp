/*
 * Builds keys from a species and a level, and looks up the scale addition such a key stands for.
 */
#include "app/game/config/skin_scale_config.h"

#include <array>

#include "app/game/config/campaign.h"

// Level 7 gives look 2, so "shayu" becomes "shayu_2".
std::string SkinScale::key(std::string_view species, int level) {
    return std::string(species) + "_" + std::to_string(enemyLookOf(level));
}

std::optional<double> SkinScale::find(std::string_view key) {
    struct Row {
        std::string_view species;
        std::array<double, kEnemyLooks> add;
    };
    static constexpr Row kRows[] = {
        {"shayu", {0.1, 0.15, 0.18, 0.2, 0.22}},
        {"jijuxie", {0, 0.05, 0.1, 0.15, 0.2}},
        {"zhangyu", {0, 0.03, 0.06, 0.08, 0.17}},
    };
    // Splits at the last underscore, so a species name may contain others. Exactly one character
    // must follow: "shayu_2" gives rank 2 and 0.15, while "shayu_12" gives nothing.
    const auto underscore = key.rfind('_');
    if (underscore == std::string_view::npos || underscore + 2 != key.size()) return std::nullopt;
    const int rank = key.back() - '0';
    if (rank < 1 || rank > kEnemyLooks) return std::nullopt;
    const std::string_view species = key.substr(0, underscore);
    for (const Row& row : kRows) {
        if (row.species == species) return row.add[static_cast<std::size_t>(rank - 1)];
    }
    return std::nullopt;
}
