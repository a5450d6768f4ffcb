// The check-for-updates screen. Updating is switched off, so the scene manager never enters it and it shows
// nothing.
#pragma once

#include "engine/scene/scene.h"

class UpdateScene : public eng::Scene {
public:
    UpdateScene() = default;
};
