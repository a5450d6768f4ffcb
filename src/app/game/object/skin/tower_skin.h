// What the tower skins share: the record's collision and art sizes, which every tower needs, and the cooldown bar
// that the composed towers' skills fill.
#pragma once

#include <memory>

#include "app/game/object/skin/skin_base.h"

namespace eng {
class ProgressTimer;
}

class TowerSkin : public SkinBase {
public:
    void construct(Object* owner, const morvix::Value& args) override;
    void destroy() override;

    std::shared_ptr<eng::ProgressTimer> _progressor;  // none on a tower drawn whole

protected:
    // A full bar on top of the base, `below` pixels under the base's top edge.
    void addProgressor(eng::Node& base, float below);
};
