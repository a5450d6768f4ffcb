// Bitmap fonts in the AngelCode text format (".fnt" with one page picture), drawn from the game font
// with a gradient fill and an outline, for the game's number labels.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace forge {

class EmojiLibrary;

// spec: name, page, chars, size, fill [top, bottom], outline, ow.
void writeBitmapFont(const nlohmann::json& spec, const EmojiLibrary& emoji, const std::filesystem::path& dir);

}  // namespace forge
