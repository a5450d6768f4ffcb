#include "app/launcher/autoplay/autoplay_strategy.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kScreenHeight = 1080.0f;

Intent tapAt(eng::Vec2 point) {
    return {.kind = Intent::Kind::tap, .point = point};
}

}  // namespace

std::unique_ptr<AutoplayStrategy> AutoplayStrategy::create(bool idle) {
    if (idle) return std::make_unique<IdleStrategy>();
    return std::make_unique<ReferenceStrategy>();
}

Intent IdleStrategy::decide(const BattleView& view) {
    if (view.outcome != BattleView::Outcome::running) return {};
    if (view.briefingOpen) return view.briefingButton ? tapAt(*view.briefingButton) : Intent{};
    if (view.startButton) return tapAt(*view.startButton);
    return {};
}

Intent ReferenceStrategy::decide(const BattleView& view) {
    if (view.outcome != BattleView::Outcome::running) return {};
    // The briefing takes every touch while it is open: only its button means anything.
    if (view.briefingOpen) return view.briefingButton ? tapAt(*view.briefingButton) : Intent{};
    _fromEnemies.measure(view, view.enemyCells);
    if (view.heroCell != 0) measureHeroWalks(view, false);
    _now = view.time;
    // A walk the hero cannot finish (a road closed on the way) is given up after a while.
    if (view.heroCell == _walkTarget || _now - _walkStarted > kWalkPatience) _walkTarget = 0;
    if (view.heroCell != 0) _visited.insert(view.heroCell);
    const bool contact = std::any_of(view.enemyCells.begin(), view.enemyCells.end(),
                                     [this](int no) { return _fromHero[no] != RoadDistances::kUnreached; });
    if (contact || view.enemyCells.empty() || view.heroCell == 0) _lastContact = _now;
    _placesSeen = std::max(_placesSeen, view.towerPlaceCount);
    _trapPlacesSeen = std::max(_trapPlacesSeen, view.trapPlaces.size());
    if (view.tutorialStep) _lastStep = view.played;
    noteRefusedDrop(view);
    Intent intent = answerWaiting(view);
    if (intent.kind == Intent::Kind::none) intent = followStep(view);
    if (intent.kind == Intent::Kind::none) intent = flee(view);
    if (intent.kind == Intent::Kind::none) intent = build(view);
    if (intent.kind == Intent::Kind::none) intent = dropItem(view);
    if (intent.kind == Intent::Kind::none) intent = pickUp(view);
    if (intent.kind == Intent::Kind::none) intent = visitGoal(view);
    return intent;
}

