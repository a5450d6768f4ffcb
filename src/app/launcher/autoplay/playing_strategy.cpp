#include "app/launcher/autoplay/playing_strategy.h"

#include <algorithm>
#include <cmath>
#include <limits>

void PlayingStrategy::look(const BattleView& view) {
    _fromEnemies.measure(view, view.enemyCells);
    if (view.heroCell != 0) measureHeroWalks(view, false);
    _now = view.time;
    // A walk the hero cannot finish (a road closed on the way) is given up after a while.
    if (view.heroCell == _walkTarget || _now - _walkStarted > kWalkPatience) _walkTarget = 0;
    _placesSeen = std::max(_placesSeen, view.towerPlaceCount);
    _trapPlacesSeen = std::max(_trapPlacesSeen, view.trapPlaces.size());
    if (view.tutorialStep) _lastStep = view.played;
    if (_lastDrop != 0 && stockOf(view) == _stockBeforeDrop) _refusedDrops.insert(_lastDrop);
    _lastDrop = 0;
}

Intent PlayingStrategy::answerWaiting(const BattleView& view) {
    if (!view.facingArrows.empty()) {
        if (!view.facingCatapult) return tapAt(view.facingArrows.front());
        const auto fromHero = [&view](eng::Vec2 arrow) {
            return std::hypot(arrow.x - view.heroOnScreen.x, arrow.y - view.heroOnScreen.y);
        };
        return tapAt(*std::min_element(view.facingArrows.begin(), view.facingArrows.end(),
                                       [&](eng::Vec2 a, eng::Vec2 b) { return fromHero(a) < fromHero(b); }));
    }
    if (!view.startButton) {
        _startTaps = 0;
        return {};
    }
    // A start that keeps being refused is held by a tutorial step, which the next touch of the map ends.
    if (++_startTaps > 3 && view.heroCell != 0) {
        _startTaps = 0;
        return walk(view.heroCell);
    }
    return tapAt(*view.startButton);
}

Intent PlayingStrategy::followStep(const BattleView& view) {
    // A step that narrowed the tower places asks for a build there (the build rule finds them); one that narrowed
    // the trap places asks for the first item there, enemies or not. Any other step ends on its time-out or on a
    // touch of the map, which a tap on the hero's own cell gives without moving it.
    if (!view.tutorialStep) {
        _stepTouched = false;
        _stepGoals.clear();
        return {};
    }
    if (view.trapPlaces.size() < _trapPlacesSeen && !view.items.empty()) {
        for (const int place : view.trapPlaces) {
            if (!refusedDrop(place)) return dropOn(view, place);
        }
    }
    if (placesNarrowed(view) || view.heroCell == 0) return {};
    if (view.played - _lastStepTouch < kStepTouchPause) return {};
    _lastStepTouch = view.played;
    // A step that a touch did not end points at a device to run onto (a spring, a switch): the nearest one the
    // hero has not yet run to for this step.
    if (_stepTouched && heroWalks(view)) {
        int goal = 0;
        for (const int no : view.walkGoals) {
            if (no == view.heroCell || _stepGoals.count(no) != 0 || _fromHero[no] == RoadDistances::kUnreached)
                continue;
            if (goal == 0 || _fromHero[no] < _fromHero[goal]) goal = no;
        }
        if (goal != 0) {
            _stepGoals.insert(goal);
            return walk(goal);
        }
    }
    _stepTouched = true;
    return walk(view.heroCell);
}

