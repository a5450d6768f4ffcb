// What every strategy that plays the battle shares: it answers what waits for a touch, follows tutorial steps,
// walks the hero away from enemies, and builds where a drop was not refused before. The strategies differ in which
// rules they use, in what order, and in which tower they take and where.
#pragma once

#include <set>

#include "app/launcher/autoplay/autoplay_strategy.h"
#include "app/launcher/autoplay/road_distances.h"

class PlayingStrategy : public AutoplayStrategy {
public:
    static constexpr double kWalkPatience = 8.0;
    // Seconds after a tutorial step before the player builds again: longer than any delay between two steps.
    static constexpr double kStepGap = 1.5;
    static constexpr double kStepTouchPause = 1.0;

protected:
    // Reads what the rules need from the view (road steps from the enemies and from the hero, the places a tutorial
    // step narrowed, a drop that was refused); first thing once the battle runs.
    void look(const BattleView& view);

    /* THE SHARED RULES */
    // A facing chooser's first arrow (a catapult's nearest the hero: facing back along the enemies' road it would
    // catch one for ever, throwing it back each time it walks up again), then the start button.
    Intent answerWaiting(const BattleView& view);
    // While a step runs: the build or drop it narrowed the places to (the build rule finds tower places), else a
    // touch of the map once a second, which ends a step that a touch ends, and a run onto the device a step that
    // goes on points at.
    Intent followStep(const BattleView& view);
    // With an enemy within `dangerSteps` road steps, the walk to the reachable road cell farthest from every enemy
    // (never through a cell next to one); no walk of the hero crosses a whirlpool or a crusher.
    Intent flee(const BattleView& view, int dangerSteps);

    /* BUILDING */
    // Whether the player may build now: during a step only where it narrowed the places, and not just after one,
    // so that the next step finds its coins and its place. Notes a drop that built nothing.
    bool mayBuild(const BattleView& view);
    // The cheapest affordable tower with free places of its kind (the first of the bar on a tie); null for none.
    static const BattleView::TowerOffer* cheapestAffordable(const BattleView& view);
    static const std::vector<int>& placesOf(const BattleView& view, const BattleView::TowerOffer& offer);
    bool refusedPlace(int place) const { return _refusedPlaces.count(place) != 0; }
    Intent buildOn(int place, const BattleView::TowerOffer& offer);

    /* ITEMS */
    // The first stocked item onto the cell, noting the stock to see whether the drop was taken.
    Intent dropOn(const BattleView& view, int cell);
    bool refusedDrop(int cell) const { return _refusedDrops.count(cell) != 0; }

    /* THE HERO */
    // Whether the player can walk the hero now (on luck levels and while a lesson binds him it cannot).
    static bool heroWalks(const BattleView& view);
    Intent walk(int cell);
    float distance(const BattleView& view, int a, int b) const;

    RoadDistances _fromEnemies;
    RoadDistances _fromHero;
    int _walkTarget = 0;
    double _now = 0.0;
    // When the last item was dropped; long ago at first.
    double _lastItem = -1.0e9;

private:
    bool placesNarrowed(const BattleView& view) const { return view.towerPlaceCount < _placesSeen; }
    static int stockOf(const BattleView& view);
    // Road steps from the hero around the devices that harm him, and, when fleeing, around cells next to an enemy.
    void measureHeroWalks(const BattleView& view, bool shunEnemies);

    // Places where a drop built nothing (the place stayed free): not tried again.
    std::set<int> _refusedPlaces;
    int _lastBuild = 0;
    // The same for cells where a dropped item left the bag as it was.
    std::set<int> _refusedDrops;
    int _lastDrop = 0;
    int _stockBeforeDrop = 0;
    double _walkStarted = 0.0;
    int _startTaps = 0;
    int _placesSeen = 0;
    std::size_t _trapPlacesSeen = 0;
    double _lastStep = -kStepGap;
    double _lastStepTouch = -kStepTouchPause;
    // The running step had a touch of the map; the devices the hero ran to for it.
    bool _stepTouched = false;
    std::set<int> _stepGoals;
};
