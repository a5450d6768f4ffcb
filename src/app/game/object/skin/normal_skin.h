// The skin of the hero and the enemies: the skeleton of its name and level step, and an empty sprite on which
// frame sequences play when an action has no skeleton animation.
#pragma once

#include "app/game/object/skin/skin_base.h"

class NormalSkin : public SkinBase {
public:
    void construct(Object* owner, const morvix::Value& args) override;
    // The body is the skeleton when one loaded, else the sprite.
    void init(const morvix::Value& data) override;
};
