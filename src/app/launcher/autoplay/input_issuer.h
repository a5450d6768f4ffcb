// The reference player's finger: taps, drags and waits, each made as a play-script command and run by the driver's
// own script runner, so the autoplay touches the game exactly as a script or a person does.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/vec2.h"
#include "engine/driver/play_script.h"
#include "engine/driver/script_runner.h"

class InputIssuer {
public:
    // The runner must outlive the issuer.
    explicit InputIssuer(eng::ScriptRunner& runner) : _runner(runner) {}

    // Each returns the runner's exit code: 0 unless the game was asked to stop.
    int tap(eng::Vec2 at);
    // Press, a step a frame for `seconds`, release.
    int drag(eng::Vec2 from, eng::Vec2 to, double seconds);
    int frames(std::uint64_t count);
    // A command the game adds to the script language (`level N`).
    int command(const char* word, double number);

private:
    int run(eng::ScriptCommand::Kind kind, std::initializer_list<double> numbers, const char* text = "");

    eng::ScriptRunner& _runner;
    std::vector<eng::ScriptCommand> _one = std::vector<eng::ScriptCommand>(1);
};
