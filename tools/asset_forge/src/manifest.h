// The forge's manifest (tools/asset_forge/manifest.json) read and expanded: templates filled in, "each"
// lists multiplied out and numbered frame sequences ("fx_baozha_%d.png" with "frames": 8) turned into pictures.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "painter.h"

namespace forge {

// Button pictures come in three states: the drawing itself, and two made from it.
enum class ButtonState { Normal, Pressed, Disabled };

struct ImageItem {
    std::string name;
    int width = 0;
    int height = 0;
    std::string recipe;
    nlohmann::json params;
    Frame frame;
    bool sheetOnly = false;  // a frame of a sheet only, with no file of its own
    ButtonState state = ButtonState::Normal;
};

struct Manifest {
    std::vector<ImageItem> images;
    std::vector<nlohmann::json> sheets, skeletons, fonts, particles, sounds, music, copies, texts;

    // Every file the forge writes, relative to the output folder ("image/black.png", "audio/sound_btn.mp3").
    std::vector<std::string> outputFiles() const;
    // The sheet frame names, for the coverage check.
    std::vector<std::string> sheetFrames() const;
};

// Throws with the manifest path and the item at fault.
Manifest loadManifest(const std::filesystem::path& path);

// Names of the images a sheet takes: its "frames" entries, each a name or a pattern with '*'.
std::vector<std::string> sheetMembers(const nlohmann::json& sheet, const std::vector<ImageItem>& images);

}  // namespace forge
