#include "engine/skeleton/skeleton_pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::skel {

namespace {

// The key at or before `time` and the fraction of the way to the next one; the fraction is 0 before the first
// key, after the last and on a stepped key.
template <class Key>
std::pair<std::size_t, float> locate(const std::vector<Key>& keys, float time) {
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    if (next == keys.begin()) {
        return {0, 0.0f};
    }
    const std::size_t index = static_cast<std::size_t>(next - keys.begin()) - 1;
    if (next == keys.end() || keys[index].curve == Curve::STEPPED) {
        return {index, 0.0f};
    }
    const float span = next->time - keys[index].time;
    return {index, span > 0.0f ? (time - keys[index].time) / span : 0.0f};
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec2 lerp(const Vec2& a, const Vec2& b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}
Color4B lerp(const Color4B& a, const Color4B& b, float t) {
    const auto mix = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(lerp(x, y, t)));
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

template <class V>
V sample(const std::vector<Key<V>>& keys, float time) {
    const auto [i, t] = locate(keys, time);
    return t == 0.0f ? keys[i].value : lerp(keys[i].value, keys[i + 1].value, t);
}

float sampleAngle(const std::vector<FloatKey>& keys, float time) {
    const auto [i, t] = locate(keys, time);
    if (t == 0.0f) {
        return keys[i].value;
    }
    // The short way round: 350 to 10 turns by +20, not -340.
    const float delta = std::remainder(keys[i + 1].value - keys[i].value, 360.0f);
    return keys[i].value + delta * t;
}

int sample(const std::vector<AttachmentKey>& keys, float time) {
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const AttachmentKey& key) { return t < key.time; });
    return next == keys.begin() ? keys.front().attachment : std::prev(next)->attachment;
}

}  // namespace

AffineTransform localTransform(float x, float y, float rotationDegrees, float scaleX, float scaleY) {
    const float r = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
}

SkeletonPose::SkeletonPose(const SkeletonData& data)
    : _data(&data),
      _local(data.bones.size()),
      _world(data.bones.size()),
      _attachment(data.slots.size(), -1),
      _color(data.slots.size()) {
    setToSetupPose();
    updateWorldTransforms();
}

void SkeletonPose::setToSetupPose() {
    for (std::size_t i = 0; i < _local.size(); ++i) {
        const BoneData& b = _data->bones[i];
        _local[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
    }
    for (std::size_t i = 0; i < _attachment.size(); ++i) {
        _attachment[i] = _data->slots[i].setupAttachment;
        _color[i] = _data->slots[i].color;
    }
}

void SkeletonPose::apply(const AnimationData& animation, float time) {
    setToSetupPose();
    for (const BoneTimeline& timeline : animation.bones) {
        Local& local = _local[timeline.bone];
        if (!timeline.translate.empty()) {
            const Vec2 move = sample(timeline.translate, time);
            local.x += move.x;
            local.y += move.y;
        }
        if (!timeline.rotate.empty()) {
            local.rotation += sampleAngle(timeline.rotate, time);
        }
        if (!timeline.scale.empty()) {
            const Vec2 scale = sample(timeline.scale, time);
            local.scaleX *= scale.x;
            local.scaleY *= scale.y;
        }
    }
    for (const SlotTimeline& timeline : animation.slots) {
        if (!timeline.attachment.empty()) {
            _attachment[timeline.slot] = sample(timeline.attachment, time);
        }
        if (!timeline.color.empty()) {
            _color[timeline.slot] = sample(timeline.color, time);
        }
    }
}

void SkeletonPose::updateWorldTransforms() {
    for (std::size_t i = 0; i < _local.size(); ++i) {
        const Local& l = _local[i];
        const AffineTransform local = localTransform(l.x, l.y, l.rotation, l.scaleX, l.scaleY);
        const int parent = _data->bones[i].parent;
        _world[i] = parent < 0 ? local : local.concat(_world[parent]);
    }
}

}  // namespace eng::skel
