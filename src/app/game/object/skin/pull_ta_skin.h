// The hook tower's skin: a hook on a rope that its skill lengthens and shortens, over a base that carries the
// cooldown bar. The rope repeats its picture along its length.
#pragma once

#include "app/game/object/skin/tower_skin.h"

namespace eng {
class Sprite;
}

class PullTaSkin : public TowerSkin {
public:
    void construct(Object* owner, const morvix::Value& args) override;
    void destroy() override;

    std::shared_ptr<eng::Sprite> _gouzi;    // the hook
    std::shared_ptr<eng::Sprite> _dizuo;    // the base
    std::shared_ptr<eng::Sprite> _zhengzi;  // the rope, hanging down from the body's origin
    eng::Size _zhengziSpSz;                 // the rope picture's own size
};
