#include "native/shake.h"

#include <cmath>

#include "engine/scene/node.h"

namespace qn {

namespace {

// Two incommensurate frequencies so the offset wanders over the square instead of a line.
constexpr float kFreqX = 97.0f;
constexpr float kFreqY = 61.0f;

}  // namespace

void Shake::startWithTarget(eng::Node* target) {
    ActionInterval::startWithTarget(target);
    _origin = target->getPosition();
}

void Shake::update(float t) {
    eng::Node* node = getTarget();
    if (node == nullptr) {
        return;
    }
    if (t >= 1.0f) {
        node->setPosition(_origin);
        return;
    }
    node->setPosition({_origin.x + _amplitude * std::sin(kFreqX * t), _origin.y + _amplitude * std::cos(kFreqY * t)});
}

void Shake::stop() {
    if (eng::Node* node = getTarget()) {
        node->setPosition(_origin);
    }
    ActionInterval::stop();
}

}  // namespace qn
