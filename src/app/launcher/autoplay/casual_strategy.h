// The casual player: a plainly weaker reference than the strong one, playing as someone new to the game would.
#pragma once

#include "app/launcher/autoplay/playing_strategy.h"

// Plays by these rules in this order:
// - answer what waits for a touch and follow tutorial steps as the strong player does (a step that asks for an
//   item or a build gets it);
// - walk the hero away only when an enemy is within kDangerSteps road steps, to the reachable road cell farthest
//   from every enemy;
// - build the cheapest affordable tower of the bar on the free place of its kind nearest the hero, whatever road
//   it covers; a place where a drop built nothing is not tried again.
// Nothing else: no items, no bomb, no bonus cards, no luck goods or water boxes, no visits to switches, springs or
// boxes.
class CasualStrategy : public PlayingStrategy {
public:
    static constexpr int kDangerSteps = 2;

    Intent decide(const BattleView& view) override;

private:
    Intent build(const BattleView& view);
};
