// Particle systems in the common ".plist" particle format, with their round soft texture drawn alongside.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace forge {

class EmojiLibrary;

// spec: name, texture, and any of the format's keys to override the gentle defaults.
void writeParticles(const nlohmann::json& spec, const EmojiLibrary& emoji, const std::filesystem::path& dir);

}  // namespace forge
