/*
 * Turns parsed script commands into touches, keys and fixed-step frames on the director, one after
 * another on the calling thread. runPlayScript parses the whole script first and starts a
 * ScriptRunner only when that succeeded. Frames go through runFixedSteps, which may stop early, so
 * the run loop looks at the quit signal and the director's end before it takes up the next
 * command. The outcome comes back as an exit code.
 */
#include "engine/driver/script_runner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/director.h"
#include "engine/driver/scene_dump.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/quit_signals.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace eng {

namespace {

// The script plays a single finger.
constexpr int SCRIPT_TOUCH_ID = 0;

// Rounds up, so a wait shorter than a step still takes a frame: 0.01 s at 1/60 s is 0.6, which
// gives 1. Zero or negative seconds give 0; the clamp comes before the cast because a negative
// double has no defined value as an unsigned integer.
std::uint64_t framesFor(double seconds, float step) {
    // The tolerance keeps "wait 0.5" at exactly 30 frames of 1/60 s despite rounding.
    return static_cast<std::uint64_t>(std::max(0.0, std::ceil(seconds / step - 1e-6)));
}

// An empty name stands for no running scene, so the scene command then prints an empty line.
std::string runningSceneName(const Director& director) {
    const Scene* scene = director.getRunningScene();
    return scene == nullptr ? std::string{} : scene->getName();
}

}  // namespace

ScriptRunner::ScriptRunner(Director& director, std::ostream& out, std::ostream& err, DriverOptions options)
    : _director(director), _out(out), _err(err), _options(std::move(options)) {}

void ScriptRunner::frames(std::uint64_t count) {
    runFixedSteps(_director, count, _options.step);
}

void ScriptRunner::touch(EventDispatcher::TouchPhase phase, double x, double y) {
    _director.handleTouch(phase, SCRIPT_TOUCH_ID, {static_cast<float>(x), static_cast<float>(y)});
}

// The numbers are start x, start y, end x, end y and seconds. A drag from (0,0) to (90,0) over
// 0.05 s at 1/60 s takes 3 steps and moves to x = 30, 60 and 90, with one frame after each move.
void ScriptRunner::drag(const ScriptCommand& c) {
    using Phase = EventDispatcher::TouchPhase;
    const auto& n = c.numbers;
    touch(Phase::Began, n[0], n[1]);
    // At least one step, so that a drag of zero seconds still sends a move to the end point before
    // the finger lifts.
    const std::uint64_t steps = std::max<std::uint64_t>(1, framesFor(n[4], _options.step));
    for (std::uint64_t i = 1; i <= steps && !_director.isEnded(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(steps);
        touch(Phase::Moved, n[0] + (n[2] - n[0]) * t, n[1] + (n[3] - n[1]) * t);
        frames(1);
    }
    // Sent even when the loop broke off early, so the touch that began above is also ended.
    touch(Phase::Ended, n[2], n[3]);
}

void ScriptRunner::shot(const std::string& path) {
    bool saved = false;
    // A shot function in the options takes precedence; the renderer is asked only without one.
    if (_options.shot) {
        saved = _options.shot(path);
    } else if (Renderer* renderer = _director.getRenderer(); renderer != nullptr && renderer->canCapture()) {
        saved = renderer->capture(path);
    } else {
        _err << "shot: no renderer\n";
        return;
    }
    if (saved) {
        _out << "shot: " << path << '\n';
    } else {
        _err << "shot: could not write " << path << '\n';
    }
}

int ScriptRunner::run(const std::vector<ScriptCommand>& commands) {
    using Kind = ScriptCommand::Kind;
    using Phase = EventDispatcher::TouchPhase;
    for (const ScriptCommand& c : commands) {
        // Looked at before the director's end, so that a signal's exit code wins when both hold.
        if (quitSignal() != 0) {
            return quitSignalExitCode();
        }
        if (_director.isEnded()) {
            break;
        }
        const auto& n = c.numbers;
        switch (c.kind) {
            case Kind::Wait:
                frames(framesFor(n[0], _options.step));
                break;
            case Kind::Frames:
                frames(static_cast<std::uint64_t>(n[0]));
                break;
            case Kind::Tap:
                // Both phases go in before the frame runs, so no frame passes with the finger
                // down. Press, in contrast, leaves it down until a later release.
                touch(Phase::Began, n[0], n[1]);
                touch(Phase::Ended, n[0], n[1]);
                frames(1);
                break;
            case Kind::Press:
                touch(Phase::Began, n[0], n[1]);
                frames(1);
                break;
            case Kind::Move:
                touch(Phase::Moved, n[0], n[1]);
                frames(1);
                break;
            case Kind::Release:
                touch(Phase::Ended, n[0], n[1]);
                frames(1);
                break;
            case Kind::Drag:
                drag(c);
                // The last move already had its frame inside drag; this one is for the release.
                frames(1);
                break;
            case Kind::Key: {
                // Any text but "back" becomes Home, so a wrong word has to be turned away before
                // it gets here.
                const KeyCode key = c.text == "back" ? KeyCode::Back : KeyCode::Home;
                _director.handleKey(key, true);
                _director.handleKey(key, false);
                frames(1);
                break;
            }
            case Kind::Shot:
                shot(c.text);
                break;
            case Kind::Dump:
                if (const Scene* scene = _director.getRunningScene()) {
                    dumpNodeTree(*scene, _out);
                }
                break;
            case Kind::Scene:
                // Flushed: whoever reads the run through a pipe acts on the line while the script goes on.
                _out << runningSceneName(_director) << std::endl;
                break;
            case Kind::ExpectScene:
                if (const std::string running = runningSceneName(_director); running != c.text) {
                    _err << ScriptError{c.line, "expected scene \"" + c.text + "\" but \"" + running + "\" runs"}
                                .describe()
                         << '\n';
                    return EXIT_EXPECT_FAILED;
                }
                break;
            case Kind::Quit:
                return EXIT_OK;
            case Kind::Extra:
                if (_options.runExtension) {
                    _options.runExtension(c, _out);
                }
                break;
        }
    }
    _out.flush();
    // Catches a signal that came during the last command, after which the loop does not look
    // again.
    return quitSignal() != 0 ? quitSignalExitCode() : EXIT_OK;
}

int runPlayScript(std::istream& script, Director& director, std::ostream& out, std::ostream& err,
                  const DriverOptions& options) {
    const ParsedScript parsed = parsePlayScript(script, options.extensions);
    // A signal that came while the script was being read outranks a parse error in what was read.
    if (quitSignal() != 0) {
        return quitSignalExitCode();
    }
    if (const auto* error = std::get_if<ScriptError>(&parsed)) {
        err << error->describe() << '\n';
        return ScriptRunner::EXIT_MALFORMED;
    }
    // The error case has returned above, so the variant holds the commands here and std::get
    // cannot throw.
    return ScriptRunner(director, out, err, options).run(std::get<std::vector<ScriptCommand>>(parsed));
}

}  // namespace eng
