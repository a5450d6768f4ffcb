// How the reference player decides, from a BattleView, what its finger does next. The reference strategy plays to
// win; the idle one only passes the briefing and starts the battle, then lets the hero stand, to show which levels
// a passive player loses.
#pragma once

#include <memory>
#include <set>

#include "app/launcher/autoplay/battle_view.h"
#include "app/launcher/autoplay/road_distances.h"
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

    // The reference strategy, or the idle one.
    static std::unique_ptr<AutoplayStrategy> create(bool idle);
};

// Plays to win, by these rules in this order:
// - answer what waits for a touch: the briefing's buttons (no bonus card is chosen), a facing chooser's first arrow
//   (a catapult's nearest the hero: facing back along the enemies' road it would catch one for ever, throwing it
//   back each time it walks up again), then the start button;
// - keep the hero out of reach: with an enemy within kDangerSteps road steps, walk to the reachable road cell
//   farthest from every enemy (never through a cell next to one), or set off the stocked bomb when one is adjacent;
//   no walk of the hero crosses a whirlpool or a crusher, which swallow or hurt him;
// - build the dearest affordable tower of the bar on the free place of its kind whose range covers the most road
//   cells near the hero (within kNearSteps), the road cells in range in general breaking ties; a place where a drop
//   built nothing is not tried again;
// - drag a stocked item onto a free trap place near the hero in the enemies' way, else onto the road between the
//   hero and the nearest enemy (not again where one was refused);
// - tap the lowest falling luck good on the screen, and water boxes within reach of the hero;
// - while safe, walk onto each switch, spring and award box once, and to the road beside each water box; once no
//   enemy has had a road to the hero for kStalemate seconds (a bridge or belt cut them off), step off and visit
//   them all again, so a switch turns the road back to the enemies left waiting.
// Tutorial steps are followed: while a step runs the player builds or drops only where the step narrowed the places
// to, taps the start when the step unlocks it, and otherwise touches the map once a second, which ends a step that a
// touch ends; between steps it builds nothing of its own, so the next step finds its coins and its place. On luck
// levels the hero cannot walk, so the player builds, drops and picks up goods only.
class ReferenceStrategy : public AutoplayStrategy {
public:
    static constexpr int kDangerSteps = 3;
    static constexpr int kNearSteps = 6;
    // Seconds between two items, so one wave does not take the whole bag.
    static constexpr double kItemPause = 4.0;
    static constexpr double kWalkPatience = 8.0;
    // Seconds between two taps on water boxes: one tap starts a haul that takes a while.
    static constexpr double kBoxTapPause = 5.0;
    // Seconds after a tutorial step before the player builds again: longer than any delay between two steps.
    static constexpr double kStepGap = 1.5;
    static constexpr double kStepTouchPause = 1.0;
    static constexpr double kStalemate = 10.0;

    Intent decide(const BattleView& view) override;

private:
    Intent answerWaiting(const BattleView& view);
    static eng::Vec2 facingChoice(const BattleView& view);
    Intent followStep(const BattleView& view);
    bool placesNarrowed(const BattleView& view) const;
    Intent flee(const BattleView& view);
    Intent build(const BattleView& view);
    Intent dropItem(const BattleView& view);
    // The first stocked item onto the cell, noting the stock to see whether the drop was taken.
    Intent dropOn(const BattleView& view, int cell);
    static int stockOf(const BattleView& view);
    void noteRefusedDrop(const BattleView& view);
    Intent pickUp(const BattleView& view);
    Intent visitGoal(const BattleView& view);
    // When the enemies have long been cut off: forget the visits, and step off a goal the hero stands on.
    Intent breakStalemate(const BattleView& view);
    // The number of cells whose centre lies within `range` of the place and that pass `counted`.
    template <class Pred>
    int cellsInRange(const BattleView& view, int place, float range, Pred counted) const;
    float distance(const BattleView& view, int a, int b) const;
    // The road cell nearest to a cell off the road.
    int roadBeside(const BattleView& view, int cell) const;
    Intent walk(int cell);

    // Road steps from the hero around the devices that harm him, and, when fleeing, around cells next to an enemy.
    void measureHeroWalks(const BattleView& view, bool shunEnemies);

    RoadDistances _fromEnemies;
    RoadDistances _fromHero;
    std::set<int> _visited;
    // Places where a drop built nothing (the place stayed free): not tried again.
    std::set<int> _refusedPlaces;
    int _lastBuild = 0;
    // The same for cells where a dropped item left the bag as it was.
    std::set<int> _refusedDrops;
    int _lastDrop = 0;
    int _stockBeforeDrop = 0;
    int _walkTarget = 0;
    double _walkStarted = 0.0;
    double _now = 0.0;
    int _startTaps = 0;
    double _lastItem = -kItemPause;
    double _lastBoxTap = -kBoxTapPause;
    // The last time an enemy had a road to the hero, or none lived.
    double _lastContact = 0.0;
    int _placesSeen = 0;
    std::size_t _trapPlacesSeen = 0;
    double _lastStep = -kStepGap;
    double _lastStepTouch = -kStepTouchPause;
};

class IdleStrategy : public AutoplayStrategy {
public:
    Intent decide(const BattleView& view) override;
};
