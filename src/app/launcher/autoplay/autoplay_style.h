// Which player the autoplay is: the strong reference player, the weaker casual one, the builder who never walks the
// hero, or the idle hero who only starts the battle. Chosen on the command line by its name.
#pragma once

#include <optional>
#include <string_view>

enum class AutoplayStyle { strong, casual, builder, idle };

// "strong", "casual", "builder" or "idle"; nothing for any other word.
std::optional<AutoplayStyle> autoplayStyleNamed(std::string_view name);
