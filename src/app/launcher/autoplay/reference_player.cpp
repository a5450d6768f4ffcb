/*
 * Takes one level from the boot screens to its result by alternating looks and touches. It waits
 * until a level can be entered, sends the level command, then repeats observe, decide, act and a
 * short run of frames. Touches and waits leave their exit code in _code, and a non-zero one, or an
 * ended director, breaks off the loops. The view is refilled at each look, so the strategy and the
 * result both work from its latest contents.
 */
#include "app/launcher/autoplay/reference_player.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "app/game/center/player_interaction_center.h"
#include "app/game/center/task_center.h"
#include "app/launcher/autoplay/autoplay_strategy.h"
#include "engine/core/director.h"
#include "engine/driver/script_runner.h"
#include "engine/platform/quit_signals.h"
#include "engine/scene/scene.h"

namespace {

constexpr double kStep = 1.0 / 60.0;
// The boot screens reach the title well within this; a level loads within the second.
constexpr double kBootSeconds = 60.0;
constexpr double kLoadSeconds = 20.0;
constexpr int kNotWon = 1;
// Seconds of frames per second of the limit: room for the pauses of drags, choices and lessons.
constexpr double kPausedShare = 2.0;

// A level is entered from the opening or a screen after it (a battle running is left first), as a player can.
bool levelCanBeEntered(const eng::Director& director) {
    const eng::Scene* scene = director.getRunningScene();
    if (scene == nullptr) return false;
    const std::string& name = scene->getName();
    return name == "opening_scene" || name == "start_scene" || name == "tollgate_scene" || name == "game_scene";
}

// Gives the observer's check the signature that runFramesUntil takes.
bool battleRuns(const eng::Director&) {
    return BattleObserver::battleRuns();
}

}  // namespace

std::string AutoplayResult::line() const {
    char text[128];
    std::snprintf(text, sizeof text, "autoplay level=%d result=%s stars=%d time=%.1f hp=%d towers=%d", level,
                  won ? "won" : "lost", stars, time, hp, towers);
    return text;
}

ReferencePlayer::ReferencePlayer(eng::Director& director, InputIssuer& finger, const AutoplaySettings& settings)
    : _director(director), _finger(finger), _settings(settings), _strategy(AutoplayStrategy::create(settings.style)) {}

// Defined here because the header only forward-declares AutoplayStrategy, and the unique_ptr needs
// the complete type to delete it.
ReferencePlayer::~ReferencePlayer() = default;

bool ReferencePlayer::stopped() const {
    return _code != 0 || _director.isEnded();
}

// Tests the condition before each batch of frames and once more after the last, so one met in the
// final batch still counts. Returns false on a stop as well as on a time-out, so callers ask
// stopped() before reporting a time-out.
bool ReferencePlayer::runFramesUntil(double seconds, bool (*done)(const eng::Director&)) {
    for (double waited = 0.0; waited < seconds && !stopped(); waited += kDecisionFrames * kStep) {
        if (done(_director)) return true;
        _code = _finger.frames(kDecisionFrames);
    }
    return !stopped() && done(_director);
}

