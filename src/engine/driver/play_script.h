// A headless play script: one command a line ("tap 960 540", "wait 1.5", "expect-scene menu"), '#' starts
// a comment. Parsing checks every line before anything runs, so a typo fails the run at once.
#pragma once

#include <array>
#include <istream>
#include <string>
#include <variant>
#include <vector>

namespace eng {

struct ScriptCommand {
    enum class Kind { Wait, Frames, Tap, Press, Move, Release, Drag, Key, Shot, Dump, Scene, ExpectScene, Quit };

    Kind kind;
    int line;
    // Numbers in the order written (seconds, frames, coordinates).
    std::array<double, 5> numbers{};
    // The file of a shot, the scene name of expect-scene, "back" or "home" for key.
    std::string text;
};

struct ScriptError {
    int line;
    std::string message;
    // "script:LINE: message", as printed.
    std::string describe() const;
};

using ParsedScript = std::variant<std::vector<ScriptCommand>, ScriptError>;

ParsedScript parsePlayScript(std::istream& in);
ParsedScript parsePlayScript(const std::string& text);

}  // namespace eng
