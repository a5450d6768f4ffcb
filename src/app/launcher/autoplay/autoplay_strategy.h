// How the autoplay decides, from a BattleView, what its finger does next. Each player is a strategy: the strong
// reference player plays to win, the casual one plays as a player new to the game would, the builder builds well
// but never walks the hero, and the idle one only passes the briefing and starts the battle, then lets the hero
// stand, to show which levels a passive player loses.
#pragma once

#include <memory>
#include <optional>

#include "app/launcher/autoplay/autoplay_style.h"
#include "app/launcher/autoplay/battle_view.h"
#include "engine/base/vec2.h"

// One move in the game's terms; the player turns it into touches.
struct Intent {
    enum class Kind { none, tap, walkTo, buildTower, dropItem };
    Kind kind = Kind::none;
    eng::Vec2 point{};  // tap: a screen point
    int cell = 0;       // walkTo, buildTower, dropItem: the target cell
    int slot = 0;       // buildTower, dropItem: the bar slot
};

class AutoplayStrategy {
public:
    virtual ~AutoplayStrategy() = default;
    virtual Intent decide(const BattleView& view) = 0;

    static std::unique_ptr<AutoplayStrategy> create(AutoplayStyle style);

protected:
    static Intent tapAt(eng::Vec2 point) { return {.kind = Intent::Kind::tap, .point = point}; }
    // Nothing once the battle is decided, and while the briefing is open only its button (it takes every touch);
    // no answer while the battle runs.
    static std::optional<Intent> beforeOrAfterTheBattle(const BattleView& view);
};

class IdleStrategy : public AutoplayStrategy {
public:
    Intent decide(const BattleView& view) override;
};
