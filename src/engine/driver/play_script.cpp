#include "engine/driver/play_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace eng {

namespace {

struct Syntax {
    const char* name;
    ScriptCommand::Kind kind;
    int numbers;
    // Whether a word follows the numbers.
    bool text;
    const char* usage;
};

constexpr Syntax SYNTAX[] = {
    {"wait", ScriptCommand::Kind::Wait, 1, false, "wait SECONDS"},
    {"frames", ScriptCommand::Kind::Frames, 1, false, "frames N"},
    {"tap", ScriptCommand::Kind::Tap, 2, false, "tap X Y"},
    {"press", ScriptCommand::Kind::Press, 2, false, "press X Y"},
    {"move", ScriptCommand::Kind::Move, 2, false, "move X Y"},
    {"release", ScriptCommand::Kind::Release, 2, false, "release X Y"},
    {"drag", ScriptCommand::Kind::Drag, 5, false, "drag X1 Y1 X2 Y2 SECONDS"},
    {"key", ScriptCommand::Kind::Key, 0, true, "key back|home"},
    {"shot", ScriptCommand::Kind::Shot, 0, true, "shot FILE.png"},
    {"dump", ScriptCommand::Kind::Dump, 0, false, "dump"},
    {"scene", ScriptCommand::Kind::Scene, 0, false, "scene"},
    {"expect-scene", ScriptCommand::Kind::ExpectScene, 0, true, "expect-scene NAME"},
    {"quit", ScriptCommand::Kind::Quit, 0, false, "quit"},
};

std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

bool parseNumber(const std::string& word, double& out) {
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc{} && ptr == end && std::isfinite(out);
}

// Checks what a command's numbers and word mean, beyond their count.
std::string checkMeaning(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
        case Kind::Wait:
        case Kind::Drag: {
            const double seconds = c.kind == Kind::Wait ? c.numbers[0] : c.numbers[4];
            return seconds < 0.0 ? "seconds must not be negative" : "";
        }
        case Kind::Frames:
            return c.numbers[0] < 0.0 || c.numbers[0] != std::floor(c.numbers[0]) ? "frames needs a whole number" : "";
        case Kind::Key:
            return c.text == "back" || c.text == "home" ? "" : "unknown key \"" + c.text + "\" (back or home)";
        case Kind::Shot:
            return c.text.ends_with(".png") ? "" : "shot needs a .png file name";
        default:
            return "";
    }
}

}  // namespace

std::string ScriptError::describe() const {
    return "script:" + std::to_string(line) + ": " + message;
}

ParsedScript parsePlayScript(const std::string& text, const std::vector<ScriptExtension>& extensions) {
    std::istringstream in(text);
    return parsePlayScript(in, extensions);
}

namespace {

// An extension's line: its whole numbers, or what is wrong with them.
std::variant<ScriptCommand, ScriptError> parseExtension(const ScriptExtension& extension,
                                                        const std::vector<std::string>& words, int lineNumber) {
    const std::string usage = "usage: " + extension.usage;
    if (words.size() != 1 + static_cast<std::size_t>(extension.numbers)) {
        return ScriptError{lineNumber, usage};
    }
    ScriptCommand command{ScriptCommand::Kind::Extra, lineNumber, {}, extension.name};
    for (std::size_t i = 1; i < words.size(); ++i) {
        double& number = command.numbers[i - 1];
        if (!parseNumber(words[i], number) || number != std::floor(number)) {
            return ScriptError{lineNumber, "not a whole number \"" + words[i] + "\"; " + usage};
        }
    }
    return command;
}

}  // namespace

ParsedScript parsePlayScript(std::istream& in, const std::vector<ScriptExtension>& extensions) {
    std::vector<ScriptCommand> commands;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (const auto hash = line.find('#'); hash != std::string::npos) {
            line.erase(hash);
        }
        const std::vector<std::string> words = splitWords(line);
        if (words.empty()) {
            continue;
        }
        const Syntax* syntax = nullptr;
        for (const Syntax& s : SYNTAX) {
            if (words[0] == s.name) {
                syntax = &s;
            }
        }
        if (syntax == nullptr) {
            const auto extension = std::find_if(extensions.begin(), extensions.end(),
                                                [&words](const ScriptExtension& e) { return e.name == words[0]; });
            if (extension == extensions.end()) {
                return ScriptError{lineNumber, "unknown command \"" + words[0] + "\""};
            }
            auto parsed = parseExtension(*extension, words, lineNumber);
            if (const auto* error = std::get_if<ScriptError>(&parsed)) {
                return *error;
            }
            commands.push_back(std::get<ScriptCommand>(std::move(parsed)));
            continue;
        }
        const std::size_t expected = 1 + static_cast<std::size_t>(syntax->numbers) + (syntax->text ? 1 : 0);
        const std::string usage = std::string("usage: ") + syntax->usage;
        if (words.size() != expected) {
            return ScriptError{lineNumber, usage};
        }
        ScriptCommand command{syntax->kind, lineNumber, {}, {}};
        for (int i = 0; i < syntax->numbers; ++i) {
            if (!parseNumber(words[1 + static_cast<std::size_t>(i)], command.numbers[static_cast<std::size_t>(i)])) {
                return ScriptError{lineNumber,
                                   "not a number \"" + words[1 + static_cast<std::size_t>(i)] + "\"; " + usage};
            }
        }
        if (syntax->text) {
            command.text = words.back();
        }
        if (const std::string problem = checkMeaning(command); !problem.empty()) {
            return ScriptError{lineNumber, problem};
        }
        commands.push_back(std::move(command));
    }
    if (in.bad()) {
        return ScriptError{lineNumber, "could not read the script"};
    }
    return commands;
}

}  // namespace eng
