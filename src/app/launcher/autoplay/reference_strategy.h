// The strong reference player, which plays to win, and the builder, which plays the same but never walks the hero.
#pragma once

#include <set>

#include "app/launcher/autoplay/playing_strategy.h"

// Plays to win, by these rules in this order:
// - answer what waits for a touch: the briefing's buttons (no bonus card is chosen), a facing chooser's first arrow
//   (a catapult's nearest the hero), then the start button;
// - follow a running tutorial step;
// - keep the hero out of reach: set off the stocked bomb when an enemy is adjacent, else, with an enemy within
//   kDangerSteps road steps, walk to the reachable road cell farthest from every enemy;
// - build the cheapest affordable tower of the bar (many cheap towers hold more road than a few dear ones) on the
//   free place of its kind whose range covers the most road cells near the hero (within kNearSteps), the road
//   cells in range in general breaking ties; a place where a drop built nothing is not tried again;
// - drag a stocked item onto a free trap place near the hero in the enemies' way, else onto the road between the
//   hero and the nearest enemy (not again where one was refused);
// - tap the lowest falling luck good on the screen, and water boxes within reach of the hero;
// - while safe, walk onto each switch, spring and award box once, and to the road beside each water box; once no
//   enemy has had a road to the hero for kStalemate seconds (a bridge or belt cut them off), step off and visit
//   them all again, so a switch turns the road back to the enemies left waiting.
// Between tutorial steps it builds nothing of its own, so the next step finds its coins and its place. On luck
// levels the hero cannot walk, so the player builds, drops and picks up goods only.
// The builder (made with `walks` false) follows every rule but those that walk the hero: it never flees and visits
// nothing, so it shows what the hero's walk is worth.
class ReferenceStrategy : public PlayingStrategy {
public:
    static constexpr int kDangerSteps = 4;
    static constexpr int kNearSteps = 6;
    // Seconds between two items, so one wave does not take the whole bag.
    static constexpr double kItemPause = 4.0;
    // Seconds between two taps on water boxes: one tap starts a haul that takes a while.
    static constexpr double kBoxTapPause = 5.0;
    static constexpr double kStalemate = 10.0;

    explicit ReferenceStrategy(bool walks = true) : _walks(walks) {}

    Intent decide(const BattleView& view) override;

private:
    Intent useBomb(const BattleView& view) const;
    Intent build(const BattleView& view);
    Intent dropItem(const BattleView& view);
    Intent pickUp(const BattleView& view);
    Intent visitGoal(const BattleView& view);
    // When the enemies have long been cut off: forget the visits, and step off a goal the hero stands on.
    Intent breakStalemate(const BattleView& view);
    // The number of cells whose centre lies within `range` of the place and that pass `counted`.
    template <class Pred>
    int cellsInRange(const BattleView& view, int place, float range, Pred counted) const;
    // The road cell nearest to a cell off the road.
    int roadBeside(const BattleView& view, int cell) const;

    bool _walks;
    std::set<int> _visited;
    double _lastBoxTap = -kBoxTapPause;
    // The last time an enemy had a road to the hero, or none lived.
    double _lastContact = 0.0;
};
