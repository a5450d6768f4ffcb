// The forge's manifest (tools/asset_forge/manifest.json) read and expanded: templates filled in, "each"
// lists multiplied out and numbered frame sequences ("fx_baozha_%d.png" with "frames": 8) turned into pictures.
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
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
    // The build language whose words the picture carries ("zh", "en"); empty for a picture without words.
    std::string language;

    // Where the picture goes under the output folder: "image/x.png", or "image/<language>/x.png".
    std::string path() const;
};

struct Manifest {
    // The build languages, each the name of the folder its worded pictures go to ("zh", "en").
    std::vector<std::string> languages;
    std::vector<ImageItem> images;
    // Shapes left out of Twemoji pictures, by code: fill colours of the squares some figures stand on.
    std::map<std::string, std::vector<std::string>> emojiCutouts;
    std::vector<nlohmann::json> sheets, skeletons, fonts, particles, sounds, music, copies, texts;

    // Every file the forge writes, relative to the output folder ("image/black.png", "audio/sound_btn.mp3").
    std::vector<std::string> outputFiles() const;
    // The sheet frame names, for the coverage check.
    std::vector<std::string> sheetFrames() const;
    // The languages a sheet is packed for: one sheet per language when a frame carries words, else {""}.
    std::vector<std::string> sheetLanguages(const nlohmann::json& sheet) const;
    // The worded pictures by name, each with the languages it is drawn in.
    std::vector<std::pair<std::string, std::vector<std::string>>> wordedPictures() const;
};

// "image/", or "image/<language>/" for the pictures of one build language.
std::string imageFolder(const std::string& language);

// Throws with the manifest path and the item at fault.
Manifest loadManifest(const std::filesystem::path& path);

// Names of the images a sheet takes: its "frames" entries, each a name or a pattern with '*'.
std::vector<std::string> sheetMembers(const nlohmann::json& sheet, const std::vector<ImageItem>& images);

}  // namespace forge
