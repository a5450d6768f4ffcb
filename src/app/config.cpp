/*
 * Chooses how the design area fits the window: 2400 x 1080 (2.22) gives EXACT_FIT, 1920 x 1080
 * (1.78) gives FIXED_WIDTH.
 */
#include "app/config.h"

namespace config {

eng::ResolutionPolicy fitRuleFor(const eng::Size& window) {
    // The height test prevents a division by zero.
    if (window.height > 0.0f && window.width / window.height >= EXACT_FIT_MIN_ASPECT) {
        return eng::ResolutionPolicy::EXACT_FIT;
    }
    return eng::ResolutionPolicy::FIXED_WIDTH;
}

void apply(eng::Director& director) {
    director.setResolutionPolicy(fitRuleFor(director.getFrameSize()));
}

}  // namespace config
