/*
 * Parses a play script, one command per line, into a list of checked commands or the first error
 * with its line number. Each line is read within fixed size limits, cut at a "#", split into words
 * and matched against the SYNTAX table, then against the caller's extensions. Built-in commands
 * have their words counted and their numbers parsed before checkMeaning judges the values;
 * extensions carry their own range and are checked in parseExtension. Nothing is run here, and an
 * error anywhere means that no commands are returned at all.
 */
#include "engine/driver/play_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace eng {

namespace {

// A script is typed or written by a test: these are far above any real one, and keep an endless input (a device,
// a runaway pipe) from growing without bound.
constexpr std::size_t MAX_LINE = 4096;
// The error texts below spell the limits out in digits (4096, 1048576, 86400, 5184000, 100000), so
// a changed constant needs its message changed too.
constexpr std::size_t MAX_SCRIPT = 1 << 20;
// A day of play; frame counts and coordinates beyond that are typing errors.
constexpr double MAX_SECONDS = 86400.0;
// Sixty frames to the second: 86400 * 60 = 5184000.
constexpr double MAX_FRAMES = MAX_SECONDS * 60.0;
constexpr double MAX_COORDINATE = 100000.0;

// Describes the shape of one built-in command; the parser derives the exact word count from it and
// quotes the usage text in its errors.
struct Syntax {
    const char* name;
    ScriptCommand::Kind kind;
    int numbers;
    // Whether a word follows the numbers.
    bool text;
    const char* usage;
};

// A new command needs a row here and, if its values have limits, a case in checkMeaning. The
// numbers of a row must fit in ScriptCommand::numbers; drag uses the most, five.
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

// Splits at any run of white space, so indentation and a carriage return before the line end
// disappear. There is no quoting: "shot my pic.png" makes three words and fails the word count.
std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// The whole word must be a number: "12px" stops early and is refused, and so is "+5", as
// from_chars takes no plus sign. It does accept "inf" and "nan", which is why the result must also
// be finite. A refused word may still have changed out.
bool parseNumber(const std::string& word, double& out) {
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc{} && ptr == end && std::isfinite(out);
}

// Looks at the first count numbers only, so drag can pass 4 and keep its seconds out of the check.
// An empty string means no problem.
std::string checkCoordinates(const ScriptCommand& c, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (std::fabs(c.numbers[i]) > MAX_COORDINATE) return "coordinates must be within -100000 to 100000";
    return "";
}

// The next line into `line`, without its end; false at the end of the input or when the line is too long (then
// `tooLong` is set). `budget` is what the script may still read.
bool readLine(std::istream& in, std::string& line, std::size_t& budget, bool& tooLong) {
    line.clear();
    tooLong = false;
    for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
        // Tested before a byte is spent, so a script of exactly 1048576 bytes passes and one more
        // byte fails. Line ends and comments count as well.
        if (budget == 0) {
            tooLong = true;
            return false;
        }
        --budget;
        if (c == '\n') return true;
        // The line end is handled above, so a line of exactly 4096 characters is still accepted.
        if (line.size() == MAX_LINE) {
            tooLong = true;
            return false;
        }
        line.push_back(static_cast<char>(c));
    }
    // A last line without a line end still counts as a line; with nothing read, the input is over.
    return !line.empty();
}

// Checks what a command's numbers and word mean, beyond their count.
std::string checkMeaning(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
        case Kind::Wait:
        case Kind::Drag: {
            // The seconds are the only number of wait but the fifth of drag, after X1 Y1 X2 Y2.
            const double seconds = c.kind == Kind::Wait ? c.numbers[0] : c.numbers[4];
            if (seconds < 0.0) return "seconds must not be negative";
            if (seconds > MAX_SECONDS) return "seconds must be at most 86400";
            return c.kind == Kind::Drag ? checkCoordinates(c, 4) : "";
        }
        case Kind::Frames:
            // Numbers are held as doubles, so whole ones are recognised by their floor: 3 equals
            // its floor, while 2.5 does not.
            if (c.numbers[0] < 0.0 || c.numbers[0] != std::floor(c.numbers[0])) return "frames needs a whole number";
            return c.numbers[0] > MAX_FRAMES ? "frames must be at most 5184000" : "";
        case Kind::Tap:
        case Kind::Press:
        case Kind::Move:
        case Kind::Release:
            return checkCoordinates(c, 2);
        case Kind::Key:
            return c.text == "back" || c.text == "home" ? "" : "unknown key \"" + c.text + "\" (back or home)";
        case Kind::Shot:
            // The comparison is case-sensitive, so "a.PNG" is refused.
            return c.text.ends_with(".png") ? "" : "shot needs a .png file name";
        // The remaining kinds have no value limits; for expect-scene any single word will do.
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
    // Checked first, because the loop below writes one slot of command.numbers per word. The count
    // an extension declares must therefore fit in that array.
    if (words.size() != 1 + static_cast<std::size_t>(extension.numbers)) {
        return ScriptError{lineNumber, usage};
    }
    // Extensions share the kind Extra, and the text field carries the name that tells them apart.
    ScriptCommand command{ScriptCommand::Kind::Extra, lineNumber, {}, extension.name};
    for (std::size_t i = 1; i < words.size(); ++i) {
        double& number = command.numbers[i - 1];
        // The value decides, not the spelling: "3.0" and "1e2" pass as whole numbers, "2.5" does
        // not.
        if (!parseNumber(words[i], number) || number != std::floor(number)) {
            return ScriptError{lineNumber, "not a whole number \"" + words[i] + "\"; " + usage};
        }
        // Both bounds belong to the allowed range.
        if (number < extension.lowest || number > extension.highest) {
            return ScriptError{lineNumber, words[i] + " is not from " + std::to_string(extension.lowest) + " to " +
                                               std::to_string(extension.highest) + "; " + usage};
        }
    }
    return command;
}

}  // namespace

ParsedScript parsePlayScript(std::istream& in, const std::vector<ScriptExtension>& extensions) {
    std::vector<ScriptCommand> commands;
    int lineNumber = 0;
    std::size_t budget = MAX_SCRIPT;
    bool tooLong = false;
    std::string line;
    while (true) {
        const bool more = readLine(in, line, budget, tooLong);
        if (tooLong) {
            return ScriptError{lineNumber + 1, budget == 0 ? "the script is longer than 1048576 bytes"
                                                           : "the line is longer than 4096 characters"};
        }
        if (!more) break;
        // Counted before blank and comment lines are skipped, so that error messages match the
        // lines of the script.
        ++lineNumber;
        // A "#" starts a comment even inside a word: "shot a#1.png" is cut to "shot a" and then
        // refused for lacking ".png".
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
        // Extensions are looked up only when no built-in command matches, so one that carries a
        // built-in name is never reached.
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
        // The command word, its numbers and perhaps a word: drag needs 1 + 5 + 0 = 6 words, key
        // needs 1 + 0 + 1 = 2. Requiring exactly that many keeps the indexing below within the
        // list.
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
        // Runs last, since it relies on the numbers and the text being filled in.
        if (const std::string problem = checkMeaning(command); !problem.empty()) {
            return ScriptError{lineNumber, problem};
        }
        commands.push_back(std::move(command));
    }
    // A read error ends the loop just as the end of the input does. Without this test, a script
    // cut short by it would pass as complete.
    if (in.bad()) {
        return ScriptError{lineNumber, "could not read the script"};
    }
    // A script with nothing but blank lines and comments is valid and gives an empty list.
    return commands;
}

}  // namespace eng
