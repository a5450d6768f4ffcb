// The piercing tower's skin: the tower's picture, which also carries the cooldown bar.
#pragma once

#include "app/game/object/skin/tower_skin.h"

namespace eng {
class Sprite;
}

class ChuanciTaSkin : public TowerSkin {
public:
    void construct(Object* owner, const morvix::Value& args) override;
    void destroy() override;

    std::shared_ptr<eng::Sprite> _jdtbg;
};
