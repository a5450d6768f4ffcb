/*
 * Picks one action per call for an automatic player: decide() goes down a fixed chain of rules,
 * and the first intent that is not none ends the turn. The rules share the road distances from the
 * hero and from the enemies. Between calls the class remembers visited cells, the last box tap and
 * the last contact, from which visitGoal() tells when to let breakStalemate() start the round of
 * goals again.
 */
#include "app/launcher/autoplay/reference_strategy.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kScreenHeight = 1080.0f;

}  // namespace

// A rule's place in the chain is its priority: fleeing goes before building, and walking to goals
// comes last. An early intent returns before visits and contact time are updated.
Intent ReferenceStrategy::decide(const BattleView& view) {
    if (const std::optional<Intent> early = beforeOrAfterTheBattle(view)) return *early;
    look(view);
    // Each cell the hero is seen on counts as visited, so a goal crossed on the way elsewhere is
    // not sought again.
    if (view.heroCell != 0) _visited.insert(view.heroCell);
    const bool contact = std::any_of(view.enemyCells.begin(), view.enemyCells.end(),
                                     [this](int no) { return _fromHero[no] != RoadDistances::kUnreached; });
    // The stalemate clock runs only while enemies live and none has a road to the hero; an empty
    // field or a missing hero keeps resetting it.
    if (contact || view.enemyCells.empty() || view.heroCell == 0) _lastContact = _now;
    Intent intent = answerWaiting(view);
    if (intent.kind == Intent::Kind::none) intent = followStep(view);
    if (intent.kind == Intent::Kind::none) intent = useBomb(view);
    if (intent.kind == Intent::Kind::none && _walks) intent = flee(view, kDangerSteps);
    if (intent.kind == Intent::Kind::none) intent = build(view);
    if (intent.kind == Intent::Kind::none) intent = dropItem(view);
    if (intent.kind == Intent::Kind::none) intent = pickUp(view);
    if (intent.kind == Intent::Kind::none && _walks) intent = visitGoal(view);
    return intent;
}

Intent ReferenceStrategy::useBomb(const BattleView& view) const {
    // Distance 0 is an enemy's own cell and 1 the cell next to it; kUnreached is above 1 too, so a
    // cut-off enemy does not cost a bomb.
    if (!heroWalks(view) || _fromEnemies[view.heroCell] > 1 || !view.bombButton) return {};
    return tapAt(*view.bombButton);
}

Intent ReferenceStrategy::build(const BattleView& view) {
    if (!mayBuild(view)) return {};
    const BattleView::TowerOffer* chosen = cheapestAffordable(view);
    if (chosen == nullptr) return {};
    int best = 0;
    long bestScore = -1;
    for (const int place : placesOf(view, *chosen)) {
        if (refusedPlace(place)) continue;
        const int road = cellsInRange(view, place, chosen->range, [](int) { return true; });
        const int near = view.heroCell == 0 ? 0 : cellsInRange(view, place, chosen->range, [this](int no) {
            return _fromHero[no] <= kNearSteps;
        });
        // One cell near the hero outweighs any count of other road cells below 1000: 3 near and 7
        // in range give 3007, 2 near and 40 in range give 2040.
        const long score = static_cast<long>(near) * 1000 + road;
        if (score > bestScore) {
            bestScore = score;
            best = place;
        }
    }
    // The score stays -1 when no place was open and is 0 when the best place covers no road;
    // neither is worth the coins.
    if (bestScore <= 0) return {};
    return buildOn(best, *chosen);
}

Intent ReferenceStrategy::dropItem(const BattleView& view) {
    if (view.items.empty() || view.enemyCells.empty() || view.time - _lastItem < kItemPause) return {};
    // A free trap place in the enemies' way near the hero, else the road two steps from the hero (where the items
    // that ask for the road go); on a luck level beside the enemies. Nearest to the enemies first.
    int best = 0;
    // Starting at kUnreached with a strict comparison leaves out cells that no enemy can reach.
    int bestDanger = RoadDistances::kUnreached;
    const auto consider = [&](int no) {
        if (_fromEnemies[no] < bestDanger && !refusedDrop(no)) {
            bestDanger = _fromEnemies[no];
            best = no;
        }
    };
    for (const int place : view.trapPlaces) {
        if (view.heroCell == 0 || _fromHero[place] <= kNearSteps) consider(place);
    }
    for (int no = 1; best == 0 && no <= view.cellCount; ++no) {
        if (!view.road[static_cast<std::size_t>(no)]) continue;
        if (view.heroCell == 0 ? _fromEnemies[no] == 1 : _fromHero[no] == 2) consider(no);
    }
    // The item is kept until an enemy is within kNearSteps of the chosen cell: at 6 steps it is
    // dropped, at 7 it waits.
    if (best == 0 || bestDanger > kNearSteps) return {};
    return dropOn(view, best);
}