Intent ReferenceStrategy::answerWaiting(const BattleView& view) {
    if (!view.facingArrows.empty()) return tapAt(facingChoice(view));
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

eng::Vec2 ReferenceStrategy::facingChoice(const BattleView& view) {
    if (!view.facingCatapult) return view.facingArrows.front();
    const auto fromHero = [&view](eng::Vec2 arrow) {
        return std::hypot(arrow.x - view.heroOnScreen.x, arrow.y - view.heroOnScreen.y);
    };
    return *std::min_element(view.facingArrows.begin(), view.facingArrows.end(),
                             [&](eng::Vec2 a, eng::Vec2 b) { return fromHero(a) < fromHero(b); });
}

Intent ReferenceStrategy::flee(const BattleView& view) {
    if (view.heroCell == 0 || view.luckLevel || view.heroHeld) return {};
    const int danger = _fromEnemies[view.heroCell];
    if (danger > kDangerSteps) return {};
    if (danger <= 1 && view.bombButton) return tapAt(*view.bombButton);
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
                            _fromEnemies[_walkTarget] > kDangerSteps;
    // Measured again without the restriction for the rules that follow.
    measureHeroWalks(view, false);
    if (keepCourse || best == 0 || best == view.heroCell || best == _walkTarget) return {};
    return walk(best);
}

void ReferenceStrategy::measureHeroWalks(const BattleView& view, bool shunEnemies) {
    _fromHero.measure(view, std::span<const int>(&view.heroCell, 1), [&](int no) {
        return (shunEnemies && _fromEnemies[no] <= 1) ||
               std::find(view.hazards.begin(), view.hazards.end(), no) != view.hazards.end();
    });
}

Intent ReferenceStrategy::followStep(const BattleView& view) {
    // A step that narrowed the tower places asks for a build there (the build rule finds them); one that narrowed
    // the trap places asks for the first item there, enemies or not. Any other step ends on its time-out or on a
    // touch of the map, which a tap on the hero's own cell gives without moving it.
    if (!view.tutorialStep) return {};
    if (view.trapPlaces.size() < _trapPlacesSeen && !view.items.empty()) {
        for (const int place : view.trapPlaces) {
            if (_refusedDrops.count(place) == 0) return dropOn(view, place);
        }
    }
    if (placesNarrowed(view) || view.heroCell == 0) return {};
    if (view.played - _lastStepTouch < kStepTouchPause) return {};
    _lastStepTouch = view.played;
    return walk(view.heroCell);
}

bool ReferenceStrategy::placesNarrowed(const BattleView& view) const {
    return view.towerPlaceCount < _placesSeen;
}

Intent ReferenceStrategy::build(const BattleView& view) {
    // Between a lesson's steps the next may be due any moment and want its own place: no build of one's own then.
    if (view.tutorialStep ? !placesNarrowed(view) : view.played - _lastStep < kStepGap) return {};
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
    const BattleView::TowerOffer* chosen = nullptr;
    for (const BattleView::TowerOffer& offer : view.towers) {
        const auto& places = offer.special ? view.freeSpecialPlaces : view.freeTowerPlaces;
        if (offer.cost > view.money || places.empty()) continue;
        if (chosen == nullptr || offer.cost > chosen->cost) chosen = &offer;
    }
    if (chosen == nullptr) return {};
    const auto& places = chosen->special ? view.freeSpecialPlaces : view.freeTowerPlaces;
    int best = 0;
    long bestScore = -1;
    for (const int place : places) {
        if (_refusedPlaces.count(place) != 0) continue;
        const int road = cellsInRange(view, place, chosen->range, [](int) { return true; });
        const int near = view.heroCell == 0 ? 0 : cellsInRange(view, place, chosen->range, [this](int no) {
            return _fromHero[no] <= kNearSteps;
        });
        const long score = static_cast<long>(near) * 1000 + road;
        if (score > bestScore) {
            bestScore = score;
            best = place;
        }
    }
    if (bestScore <= 0) return {};
    _lastBuild = best;
    return {.kind = Intent::Kind::buildTower, .cell = best, .slot = chosen->slot};
}

Intent ReferenceStrategy::dropOn(const BattleView& view, int cell) {
    _lastItem = view.time;
    _lastDrop = cell;
    _stockBeforeDrop = stockOf(view);
    return {.kind = Intent::Kind::dropItem, .cell = cell, .slot = view.items.front().slot};
}

int ReferenceStrategy::stockOf(const BattleView& view) {
    int stock = 0;
    for (const BattleView::ItemOffer& item : view.items) stock += item.num;
    return stock;
}

void ReferenceStrategy::noteRefusedDrop(const BattleView& view) {
    if (_lastDrop != 0 && stockOf(view) == _stockBeforeDrop) _refusedDrops.insert(_lastDrop);
    _lastDrop = 0;
}

Intent ReferenceStrategy::dropItem(const BattleView& view) {
    if (view.items.empty() || view.enemyCells.empty() || view.time - _lastItem < kItemPause) return {};
    // A free trap place in the enemies' way near the hero, else the road two steps from the hero (where the items
    // that ask for the road go); on a luck level beside the enemies. Nearest to the enemies first.
    int best = 0;
    int bestDanger = RoadDistances::kUnreached;
    const auto consider = [&](int no) {
        if (_fromEnemies[no] < bestDanger && _refusedDrops.count(no) == 0) {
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
    if (view.heroCell == 0 || view.luckLevel || view.heroHeld || _walkTarget != 0) return {};
    if (_now - _lastContact > kStalemate) return breakStalemate(view);
    int best = 0;
    const auto consider = [&](int goal) {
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
    _lastContact = _now;
    _visited.clear();
    if (std::find(view.walkGoals.begin(), view.walkGoals.end(), view.heroCell) == view.walkGoals.end()) return {};
    // A switch works again only once the hero has left it.
    for (const int next : {view.heroCell - 1, view.heroCell + 1, view.heroCell - view.width, view.heroCell + view.width}) {
        if (next >= 1 && next <= view.cellCount && _fromHero[next] == 1) return walk(next);
    }
    return {};
}

int ReferenceStrategy::roadBeside(const BattleView& view, int cell) const {
    int best = 0;
    for (int no = 1; no <= view.cellCount; ++no) {
        if (view.road[static_cast<std::size_t>(no)] && (best == 0 || distance(view, no, cell) < distance(view, best, cell))) {
            best = no;
        }
    }
    return best;
}

template <class Pred>
int ReferenceStrategy::cellsInRange(const BattleView& view, int place, float range, Pred counted) const {
    const int reach = static_cast<int>(std::ceil(range / view.cellSize));
    const int column = (place - 1) % view.width;
    const int row = (place - 1) / view.width;
    int count = 0;
    for (int y = row - reach; y <= row + reach; ++y) {
        for (int x = std::max(0, column - reach); x <= std::min(view.width - 1, column + reach); ++x) {
            const int no = y * view.width + x + 1;
            if (no < 1 || no > view.cellCount || !view.road[static_cast<std::size_t>(no)]) continue;
            if (distance(view, place, no) <= range && counted(no)) ++count;
        }
    }
    return count;
}

float ReferenceStrategy::distance(const BattleView& view, int a, int b) const {
    const float dx = static_cast<float>((a - 1) % view.width - (b - 1) % view.width);
    const float dy = static_cast<float>((a - 1) / view.width - (b - 1) / view.width);
    return std::hypot(dx, dy) * view.cellSize;
}

Intent ReferenceStrategy::walk(int cell) {
    _walkTarget = cell;
    _walkStarted = _now;
    return {.kind = Intent::Kind::walkTo, .cell = cell};
}
