// A headless play script: one command a line ("tap 960 540", "wait 1.5", "expect-scene menu"), '#' starts
// a comment. Parsing checks every line before anything runs, so a typo fails the run at once.
#pragma once

#include <array>
#include <istream>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace eng {

// A command the game adds to the language (the engine knows nothing of what it does): its word, how many whole
// numbers follow it, the usage printed when a line gets it wrong, and the range every one of its numbers must lie
// in (by default that of an int, so that the game may take them as one).
struct ScriptExtension {
    std::string name;
    int numbers = 0;
    std::string usage;
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
};

struct ScriptCommand {
    enum class Kind { Wait, Frames, Tap, Press, Move, Release, Drag, Key, Shot, Dump, Scene, ExpectScene, Quit, Extra };

    Kind kind;
    int line;
    // Numbers in the order written (seconds, frames, coordinates).
    std::array<double, 5> numbers{};
    // The file of a shot, the scene name of expect-scene, "back" or "home" for key, the word of an extension.
    std::string text;
};

struct ScriptError {
    int line;
    std::string message;
    // "script:LINE: message", as printed.
    std::string describe() const;
};

using ParsedScript = std::variant<std::vector<ScriptCommand>, ScriptError>;

ParsedScript parsePlayScript(std::istream& in, const std::vector<ScriptExtension>& extensions = {});
ParsedScript parsePlayScript(const std::string& text, const std::vector<ScriptExtension>& extensions = {});

}  // namespace eng
