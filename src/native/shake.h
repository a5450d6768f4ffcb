// An action that shakes its node around its place for a duration, by up to an amplitude on each axis, and leaves
// it at its place when it ends or is stopped.
#pragma once

#include <memory>

#include "engine/action/action.h"
#include "engine/base/vec2.h"

namespace qn {

class Shake : public eng::ActionInterval {
public:
    static std::shared_ptr<Shake> create(float duration, float amplitude) {
        return std::make_shared<Shake>(duration, amplitude);
    }
    Shake(float duration, float amplitude) : ActionInterval(duration), _amplitude(amplitude) {}

    void startWithTarget(eng::Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    float _amplitude;
    eng::Vec2 _origin;
};

}  // namespace qn
