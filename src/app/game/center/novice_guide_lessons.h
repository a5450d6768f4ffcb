// The lessons of the tutorial levels as step scripts: what each step shows, when it is queued and what ends it.
// Level 1 builds, starts and escapes on the springs; level 2 picks up a box and places its items; level 3 meets the
// bonus cards; level 5 the box in the water; level 22 the drawbridge switch. The tutorial polls them every frame.
#pragma once

#include <functional>
#include <optional>

#include "app/game/center/novice_guide_center.h"
#include "app/game/center/novice_guide_pieces.h"

class Object;
namespace eng {
class Node;
}

// How the lessons see the devices they wait on. The device classes fill these in when they join the registry;
// while a read is unset, its device never counts as fired or open.
struct NoviceGuideDeviceReads {
    std::function<bool(const Object&)> springFired;  // the spring has just thrown (its _hasTrigger)
    std::function<bool(const Object&)> bridgeOpen;   // the drawbridge stands extended (its _isOpen)
};
inline NoviceGuideDeviceReads g_noviceGuideDeviceReads;

class NoviceGuideLessons {
public:
    // The guide rows of the lessons, each serving the level its record names.
    enum Row { kFirstBattle = 1, kItems = 2, kWaterBox = 3, kDrawbridge = 5, kBonusCards = 7 };

    // Picks the lesson of the tutorial's level; the tutorial must outlive it.
    explicit NoviceGuideLessons(NoviceGuideCenter& guide);

    // The first battle's opening steps, queued at once.
    void exec();
    // The triggers and completions of the level's lesson, in their order.
    void update();

private:
    bool serves(Row row);

    /* FIRST BATTLE */
    void firstBattle();
    NoviceGuideCenter::Step buildStep(int slot, int cell);
    NoviceGuideCenter::Step startStep();
    NoviceGuideCenter::Step springStep(int cell);
    // A step that waits for a run to the cell ends on it, and the tutorial then walks the hero there itself.
    void endOnRun(int cell);
    // After a spring step: walks the hero to the spring while the tutorial holds the map, and lets go of the map
    // once the spring has thrown. True in a frame in which it has thrown.
    bool watchSpring(int cell);
    void freeHero();

    /* ITEMS */
    void items();
    NoviceGuideCenter::Step itemStep(int cell);
    NoviceGuideCenter::Step boxesStep();

    /* ONE-STEP LESSONS */
    void waterBox();
    void drawbridge();
    void bonusCards();

    // The pulses of the record's "time" of that step, which these hands use as their count.
    int pulses(int step) const;
    bool startHidden();

    NoviceGuideCenter& _guide;
    NoviceGuidePieces _pieces;
    std::optional<int> _row;  // 0 for a level without a lesson
    // The running step asks for what the battle no longer offers (a place, a bar slot, a widget), so it ends.
    bool _targetGone = false;
    const eng::Node* _startButton = nullptr;  // the HUD's, which outlives this
};
