/*
 * Wraps a progress timer whose percentage is the share of the cooldown still to run. The owner
 * calls set as time passes and show when the cooldown starts or ends; neither call changes the
 * other's value.
 */
#include "app/game/object/trap/cooldown_indicator.h"

#include <algorithm>

#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

namespace {

constexpr int kOverSprite = 1;

}  // namespace

CooldownIndicator::CooldownIndicator(eng::Node& parent, const std::string& picture, Sweep sweep)
    : _timer(eng::ProgressTimer::create(morvix::pFactory::spriteCreate(picture))) {
    if (sweep == Sweep::upward) {
        _timer->setType(eng::ProgressTimer::Type::BAR);
        // The midpoint pins the bar to the bottom edge, and the change rate lets the height alone
        // vary.
        _timer->setMidpoint({0.5f, 0.0f});
        _timer->setBarChangeRate({0.0f, 1.0f});
    }
    _timer->setVisible(false);
    parent.addChild(_timer, kOverSprite);
}

void CooldownIndicator::setPicture(const std::string& picture) {
    _timer->setSprite(morvix::pFactory::spriteCreate(picture));
}

void CooldownIndicator::show(bool visible) {
    _timer->setVisible(visible);
}

void CooldownIndicator::set(double elapsed, double length) {
    const double share = length > 0.0 ? elapsed / length : 1.0;
    // After 2 of 8 seconds the share is 0.25 and the timer stands at 75. A length of zero or less
    // counts as finished and gives 0, and the clamp holds an overrun at 0.
    _timer->setPercentage(static_cast<float>(std::clamp(100.0 - share * 100.0, 0.0, 100.0)));
}

bool CooldownIndicator::isShown() const {
    return _timer->isVisible();
}

float CooldownIndicator::percentage() const {
    return _timer->getPercentage();
}
