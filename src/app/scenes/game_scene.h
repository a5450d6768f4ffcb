// The battle scene ("game_scene"): the world layer at z 100 under the battle HUD at z 1000; it opens the briefing
// panels on the HUD, seeds the item bag with the level's traps, installs the back key and plays the battle music
// while it is on the stage.
#pragma once

#include "engine/scene/scene.h"

// Makes "game_scene" known to the application's scene registry.
void registerGameScene();

class GameScene : public eng::Scene {
public:
    static constexpr const char* kName = "game_scene";
    static constexpr int kWorldZOrder = 100;
    static constexpr int kHudZOrder = 1000;

    // The battle singletons must exist (enterGame made them).
    GameScene();
    std::string_view getClassName() const override { return "GameScene"; }

    void onEnter() override;
    void onExit() override;
};