AutoplayResult ReferencePlayer::play(std::ostream& err) {
    AutoplayResult result{.level = _settings.level};
    if (!runFramesUntil(kBootSeconds, levelCanBeEntered)) {
        if (!stopped()) err << "autoplay: the game never reached a screen a level is entered from\n";
        return result;
    }
    _code = _finger.command("level", _settings.level);
    if (!runFramesUntil(kLoadSeconds, battleRuns)) {
        if (!stopped()) err << "autoplay: level " << _settings.level << " did not start\n";
        return result;
    }
    // A battle held paused (a step the player cannot end) keeps its clock still: the frames have a limit too.
    const double frameLimit = kPausedShare * _settings.limit;
    for (double played = 0.0; !stopped() && BattleObserver::battleRuns(); played += kDecisionFrames * kStep) {
        _observer.observe(_view);
        // Set after the look and before the decision, because the strategy times tutorial steps
        // and its pauses after them by this value.
        _view.played = played;
        // Needs the fresh view, and must come before the next intent can replace _buildAt.
        countBuild();
        // With the default limit of 1200 battle seconds, played may reach 2400. Running into
        // either limit leaves the outcome at running, which is reported as not won.
        if (_view.outcome != BattleView::Outcome::running || _view.time >= _settings.limit || played >= frameLimit) {
            break;
        }
        const Intent intent = _strategy->decide(_view);
        act(intent);
        if (intent.kind == Intent::Kind::buildTower) _buildAt = intent.cell;
        if (!stopped()) _code = _finger.frames(kDecisionFrames);
    }
    // Copied before awaitResultScreen refills the view, and before the early return, so an
    // undecided battle still reports its figures.
    result.time = _view.time;
    result.hp = _view.heroHp;
    result.towers = _towersBuilt;
    if (_view.outcome == BattleView::Outcome::running || stopped()) return result;
    result.won = _view.outcome == BattleView::Outcome::won;
    // Without a task center a win keeps 0 stars.
    if (result.won && g_taskCenter != nullptr) result.stars = g_taskCenter->starsNow();
    result.recorded = awaitResultScreen();
    if (!result.recorded && !stopped()) {
        err << "autoplay: level " << _settings.level << " was decided but its end-of-level screen never showed\n";
    }
    return result;
}

// A place still in either free list means the drop built nothing. If the last move aimed at cell
// 37, the count rises only once 37 is gone from both lists. Clearing _buildAt makes each move
// count at most once; 0 can mean none because cells are numbered from 1.
void ReferencePlayer::countBuild() {
    if (_buildAt == 0) return;
    const auto taken = [this](const std::vector<int>& free) {
        return std::find(free.begin(), free.end(), _buildAt) == free.end();
    };
    if (taken(_view.freeTowerPlaces) && taken(_view.freeSpecialPlaces)) ++_towersBuilt;
    _buildAt = 0;
}

bool ReferencePlayer::awaitResultScreen() {
    for (double waited = 0.0; waited < kResultSeconds && !stopped() && BattleObserver::battleRuns();
         waited += kDecisionFrames * kStep) {
        _observer.observe(_view);
        if (_view.resultShown) return true;
        // A waiting player takes no offer: the result stays what the battle gave.
        if (_view.questionClose) _code = _finger.tap(*_view.questionClose);
        // The tap above may have set a non-zero code, which another run would overwrite.
        if (!stopped()) _code = _finger.frames(kDecisionFrames);
    }
    return false;
}

void ReferencePlayer::act(const Intent& intent) {
    // A bar's drag is dropped below the finger: the ghost the player aims with floats above it.
    const eng::Vec2 aim{0.0f, PlayerInteractionCenter::kTouchOffsetY};
    switch (intent.kind) {
        case Intent::Kind::none:
            return;
        case Intent::Kind::tap:
            _code = _finger.tap(intent.point);
            return;
        // A walk is a plain tap on the target cell.
        case Intent::Kind::walkTo:
            _code = _finger.tap(_observer.cellOnScreen(intent.cell));
            return;
        case Intent::Kind::buildTower:
        case Intent::Kind::dropItem: {
            const eng::Vec2 slot = intent.kind == Intent::Kind::buildTower ? _observer.towerSlotOnScreen(intent.slot)
                                                                           : _observer.itemSlotOnScreen(intent.slot);
            _code = _finger.drag(slot, _observer.cellOnScreen(intent.cell) - aim, kDragSeconds);
            return;
        }
    }
}

int runAutoplay(const AutoplaySettings& settings, eng::Director& director, const eng::DriverOptions& driver,
                std::ostream& out, std::ostream& err) {
    eng::ScriptRunner runner(director, out, err, driver);
    InputIssuer finger(runner);
    ReferencePlayer player(director, finger, settings);
    const AutoplayResult result = player.play(err);
    // The result line is printed only when neither the runner nor a signal stopped the game;
    // otherwise their exit code is returned alone.
    if (player.code() != 0) return player.code();
    if (eng::quitSignal() != 0) return eng::quitSignalExitCode();
    out << result.line() << std::endl;
    // A win whose end-of-level screen never showed prints "won" but still exits with 1.
    return result.won && result.recorded ? 0 : kNotWon;
}
