// The reference player: enters a level from whatever scene runs, then every few frames looks at the battle, lets its
// strategy decide and makes the move as touches through the driver, until the battle is decided or runs too long;
// a decided battle it then waits out, turning down the revival, until the end-of-level screen has written the result.
// Test tooling: `fizzlemoor --headless --autoplay LEVEL` prints one line and exits 0 on a win.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "app/launcher/autoplay/autoplay_style.h"
#include "app/launcher/autoplay/battle_observer.h"
#include "app/launcher/autoplay/battle_view.h"
#include "app/launcher/autoplay/input_issuer.h"

namespace eng {
class Director;
struct DriverOptions;
}  // namespace eng
class AutoplayStrategy;
struct Intent;

struct AutoplaySettings {
    int level = 0;
    AutoplayStyle style = AutoplayStyle::strong;
    // Battle seconds after which an undecided battle counts as lost.
    double limit = 1200.0;
};

struct AutoplayResult {
    int level = 0;
    bool won = false;
    int stars = 0;
    double time = 0.0;
    int hp = 0;      // the hero's hit points left
    int towers = 0;  // towers the player built
    // A decided battle reached its end-of-level screen, which writes the result.
    bool recorded = false;
    // "autoplay level=N result=won|lost stars=S time=T hp=H towers=K", T in battle seconds with one decimal.
    std::string line() const;
};

class ReferencePlayer {
public:
    // Frames between two looks at the battle: a tenth of a second, quicker than any enemy crosses a cell.
    static constexpr int kDecisionFrames = 6;
    // Seconds a drag from a bar takes.
    static constexpr double kDragSeconds = 0.25;
    // Seconds of frames a decided battle takes at most to show its end-of-level screen: it waits one second, and a
    // loss asks about the revival first.
    static constexpr double kResultSeconds = 10.0;

    // The issuer's runner and the director must outlive the player.
    ReferencePlayer(eng::Director& director, InputIssuer& finger, const AutoplaySettings& settings);
    ~ReferencePlayer();

    // Plays the level; a stop asked of the game (a signal) leaves `code` non-zero.
    AutoplayResult play(std::ostream& err);
    int code() const { return _code; }

private:
    bool runFramesUntil(double seconds, bool (*done)(const eng::Director&));
    void act(const Intent& intent);
    // Counts the build of the last move once the place it aimed at is taken.
    void countBuild();
    // Frames until the end-of-level screen shows, turning down any question on the way; false when it never does.
    bool awaitResultScreen();
    bool stopped() const;

    eng::Director& _director;
    InputIssuer& _finger;
    AutoplaySettings _settings;
    std::unique_ptr<AutoplayStrategy> _strategy;
    BattleObserver _observer;
    BattleView _view;
    int _buildAt = 0;
    int _towersBuilt = 0;
    int _code = 0;
};

// The launcher's entry: plays settings.level with the driver's options, prints the result line to `out` and returns
// the exit code (0 on a win, 1 otherwise, the signal's code when stopped).
int runAutoplay(const AutoplaySettings& settings, eng::Director& director, const eng::DriverOptions& driver,
                std::ostream& out, std::ostream& err);
