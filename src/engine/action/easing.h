// Easing curves: progress in [0, 1] to eased progress, 0 -> 0 and 1 -> 1. `param` is the rate of the power
// curves and the period of the elastic ones; the rest ignore it.
#pragma once

namespace eng::easing {

float powerIn(float t, float rate);
float powerOut(float t, float rate);
float powerInOut(float t, float rate);
float sineIn(float t, float);
float sineOut(float t, float);
float sineInOut(float t, float);
float quadIn(float t, float);
float quadOut(float t, float);
float quadInOut(float t, float);
float exponentialIn(float t, float);
float exponentialOut(float t, float);
float exponentialInOut(float t, float);
float backIn(float t, float);
float backOut(float t, float);
float backInOut(float t, float);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
float bounceIn(float t, float);
float bounceOut(float t, float);
float bounceInOut(float t, float);

}  // namespace eng::easing
