// The reference player's eyes: reads the running battle (model, registry, HUD) into a BattleView, and tells where on
// the screen a cell or a bar slot shows, so that every move can be made as a touch. It reads and never changes.
#pragma once

#include <optional>

#include "app/launcher/autoplay/battle_view.h"
#include "engine/base/vec2.h"

class BattleObserver {
public:
    // Whether a battle is on the stage and its world has been built.
    static bool battleRuns();

    // Refills the view in place, so that looking again allocates nothing once the vectors have grown.
    void observe(BattleView& view);

    /* WHERE A FINGER GOES */
    eng::Vec2 cellOnScreen(int no) const;
    eng::Vec2 towerSlotOnScreen(int slot) const;
    eng::Vec2 itemSlotOnScreen(int slot) const;

private:
    void observeMap(BattleView& view) const;
    void observeActors(BattleView& view) const;
    void observeDevices(BattleView& view) const;
    void observeHud(BattleView& view) const;
    // The tower bar and the water boxes' reach never change during a battle; read once per battle.
    void observeLevelRecords(BattleView& view);

    int _recordsOfLevel = 0;
};
