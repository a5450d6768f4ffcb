// Timeline actions of a layout: per-widget tracks of keyed values over frames, and how a track reads at any
// frame. Frames turn into seconds by the layout's frame rate.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace eng::ui {

enum class TrackProperty { POSITION, SCALE, ROTATION, OPACITY, COLOR, VISIBLE, IMAGE };

// Progress 0-1 to eased progress; the engine's easing curves.
using EaseCurve = float (*)(float t, float param);

struct TimelineKey {
    int frame = 0;
    // Position and scale use two numbers, colour three, the rest one (visible: 0 or 1).
    std::array<float, 3> value{};
    std::string image;
    // The easing of the way to the next key; none is linear.
    EaseCurve ease = nullptr;
    // Holds the value until the next key.
    bool step = false;
};

struct TimelineTrack {
    // A name found breadth first, or a '/'-joined path of names from the root.
    std::string node;
    TrackProperty property = TrackProperty::POSITION;
    // In increasing frame order, at least one.
    std::vector<TimelineKey> keys;
};

struct TimelineDesc {
    std::string name;
    int length = 0;
    bool loop = false;
    std::vector<TimelineTrack> tracks;
};

// A track's value at a (fractional) frame. `image` points into the track's keys.
struct TrackSample {
    std::array<float, 3> value{};
    const std::string* image = nullptr;
};
TrackSample sampleTrack(const TimelineTrack& track, float frame);

// Whether the property steps from key to key instead of blending.
bool isSteppedProperty(TrackProperty property);

// The easing curve of a name ("quadOut"); false for an unknown name. "linear" and "step" give no curve.
bool easeByName(std::string_view name, EaseCurve& curve, bool& step);

}  // namespace eng::ui
