// A water box as the battle director sees it: asked every frame, paused or not, whether it can be opened now.
#pragma once

#include "app/game/object/environment_device/box.h"

class WaterBox : public Box {
public:
    virtual void checkLightBox() = 0;
};
