// How much each enemy species and rank adds to its skin's scale. Levels above 5 look like the level five lower.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct SkinScale {
    // "shayu_2": the species key, an underscore and the level brought into 1 to 5.
    static std::string key(std::string_view species, int level);
    // The scale addition of a key, or nothing for a species or level the table lacks.
    static std::optional<double> find(std::string_view key);
};
