// The node that shows and plays a skeleton: named animations on tracks (the game uses track 0), a time scale,
// completion and event callbacks, bone positions. Its origin is the skeleton's origin; the node's tint,
// opacity and transform (a Y skew of 180 mirrors it) apply to every attachment. It advances only while it is
// on stage and not paused, so pausing the node pauses the animation.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_asset.h"
#include "engine/skeleton/skeleton_pose.h"

namespace eng {

class SkeletonAnimation : public Node {
public:
    // Called when an animation reaches its end: once for a single play, after every pass of a loop.
    using CompleteCallback = std::function<void(int track, const std::string& animation)>;
    using EventCallback = std::function<void(int track, const std::string& event)>;

    /* CONSTRUCTION */
    // Nothing, with a printed message, when the files are missing or broken.
    static std::shared_ptr<SkeletonAnimation> createWithFile(const std::string& jsonFile, const std::string& atlasFile);
    explicit SkeletonAnimation(std::shared_ptr<const skel::SkeletonAsset> asset);
    std::string_view getClassName() const override { return "SkeletonAnimation"; }

    /* ANIMATIONS */
    std::vector<std::string> getAnimationNames() const;
    bool hasAnimation(const std::string& name) const;
    // The authored length in seconds (not divided by the time scale); 0 and a message for an unknown name.
    float getDuration(const std::string& name) const;
    // Starts the animation at once and gives its authored length; an unknown name prints a message, changes
    // nothing and gives 0.
    float setAnimation(int track, const std::string& name, bool loop);
    // Queues the animation to start `delay` seconds after the track's current animation began; a delay of 0 or
    // less counts from the end of its (first) pass. Gives the authored length, 0 for an unknown name.
    float addAnimation(int track, const std::string& name, bool loop, float delay = 0.0f);
    void clearTrack(int track = 0);
    void clearTracks();
    // The name playing on the track, empty when none.
    std::string getCurrentAnimation(int track = 0) const;
    void setToSetupPose();

    /* TIME */
    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    /* CALLBACKS */
    void setCompleteListener(CompleteCallback callback) { _onComplete = std::move(callback); }
    void setEventListener(EventCallback callback) { _onEvent = std::move(callback); }

    /* FACING */
    // Mirrors the skeleton about its origin, bones and attachments alike (the node's own transform stays).
    void setFlippedX(bool flipped) override { _flipX = flipped; }
    void setFlippedY(bool flipped) override { _flipY = flipped; }
    bool isFlippedX() const { return _flipX; }
    bool isFlippedY() const { return _flipY; }

    /* BONES */
    // In the node's own space (the skeleton's origin at 0, 0), or nothing for an unknown bone.
    std::optional<Vec2> getBonePosition(const std::string& bone) const;
    // In world (design) space, through the node's transform: mirroring and scaling included.
    std::optional<Vec2> getBoneWorldPosition(const std::string& bone) const;
    const skel::SkeletonPose& getPose() const { return _pose; }

    /* FRAME */
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void onEnter() override;

private:
    struct Queued {
        const skel::AnimationData* animation;
        bool loop;
        float delay;
    };
    struct Track {
        const skel::AnimationData* animation = nullptr;
        bool loop = false;
        // The pose time: wrapped by loops, held at the end by single plays.
        float time = 0.0f;
        // Seconds since the animation started, which queued animations count their delay from.
        float elapsed = 0.0f;
        bool completed = false;
        std::deque<Queued> queue;
    };
    struct Notice {
        int track;
        const std::string* name;
        bool complete;
    };

    const skel::AnimationData* findAnimation(const std::string& name, const char* action) const;
    // The animation, when the track number is valid and the name known; else a message and nothing.
    const skel::AnimationData* findPlayable(int trackIndex, const std::string& name, const char* action) const;
    Track& track(int index);
    // Steps the track, switching to its queued animation when that one's start comes within the step.
    void advance(int index, float dt, std::vector<Notice>& notices);
    // Steps the track's current animation alone.
    void play(int index, float dt, std::vector<Notice>& notices);
    // Events in (from, to]; with `fromStart` also those at `from`.
    void fireEvents(int index, const skel::AnimationData& animation, float from, float to, bool fromStart,
                    std::vector<Notice>& notices) const;
    void refreshPose();
    // Skeleton space to node space: the flips.
    AffineTransform skeletonToNode() const;

    std::shared_ptr<const skel::SkeletonAsset> _asset;
    skel::SkeletonPose _pose;
    std::vector<Track> _tracks;
    float _timeScale = 1.0f;
    bool _flipX = false;
    bool _flipY = false;
    CompleteCallback _onComplete;
    EventCallback _onEvent;
    // Reused every frame to batch attachments sharing a page and blend.
    Mesh _mesh;
};

}  // namespace eng
