/*
 * Reads keyed tracks at fractional frames and maps easing names to curves. sampleTrack finds the
 * keys around a frame and either holds the earlier one or blends towards the later one.
 */
#include "engine/ui/timeline.h"

#include <algorithm>
#include <utility>

#include "engine/action/easing.h"

namespace eng::ui {

TrackSample sampleTrack(const TimelineTrack& track, float frame) {
    const auto& keys = track.keys;
    // Finds the first key strictly after the frame, so a frame exactly on a key reads that key.
    // The search relies on increasing frames, and front() below on at least one key.
    const auto next = std::upper_bound(keys.begin(), keys.end(), frame, [](float f, const TimelineKey& key) {
        return f < static_cast<float>(key.frame);
    });
    const TimelineKey& from = next == keys.begin() ? keys.front() : *std::prev(next);
    TrackSample sample{from.value, &from.image};
    // Before the first key its value holds, and after the last key the last value holds.
    if (next == keys.begin() || next == keys.end() || from.step || isSteppedProperty(track.property)) {
        return sample;
    }
    // Never zero, since the next key lies after the frame and this one at or before it. With keys
    // at 10 and 20, frame 15 gives t = 0.5, so linear values 0 and 100 blend to 50.
    const float span = static_cast<float>(next->frame - from.frame);
    float t = (frame - static_cast<float>(from.frame)) / span;
    if (from.ease != nullptr) {
        // 0.3 is the usual period of the elastic curve; the others ignore it.
        t = from.ease(t, 0.3f);
    }
    // An eased t may leave the range 0 to 1, and the value then overshoots the keys; it is not
    // clamped here.
    for (std::size_t i = 0; i < sample.value.size(); ++i) {
        sample.value[i] = from.value[i] + (next->value[i] - from.value[i]) * t;
    }
    return sample;
}

bool isSteppedProperty(TrackProperty property) {
    return property == TrackProperty::VISIBLE || property == TrackProperty::IMAGE;
}

bool easeByName(std::string_view name, EaseCurve& curve, bool& step) {
    static const std::pair<std::string_view, EaseCurve> curves[] = {
        {"sineIn", easing::sineIn},
        {"sineOut", easing::sineOut},
        {"sineInOut", easing::sineInOut},
        {"quadIn", easing::quadIn},
        {"quadOut", easing::quadOut},
        {"quadInOut", easing::quadInOut},
        {"cubicIn", [](float t, float) { return t * t * t; }},
        {"cubicOut", [](float t, float) { return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t); }},
        {"cubicInOut", [](float t, float) { return easing::powerInOut(t, 3.0f); }},
        {"backIn", easing::backIn},
        {"backOut", easing::backOut},
        {"backInOut", easing::backInOut},
        {"elasticOut", easing::elasticOut},
        {"bounceOut", easing::bounceOut},
    };
    // Both outputs are reset first, so an unknown name leaves a plain linear key behind besides
    // returning false.
    curve = nullptr;
    step = name == "step";
    if (step || name == "linear") {
        return true;
    }
    const auto it = std::find_if(std::begin(curves), std::end(curves), [&](const auto& c) { return c.first == name; });
    if (it == std::end(curves)) {
        return false;
    }
    curve = it->second;
    return true;
}

}  // namespace eng::ui
