// Plays a parsed script against the director at a fixed step: injects touches and keys, runs frames and
// prints what the script asks for. Each input command is followed by one frame, so what it starts (a scene
// switch) is in place by the next line. The same call serves --headless runs and in-process tests.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/event_dispatcher.h"
#include "engine/driver/play_script.h"

namespace eng {

class Director;

struct DriverOptions {
    float step = 1.0f / 60.0f;
    // Saves a screenshot of the running scene; without it the director's renderer is asked, if it can capture.
    std::function<bool(const std::string& pngPath)> shot;
    // Commands the game adds, and what runs one (its numbers in the order written, output to `out`): it gives
    // what kept the command from doing its work, empty when it did.
    std::vector<ScriptExtension> extensions;
    std::function<std::string(const ScriptCommand& command, std::ostream& out)> runExtension;
};

class ScriptRunner {
public:
    static constexpr int EXIT_OK = 0;
    static constexpr int EXIT_MALFORMED = 2;
    static constexpr int EXIT_EXPECT_FAILED = 3;
    // A command that could not do its work: a shot not written, a game command refused where it ran.
    static constexpr int EXIT_COMMAND_FAILED = 4;

    // Output the script asks for goes to `out`, failures to `err`. Both must outlive the runner.
    ScriptRunner(Director& director, std::ostream& out, std::ostream& err, DriverOptions options = {});

    // Runs until the script ends, `quit`, a failed expectation or command, or the game ending; returns the exit
    // code.
    int run(const std::vector<ScriptCommand>& commands);

private:
    void touch(EventDispatcher::TouchPhase phase, double x, double y);
    void frames(std::uint64_t count);
    void drag(const ScriptCommand& command);
    // What kept the shot from being written; empty when it was.
    std::string shot(const std::string& path);
    int fail(const ScriptCommand& command, const std::string& problem, int code);

    Director& _director;
    std::ostream& _out;
    std::ostream& _err;
    DriverOptions _options;
};

// Parses and runs a script; a malformed one prints its first error and returns EXIT_MALFORMED untouched.
int runPlayScript(std::istream& script, Director& director, std::ostream& out, std::ostream& err,
                  const DriverOptions& options = {});

}  // namespace eng
