/*
 * Wraps each touch, wait or word in a one-command script and passes back the exit code the runner
 * gives for it.
 */
#include "app/launcher/autoplay/input_issuer.h"

#include <algorithm>

int InputIssuer::run(eng::ScriptCommand::Kind kind, std::initializer_list<double> numbers, const char* text) {
    eng::ScriptCommand& c = _one.front();
    c.kind = kind;
    // The one command is reused, so without this a tap after a drag would still carry the drag's
    // last three numbers.
    c.numbers = {};
    std::copy(numbers.begin(), numbers.end(), c.numbers.begin());
    c.text = text;
    return _runner.run(_one);
}

int InputIssuer::tap(eng::Vec2 at) {
    return run(eng::ScriptCommand::Kind::Tap, {at.x, at.y});
}

int InputIssuer::drag(eng::Vec2 from, eng::Vec2 to, double seconds) {
    return run(eng::ScriptCommand::Kind::Drag, {from.x, from.y, to.x, to.y, seconds});
}

int InputIssuer::frames(std::uint64_t count) {
    return run(eng::ScriptCommand::Kind::Frames, {static_cast<double>(count)});
}

int InputIssuer::command(const char* word, double number) {
    return run(eng::ScriptCommand::Kind::Extra, {number}, word);
}
