// The level-select scene ("tollgate_scene"): the chapter map under its top bar, with the panels that open over
// the map between them and the prompts above everything.
#pragma once

#include <memory>

#include "engine/scene/scene.h"

class TollgateScene;
class TollgatePanelHost;

// Makes "tollgate_scene" known to the application's scene registry.
void registerTollgateScene();

// The level-select scene while it is on the stage; panels over the map join it.
inline TollgateScene* g_tollgatelScene = nullptr;

class TollgateScene : public eng::Scene {
public:
    static constexpr const char* kName = "tollgate_scene";
    static constexpr const char* kMusic = "music_tollgate";

    TollgateScene();
    ~TollgateScene() override;
    void onEnter() override;
    void onExit() override;

private:
    std::unique_ptr<TollgatePanelHost> _panelHost;
};