Intent ReferenceStrategy::pickUp(const BattleView& view) {
    // The lowest good on the screen: it is the next to be lost, and one still above the screen cannot be touched.
    const eng::Vec2* lowest = nullptr;
    for (const eng::Vec2& good : view.luckGoods) {
        if (good.y > 0.0f && good.y < kScreenHeight && (lowest == nullptr || good.y < lowest->y)) lowest = &good;
    }
    if (lowest != nullptr) return tapAt(*lowest);
    if (view.heroCell == 0 || view.time - _lastBoxTap < kBoxTapPause) return {};
    for (const BattleView::WaterBoxSpot& box : view.waterBoxes) {
        // A little inside the reach: the hero's body stands off its cell's centre while it walks.
        if (distance(view, box.cell, view.heroCell) <= 0.8f * view.waterBoxReach) {
            _lastBoxTap = view.time;
            return tapAt(box.screen);
        }
    }
    return {};
}

Intent ReferenceStrategy::visitGoal(const BattleView& view) {
    if (!heroWalks(view) || _walkTarget != 0) return {};
    if (_now - _lastContact > kStalemate) return breakStalemate(view);
    int best = 0;
    const auto consider = [&](int goal) {
        // A goal of 0 means roadBeside() found no road. Goals within kDangerSteps of an enemy are
        // left for a later call.
        if (goal == 0 || _visited.count(goal) != 0 || _fromHero[goal] == RoadDistances::kUnreached ||
            _fromEnemies[goal] <= kDangerSteps) {
            return;
        }
        if (best == 0 || _fromHero[goal] < _fromHero[best]) best = goal;
    };
    for (const int goal : view.walkGoals) consider(goal);
    // A water box floats off the road: the hero goes to the road beside it, from where a tap reaches it.
    for (const BattleView::WaterBoxSpot& box : view.waterBoxes) consider(roadBeside(view, box.cell));
    return best == 0 ? Intent{} : walk(best);
}

Intent ReferenceStrategy::breakStalemate(const BattleView& view) {
    // Restarting the clock gives the new round another kStalemate seconds before the visits are
    // forgotten again.
    _lastContact = _now;
    _visited.clear();
    if (std::find(view.walkGoals.begin(), view.walkGoals.end(), view.heroCell) == view.walkGoals.end()) return {};
    // A switch works again only once the hero has left it.
    for (const int next :
         {view.heroCell - 1, view.heroCell + 1, view.heroCell - view.width, view.heroCell + view.width}) {
        // The distance test also rejects false neighbours: with width 10, cell 11 follows cell 10
        // but starts the next row, so it is not one step away.
        if (next >= 1 && next <= view.cellCount && _fromHero[next] == 1) return walk(next);
    }
    return {};
}

int ReferenceStrategy::roadBeside(const BattleView& view, int cell) const {
    int best = 0;
    for (int no = 1; no <= view.cellCount; ++no) {
        if (view.road[static_cast<std::size_t>(no)] &&
            (best == 0 || distance(view, no, cell) < distance(view, best, cell))) {
            best = no;
        }
    }
    return best;
}

// Cells are numbered from 1 along the rows: with width 10, place 23 is column 2, row 2. The square
// around the place is scanned and then cut to a circle by distance().
template <class Pred>
int ReferenceStrategy::cellsInRange(const BattleView& view, int place, float range, Pred counted) const {
    const int reach = static_cast<int>(std::ceil(range / view.cellSize));
    const int column = (place - 1) % view.width;
    const int row = (place - 1) / view.width;
    int count = 0;
    for (int y = row - reach; y <= row + reach; ++y) {
        // Columns are clamped because a column past the edge would give the number of a cell in
        // another row; rows off the map give numbers outside 1 to cellCount and are skipped below.
        for (int x = std::max(0, column - reach); x <= std::min(view.width - 1, column + reach); ++x) {
            const int no = y * view.width + x + 1;
            if (no < 1 || no > view.cellCount || !view.road[static_cast<std::size_t>(no)]) continue;
            if (distance(view, place, no) <= range && counted(no)) ++count;
        }
    }
    return count;
}
