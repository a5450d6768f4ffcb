/*
 * Turns each look at the battle into one intent by trying the rules in a fixed order and keeping
 * the first that yields something, so a build is tried only when nothing more pressing came up.
 */
#include "app/launcher/autoplay/casual_strategy.h"

#include <limits>

Intent CasualStrategy::decide(const BattleView& view) {
    if (const std::optional<Intent> early = beforeOrAfterTheBattle(view)) return *early;
    look(view);
    Intent intent = answerWaiting(view);
    if (intent.kind == Intent::Kind::none) intent = followStep(view);
    if (intent.kind == Intent::Kind::none) intent = flee(view, kDangerSteps);
    if (intent.kind == Intent::Kind::none) intent = build(view);
    return intent;
}

Intent CasualStrategy::build(const BattleView& view) {
    if (!mayBuild(view)) return {};
    const BattleView::TowerOffer* chosen = cheapestAffordable(view);
    if (chosen == nullptr) return {};
    int best = 0;
    float nearest = std::numeric_limits<float>::max();
    for (const int place : placesOf(view, *chosen)) {
        if (refusedPlace(place)) continue;
        // With no living hero each place measures 0, and the strict comparison then keeps the
        // first one not refused.
        const float away = view.heroCell == 0 ? 0.0f : distance(view, place, view.heroCell);
        if (away < nearest) {
            nearest = away;
            best = place;
        }
    }
    return best == 0 ? Intent{} : buildOn(best, *chosen);
}
