/*
 * Computes eased progress from linear progress with stateless functions that share one signature,
 * so any of them can serve as a plain function pointer. The in-out forms double t and join two
 * half-size curves at 0.5. The back and elastic curves leave the range 0 to 1 on the way, so
 * callers must cope with values outside it. Several curves return their end values outright where
 * the formula would only come close.
 */
#include "engine/action/easing.h"

#include <cmath>
#include <numbers>

namespace eng::easing {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
// The classic overshoot of the back curves: about 10 % past the end.
constexpr float BACK_OVERSHOOT = 1.70158f;

}  // namespace

float powerIn(float t, float rate) {
    return std::pow(t, rate);
}
// The inverse of powerIn for the same rate, not its mirror image: with rate 2, t = 0.25 gives 0.5.
// The rate must not be 0, as it is a divisor.
float powerOut(float t, float rate) {
    return std::pow(t, 1.0f / rate);
}
// With rate 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125 and t = 0.75 gives 1 - 0.5 * 0.5^2 = 0.875.
float powerInOut(float t, float rate) {
    t *= 2.0f;
    return t < 1.0f ? 0.5f * std::pow(t, rate) : 1.0f - 0.5f * std::pow(2.0f - t, rate);
}

float sineIn(float t, float) {
    // The float cosine of PI / 2 is not exactly 0, so the end is returned as a plain 1.
    return t >= 1.0f ? 1.0f : 1.0f - std::cos(t * PI / 2.0f);
}
float sineOut(float t, float) {
    return std::sin(t * PI / 2.0f);
}
float sineInOut(float t, float) {
    return -0.5f * (std::cos(PI * t) - 1.0f);
}

float quadIn(float t, float) {
    return t * t;
}
float quadOut(float t, float) {
    return -t * (t - 2.0f);
}
float quadInOut(float t, float) {
    t *= 2.0f;
    if (t < 1.0f) {
        return 0.5f * t * t;
    }
    t -= 1.0f;
    return -0.5f * (t * (t - 2.0f) - 1.0f);
}

float exponentialIn(float t, float) {
    // Without the test the curve would start at 2^-10, about 0.001, instead of 0.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}
float exponentialOut(float t, float) {
    return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}
float exponentialInOut(float t, float) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    t *= 2.0f;
    return t < 1.0f ? 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f)) : 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
}

// Dips below 0 first, to about -0.1 near t = 0.42, then rises to 1.
float backIn(float t, float) {
    return t * t * ((BACK_OVERSHOOT + 1.0f) * t - BACK_OVERSHOOT);
}
float backOut(float t, float) {
    t -= 1.0f;
    return t * t * ((BACK_OVERSHOOT + 1.0f) * t + BACK_OVERSHOOT) + 1.0f;
}
float backInOut(float t, float) {
    // Each half is scaled by 0.5, which would also shrink the overshoot, so the constant is
    // enlarged here.
    constexpr float s = BACK_OVERSHOOT * 1.525f;
    t *= 2.0f;
    if (t < 1.0f) {
        return 0.5f * (t * t * ((s + 1.0f) * t - s));
    }
    t -= 2.0f;
    return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

// The period must not be 0, since the sine's argument is divided by it.
float elasticIn(float t, float period) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    // A quarter period of shift puts the sine at -1 when the shifted t is 0, so the curve meets 1
    // there without a jump.
    const float s = period / 4.0f;
    t -= 1.0f;
    return -std::pow(2.0f, 10.0f * t) * std::sin((t - s) * 2.0f * PI / period);
}
float elasticOut(float t, float period) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    const float s = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * PI / period) + 1.0f;
}
float elasticInOut(float t, float period) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    const float s = period / 4.0f;
    // Maps t to -1 to 1. At the middle the wave is -1, and both branches give 0.5, so the halves
    // join.
    t = t * 2.0f - 1.0f;
    const float wave = std::sin((t - s) * 2.0f * PI / period);
    return t < 0.0f ? -0.5f * std::pow(2.0f, 10.0f * t) * wave : 0.5f * std::pow(2.0f, -10.0f * t) * wave + 1.0f;
}

float bounceOut(float t, float) {
    // Four parabolic hops of falling height, the last ending on 1.
    constexpr float k = 7.5625f;
    // Each hop but the last ends at height 1, where the next begins. The later hops shift t to
    // their own lowest point: t = 0.5 becomes about -0.045 and gives 0.0156 + 0.75 = 0.766.
    if (t < 1.0f / 2.75f) {
        return k * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}
// bounceOut turned round in both time and value, so the small hops come first.
float bounceIn(float t, float) {
    return 1.0f - bounceOut(1.0f - t, 0.0f);
}
float bounceInOut(float t, float) {
    return t < 0.5f ? 0.5f * bounceIn(t * 2.0f, 0.0f) : 0.5f * bounceOut(t * 2.0f - 1.0f, 0.0f) + 0.5f;
}

}  // namespace eng::easing
