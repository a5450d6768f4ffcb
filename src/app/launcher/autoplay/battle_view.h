// What the reference player knows of a battle at one moment: the map's roads and free build places, where the hero
// and the enemies stand, the money, the bars, and the points on the screen a finger would touch. The observer fills
// it; the strategy decides from it alone.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/vec2.h"

struct BattleView {
    enum class Outcome { running, won, lost };

    // A tower of the tower bar, in slot order.
    struct TowerOffer {
        int slot = 0;
        int cost = 0;
        float range = 0.0f;  // in design units
        bool special = false;
    };
    // A stocked slot of the item bar.
    struct ItemOffer {
        int slot = 0;
        int num = 0;
    };

    /* THE BATTLE */
    Outcome outcome = Outcome::running;
    double time = 0.0;
    int money = -1;
    bool paused = false;
    bool luckLevel = false;
    // A briefing panel before the battle is open, and its button once it takes touches.
    bool briefingOpen = false;
    std::optional<eng::Vec2> briefingButton;
    // A tutorial step runs (it holds the battle until it ends).
    bool tutorialStep = false;
    // Seconds of frames since the battle began, paused or not (the tutorial's delays count in these).
    double played = 0.0;
    // The start button waits for the player (the battle opens paused, and the player paused it or a step did).
    std::optional<eng::Vec2> startButton;
    // A facing chooser waits for one of its arrows (these, in its order), and whether it turns a catapult.
    std::vector<eng::Vec2> facingArrows;
    bool facingCatapult = false;
    // The bomb offer can be taken from stock, without pearls.
    std::optional<eng::Vec2> bombButton;
    // A question box waits (after a loss, the revival offer): its close button, which turns it down.
    std::optional<eng::Vec2> questionClose;
    // The end-of-level screen shows; it has written the result.
    bool resultShown = false;

    /* THE MAP: cells numbered from 1, width per row */
    int width = 0;
    int cellCount = 0;
    float cellSize = 0.0f;
    std::vector<char> road;  // passable road by cell number (index 0 unused)
    std::vector<int> freeTowerPlaces;
    std::vector<int> freeSpecialPlaces;
    // Every tower place, built on or not: fewer than before while a tutorial step narrows them to its own.
    int towerPlaceCount = 0;
    std::vector<int> trapPlaces;
    // A water box out on the water: its cell, and where its button shows.
    struct WaterBoxSpot {
        int cell = 0;
        eng::Vec2 screen;
    };
    // Cells of switches, springs and award boxes the hero may walk onto, and the water boxes a tap hauls in from
    // within waterBoxReach (design units) of the hero.
    std::vector<int> walkGoals;
    // Cells of devices that harm a hero standing on them (whirlpools, crushers): never walked onto.
    std::vector<int> hazards;
    std::vector<WaterBoxSpot> waterBoxes;
    float waterBoxReach = 0.0f;
    // Where luck goods falling on a luck level show on the screen.
    std::vector<eng::Vec2> luckGoods;

    /* ACTORS */
    int heroCell = 0;  // 0 while there is no living hero
    eng::Vec2 heroOnScreen{};
    bool heroHeld = false;
    int heroHp = 0;  // hit points left, 0 once caught
    std::vector<int> enemyCells;

    /* BARS */
    std::vector<TowerOffer> towers;
    std::vector<ItemOffer> items;
};
