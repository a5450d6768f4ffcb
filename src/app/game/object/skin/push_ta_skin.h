// The punch tower's skin: an arm and a fist that its skill shoots out, over a base that carries the cooldown bar.
#pragma once

#include "app/game/object/skin/tower_skin.h"

namespace eng {
class Sprite;
}

class PushTaSkin : public TowerSkin {
public:
    void construct(Object* owner, const morvix::Value& args) override;
    void destroy() override;

    std::shared_ptr<eng::Sprite> _ganzi;    // the arm, hanging from its top
    std::shared_ptr<eng::Sprite> _quantou;  // the fist
    std::shared_ptr<eng::Sprite> _jdtbg;    // the base
};