Intent PlayingStrategy::flee(const BattleView& view, int dangerSteps) {
    if (!heroWalks(view) || _fromEnemies[view.heroCell] > dangerSteps) return {};
    RoadDistances& reachable = _fromHero;
    measureHeroWalks(view, true);
    int best = 0;
    int bestScore = std::numeric_limits<int>::min();
    for (int no = 1; no <= view.cellCount; ++no) {
        if (reachable[no] == RoadDistances::kUnreached) continue;
        // Far from every enemy first, a short walk second; beyond twelve steps away more distance buys nothing.
        const int score = std::min(_fromEnemies[no], 12) * 100 - reachable[no];
        if (score > bestScore) {
            bestScore = score;
            best = no;
        }
    }
    // A walk under way to a cell that is still safe and reachable goes on: changing course each look would leave
    // the hero dithering between two refuges.
    const bool keepCourse = _walkTarget != 0 && reachable[_walkTarget] != RoadDistances::kUnreached &&
                            _fromEnemies[_walkTarget] > dangerSteps;
    // Measured again without the restriction for the rules that follow.
    measureHeroWalks(view, false);
    if (keepCourse || best == 0 || best == view.heroCell || best == _walkTarget) return {};
    return walk(best);
}

void PlayingStrategy::measureHeroWalks(const BattleView& view, bool shunEnemies) {
    _fromHero.measure(view, std::span<const int>(&view.heroCell, 1), [&](int no) {
        return (shunEnemies && _fromEnemies[no] <= 1) ||
               std::find(view.hazards.begin(), view.hazards.end(), no) != view.hazards.end();
    });
}

bool PlayingStrategy::mayBuild(const BattleView& view) {
    // Between a lesson's steps the next may be due any moment and want its own place: no build of one's own then.
    if (view.tutorialStep ? !placesNarrowed(view) : view.played - _lastStep < kStepGap) return false;
    const auto isFree = [&view](int place) {
        return std::find(view.freeTowerPlaces.begin(), view.freeTowerPlaces.end(), place) !=
                   view.freeTowerPlaces.end() ||
               std::find(view.freeSpecialPlaces.begin(), view.freeSpecialPlaces.end(), place) !=
                   view.freeSpecialPlaces.end();
    };
    if (_lastBuild != 0 && isFree(_lastBuild)) _refusedPlaces.insert(_lastBuild);
    _lastBuild = 0;
    // The place a lesson asks for is tried whatever happened there before.
    if (view.tutorialStep) _refusedPlaces.clear();
    return true;
}

const BattleView::TowerOffer* PlayingStrategy::cheapestAffordable(const BattleView& view) {
    const BattleView::TowerOffer* chosen = nullptr;
    for (const BattleView::TowerOffer& offer : view.towers) {
        if (offer.cost > view.money || placesOf(view, offer).empty()) continue;
        if (chosen == nullptr || offer.cost < chosen->cost) chosen = &offer;
    }
    return chosen;
}

const std::vector<int>& PlayingStrategy::placesOf(const BattleView& view, const BattleView::TowerOffer& offer) {
    return offer.special ? view.freeSpecialPlaces : view.freeTowerPlaces;
}

Intent PlayingStrategy::buildOn(int place, const BattleView::TowerOffer& offer) {
    _lastBuild = place;
    return {.kind = Intent::Kind::buildTower, .cell = place, .slot = offer.slot};
}

Intent PlayingStrategy::dropOn(const BattleView& view, int cell) {
    _lastItem = view.time;
    _lastDrop = cell;
    _stockBeforeDrop = stockOf(view);
    return {.kind = Intent::Kind::dropItem, .cell = cell, .slot = view.items.front().slot};
}

int PlayingStrategy::stockOf(const BattleView& view) {
    int stock = 0;
    for (const BattleView::ItemOffer& item : view.items) stock += item.num;
    return stock;
}

bool PlayingStrategy::heroWalks(const BattleView& view) {
    return view.heroCell != 0 && !view.luckLevel && !view.heroHeld;
}

Intent PlayingStrategy::walk(int cell) {
    _walkTarget = cell;
    _walkStarted = _now;
    return {.kind = Intent::Kind::walkTo, .cell = cell};
}

float PlayingStrategy::distance(const BattleView& view, int a, int b) const {
    const float dx = static_cast<float>((a - 1) % view.width - (b - 1) % view.width);
    const float dy = static_cast<float>((a - 1) / view.width - (b - 1) / view.width);
    return std::hypot(dx, dy) * view.cellSize;
}
