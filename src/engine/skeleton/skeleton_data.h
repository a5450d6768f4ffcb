// The shared, read-only description of a skeleton as loaded from its ".json" file: bones, slots with their
// attachments, and animations. Many SkeletonAnimation nodes share one; names are turned into indices on loading
// so that posing walks flat arrays.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/types.h"

namespace eng::skel {

enum class Curve : std::uint8_t { LINEAR, STEPPED };

struct BoneData {
    std::string name;
    // Index of a bone listed earlier; -1 for the root.
    int parent = -1;
    float x = 0.0f;
    float y = 0.0f;
    // Degrees counter-clockwise.
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

struct AttachmentData {
    std::string name;
    std::string region;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    // The drawn size; nothing means the region's original size.
    std::optional<Size> size;
};

struct SlotData {
    std::string name;
    int bone = 0;
    // Index into `attachments`; -1 leaves the slot empty in the set-up pose.
    int setupAttachment = -1;
    Color4B color;
    bool additive = false;
    std::vector<AttachmentData> attachments;

    int findAttachment(std::string_view attachmentName) const;
};

// A keyed value: held from `time` and, unless stepped, blended towards the next key.
template <class V>
struct Key {
    float time = 0.0f;
    V value{};
    Curve curve = Curve::LINEAR;
};
using FloatKey = Key<float>;
using PairKey = Key<Vec2>;
using ColorKey = Key<Color4B>;

struct AttachmentKey {
    float time = 0.0f;
    // Index into the slot's attachments; -1 empties the slot.
    int attachment = -1;
};

struct BoneTimeline {
    int bone = 0;
    std::vector<PairKey> translate;
    std::vector<FloatKey> rotate;
    std::vector<PairKey> scale;
};

struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> attachment;
    std::vector<ColorKey> color;
};

struct EventKey {
    float time = 0.0f;
    std::string name;
};

struct AnimationData {
    std::string name;
    float duration = 0.0f;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    // In time order.
    std::vector<EventKey> events;
};

struct SkeletonData {
    Size bounds;
    // Parents always come before their children.
    std::vector<BoneData> bones;
    // In draw order, back to front.
    std::vector<SlotData> slots;
    std::vector<AnimationData> animations;

    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    const AnimationData* findAnimation(std::string_view name) const;
};

// Reads skeleton JSON; on a fault gives nothing and sets `error` to "<place>: <what is wrong>".
std::optional<SkeletonData> parseSkeletonData(std::string_view text, std::string& error);

}  // namespace eng::skel
