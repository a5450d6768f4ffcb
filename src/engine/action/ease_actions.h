// Wrappers that play an action along an easing curve: EaseSineOut::create(MoveTo::create(...)),
// EaseIn::create(action, rate), EaseElasticOut::create(action, period).
#pragma once

#include <memory>

#include "engine/action/action.h"
#include "engine/action/easing.h"

namespace eng {

class EaseAction : public ActionInterval {
public:
    using Curve = float (*)(float t, float param);

    EaseAction(std::shared_ptr<ActionInterval> inner, Curve curve, float param);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return _inner.get(); }

private:
    std::shared_ptr<ActionInterval> _inner;
    Curve _curve;
    float _param;
};

// The curves' default parameters, passed by reference: a float itself is no template parameter every compiler takes.
namespace ease_defaults {
inline constexpr float kNone = 0.0f;
inline constexpr float kQuadraticRate = 2.0f;
inline constexpr float kElasticPeriod = 0.3f;
}  // namespace ease_defaults

template <EaseAction::Curve C, const float& DefaultParam = ease_defaults::kNone>
class Ease : public EaseAction {
public:
    static std::shared_ptr<Ease> create(std::shared_ptr<ActionInterval> inner, float param = DefaultParam) {
        return std::make_shared<Ease>(std::move(inner), param);
    }
    Ease(std::shared_ptr<ActionInterval> inner, float param) : EaseAction(std::move(inner), C, param) {}
};

// The power curves take their rate as the second argument (2 is quadratic, 3 cubic).
using EaseIn = Ease<easing::powerIn, ease_defaults::kQuadraticRate>;
using EaseOut = Ease<easing::powerOut, ease_defaults::kQuadraticRate>;
using EaseInOut = Ease<easing::powerInOut, ease_defaults::kQuadraticRate>;
using EaseSineIn = Ease<easing::sineIn>;
using EaseSineOut = Ease<easing::sineOut>;
using EaseSineInOut = Ease<easing::sineInOut>;
using EaseQuadIn = Ease<easing::quadIn>;
using EaseQuadOut = Ease<easing::quadOut>;
using EaseQuadInOut = Ease<easing::quadInOut>;
using EaseExponentialIn = Ease<easing::exponentialIn>;
using EaseExponentialOut = Ease<easing::exponentialOut>;
using EaseExponentialInOut = Ease<easing::exponentialInOut>;
using EaseBackIn = Ease<easing::backIn>;
using EaseBackOut = Ease<easing::backOut>;
using EaseBackInOut = Ease<easing::backInOut>;
// The elastic curves take their period (0.3 by default; the in-out one looks best near 0.45).
using EaseElasticIn = Ease<easing::elasticIn, ease_defaults::kElasticPeriod>;
using EaseElasticOut = Ease<easing::elasticOut, ease_defaults::kElasticPeriod>;
using EaseElasticInOut = Ease<easing::elasticInOut, ease_defaults::kElasticPeriod>;
using EaseBounceIn = Ease<easing::bounceIn>;
using EaseBounceOut = Ease<easing::bounceOut>;
using EaseBounceInOut = Ease<easing::bounceInOut>;

}  // namespace eng
