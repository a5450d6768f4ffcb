// One skeleton's current pose: each bone's local transform and world transform (in skeleton space), and each
// slot's attachment and colour. Kept in flat arrays indexed like the data's bones and slots.
#pragma once

#include <vector>

#include "engine/base/types.h"
#include "engine/skeleton/skeleton_data.h"

namespace eng::skel {

class SkeletonPose {
public:
    // The data must outlive the pose.
    explicit SkeletonPose(const SkeletonData& data);

    /* POSING */
    void setToSetupPose();
    // The set-up pose with the animation's keys at `time` seconds applied (clamped to the keyed range).
    void apply(const AnimationData& animation, float time);
    // Recomputes the world transforms from the local ones, parents first.
    void updateWorldTransforms();

    /* READING */
    const SkeletonData& getData() const { return *_data; }
    // Skeleton space: x right, y up, the skeleton's origin at (0, 0).
    const AffineTransform& getBoneWorldTransform(int bone) const { return _world[bone]; }
    Vec2 getBonePosition(int bone) const { return {_world[bone].tx, _world[bone].ty}; }
    // -1 when the slot shows nothing.
    int getSlotAttachment(int slot) const { return _attachment[slot]; }
    const Color4B& getSlotColor(int slot) const { return _color[slot]; }

private:
    struct Local {
        float x = 0.0f;
        float y = 0.0f;
        float rotation = 0.0f;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
    };

    const SkeletonData* _data;
    std::vector<Local> _local;
    std::vector<AffineTransform> _world;
    std::vector<int> _attachment;
    std::vector<Color4B> _color;
};

// A counter-clockwise rotation by degrees, then scale: the local frame of bones and attachments.
AffineTransform localTransform(float x, float y, float rotationDegrees, float scaleX, float scaleY);

}  // namespace eng::skel
