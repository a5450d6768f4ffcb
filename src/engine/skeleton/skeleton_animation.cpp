/*
 * Plays a shared skeleton asset on up to eight tracks and draws the result. On each frame update()
 * steps the tracks through advance() and play(), which move times and collect notices without
 * calling out, then rebuilds the pose with refreshPose() and last hands the notices to the
 * listeners. draw() combines that pose with the quads the asset prepared beforehand. Tracks,
 * queues and notices hold plain pointers into the asset's data, so they rely on the node's shared
 * pointer to keep it alive.
 */
#include "engine/skeleton/skeleton_animation.h"

#include <cmath>
#include <cstdio>

#include "engine/render/texture.h"

namespace eng {

namespace {

// Track numbers are small by nature; anything past this is a mistake worth refusing.
constexpr int MAX_TRACKS = 8;

}  // namespace

std::shared_ptr<SkeletonAnimation> SkeletonAnimation::createWithFile(const std::string& jsonFile,
                                                                     const std::string& atlasFile) {
    auto asset = skel::loadSkeletonAsset(jsonFile, atlasFile);
    return asset ? Node::create<SkeletonAnimation>(std::move(asset)) : nullptr;
}

// The parameter has been moved from by the time the pose is built, so the pose reads _asset
// instead. That works because _asset is declared before _pose in the class; keep that order. The
// asset must not be null.
SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const skel::SkeletonAsset> asset)
    : _asset(std::move(asset)), _pose(_asset->data) {}

/* ANIMATIONS */

std::vector<std::string> SkeletonAnimation::getAnimationNames() const {
    std::vector<std::string> names;
    for (const skel::AnimationData& animation : _asset->data.animations) {
        names.push_back(animation.name);
    }
    return names;
}

// A quiet test: unlike findAnimation() it prints nothing for an unknown name.
bool SkeletonAnimation::hasAnimation(const std::string& name) const {
    return _asset->data.findAnimation(name) != nullptr;
}

const skel::AnimationData* SkeletonAnimation::findAnimation(const std::string& name, const char* action) const {
    const skel::AnimationData* animation = _asset->data.findAnimation(name);
    if (animation == nullptr) {
        std::fprintf(stderr, "%s: %s: no animation \"%s\"\n", _asset->name.c_str(), action, name.c_str());
    }
    return animation;
}

const skel::AnimationData* SkeletonAnimation::findPlayable(int trackIndex, const std::string& name,
                                                           const char* action) const {
    // Valid tracks are 0 to 7. Refusing the rest here keeps track() from being asked for a
    // negative index or a huge resize.
    if (trackIndex < 0 || trackIndex >= MAX_TRACKS) {
        std::fprintf(stderr, "%s: %s: no track %d\n", _asset->name.c_str(), action, trackIndex);
        return nullptr;
    }
    return findAnimation(name, action);
}

float SkeletonAnimation::getDuration(const std::string& name) const {
    const skel::AnimationData* animation = findAnimation(name, "getDuration");
    return animation != nullptr ? animation->duration : 0.0f;
}

SkeletonAnimation::Track& SkeletonAnimation::track(int index) {
    // Growing fills the gap with empty tracks: asking for track 3 first also creates 0 to 2, which
    // have no animation and are skipped when stepping and posing. Growth may move the tracks, so a
    // reference from an earlier call must not be used after it.
    if (static_cast<int>(_tracks.size()) <= index) {
        _tracks.resize(index + 1);
    }
    return _tracks[index];
}

float SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    const skel::AnimationData* animation = findPlayable(trackIndex, name, "setAnimation");
    if (animation == nullptr) {
        return 0.0f;
    }
    Track& t = track(trackIndex);
    // Replacing the whole track also drops its queue and resets both clocks, so nothing queued
    // behind the old animation survives.
    t = Track{animation, loop, 0.0f, 0.0f, false, {}};
    // Shows the first frame at once, so bone positions asked for before the next update() already
    // belong to the new animation.
    refreshPose();
    return animation->duration;
}

float SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    const skel::AnimationData* animation = findPlayable(trackIndex, name, "addAnimation");
    if (animation == nullptr) {
        return 0.0f;
    }
    Track& t = track(trackIndex);
    // With nothing on the track there is no start to count from, so the animation begins
    // immediately and the delay is not used.
    if (t.animation == nullptr) {
        return setAnimation(trackIndex, name, loop);
    }
    t.queue.push_back({animation, loop, delay});
    return animation->duration;
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    if (trackIndex >= 0 && trackIndex < static_cast<int>(_tracks.size())) {
        _tracks[trackIndex] = Track{};
        refreshPose();
    }
}

void SkeletonAnimation::clearTracks() {
    _tracks.clear();
    refreshPose();
}

// A single play that has ended is still reported, because its track keeps the animation, held at
// the last frame, until it is replaced or cleared.
std::string SkeletonAnimation::getCurrentAnimation(int trackIndex) const {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(_tracks.size()) || _tracks[trackIndex].animation == nullptr) {
        return {};
    }
    return _tracks[trackIndex].animation->name;
}

// Touches the pose alone. Tracks keep their animations and times, so the next refreshPose() poses
// them again.
void SkeletonAnimation::setToSetupPose() {
    _pose.setToSetupPose();
    _pose.updateWorldTransforms();
}

/* BONES */

std::optional<Vec2> SkeletonAnimation::getBonePosition(const std::string& bone) const {
    const int index = _asset->data.findBone(bone);
    if (index < 0) {
        return std::nullopt;
    }
    return skeletonToNode().apply(_pose.getBonePosition(index));
}

// Shared by draw() and getBonePosition(), so pictures and reported bones mirror together: with X
// flipped, a bone at (30, 10) is reported at (-30, 10).
AffineTransform SkeletonAnimation::skeletonToNode() const {
    return AffineTransform::scaling(_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f);
}

std::optional<Vec2> SkeletonAnimation::getBoneWorldPosition(const std::string& bone) const {
    const std::optional<Vec2> local = getBonePosition(bone);
    if (!local) {
        return std::nullopt;
    }
    return convertToWorldSpace(*local);
}

/* FRAME */

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::fireEvents(int index, const skel::AnimationData& animation, float from, float to,
                                   bool fromStart, std::vector<Notice>& notices) const {
    for (const skel::EventKey& event : animation.events) {
        // The start is left out so that a key sitting exactly on a step boundary fires in the step
        // that reaches it and not again in the next. The exception is the start of a pass, where a
        // key at time 0 has no earlier step to catch it.
        if ((event.time > from || (fromStart && event.time == from)) && event.time <= to) {
            notices.push_back({index, &event.name, false});
        }
    }
}

void SkeletonAnimation::advance(int index, float dt, std::vector<Notice>& notices) {
    Track& t = _tracks[index];
    if (t.animation == nullptr) {
        return;
    }
    if (!t.queue.empty()) {
        // A copy, since pop_front() below destroys the queue's entry.
        const Queued next = t.queue.front();
        // For a current animation of 1.0 s, a delay of 0.3 starts the next at 0.3, a delay of 0 at
        // 1.0 and a delay of -0.2 at 0.8.
        const float startAt = next.delay > 0.0f ? next.delay : std::max(0.0f, t.animation->duration + next.delay);
        if (t.elapsed + dt >= startAt) {
            // Splits the step at the switch so no time is lost: with a start at 0.8, 0.7 elapsed
            // and a step of 0.25, the old animation plays 0.1 and the new one gets the other 0.15.
            // An animation queued after its start had already passed gives 0 here and switches at
            // once.
            const float until = std::max(0.0f, startAt - t.elapsed);
            play(index, until, notices);
            t.queue.pop_front();
            t.animation = next.animation;
            t.loop = next.loop;
            t.time = 0.0f;
            t.elapsed = 0.0f;
            t.completed = false;
            // The rest of the step may reach the next queued start too, hence the recursion; each
            // level removes one entry, so it ends with the queue.
            advance(index, dt - until, notices);
            return;
        }
    }
    play(index, dt, notices);
}

void SkeletonAnimation::play(int index, float dt, std::vector<Notice>& notices) {
    Track& t = _tracks[index];
    const float duration = t.animation->duration;
    bool fromStart = t.elapsed == 0.0f;
    t.elapsed += dt;
    // A loop of zero length takes the single-play path below, as the wrapping while would never
    // end for it.
    if (t.loop && duration > 0.0f) {
        float from = t.time;
        t.time += dt;
        // A long step can wrap several times, with a completion for each pass. At duration 1.0, a
        // step of 0.3 from 0.9 fires events in (0.9, 1.0], reports completion, then fires those
        // from 0 up to and including 0.2.
        while (t.time >= duration) {
            fireEvents(index, *t.animation, from, duration, fromStart, notices);
            notices.push_back({index, &t.animation->name, true});
            t.time -= duration;
            from = 0.0f;
            fromStart = true;
        }
        fireEvents(index, *t.animation, from, t.time, fromStart, notices);
        return;
    }
    const float before = t.time;
    t.time = std::min(t.time + dt, duration);
    fireEvents(index, *t.animation, before, t.time, fromStart, notices);
    // The time stays at the end from now on, so the flag is what limits a single play to one
    // completion.
    if (!t.completed && t.time >= duration) {
        t.completed = true;
        notices.push_back({index, &t.animation->name, true});
    }
}

void SkeletonAnimation::update(float dt) {
    // Callbacks wait until stepping is over: one that calls setAnimation() could resize _tracks
    // while advance() and play() hold references into it. Waiting also lets listeners see the new
    // pose.
    std::vector<Notice> notices;
    const float step = dt * _timeScale;
    for (int i = 0; i < static_cast<int>(_tracks.size()); ++i) {
        advance(i, step, notices);
    }
    refreshPose();
    if (notices.empty()) {
        return;
    }
    // A callback may start other animations or remove this node; keep it alive until the last one has run.
    const auto self = shared_from_this();
    for (const Notice& notice : notices) {
        if (notice.complete && _onComplete) {
            _onComplete(notice.track, *notice.name);
        } else if (!notice.complete && _onEvent) {
            _onEvent(notice.track, *notice.name);
        }
    }
}

// Rebuilds the pose from the setup pose instead of adding to the last frame, then applies the
// tracks in ascending order. World transforms come last because they depend on the finished local
// values.
void SkeletonAnimation::refreshPose() {
    _pose.setToSetupPose();
    for (const Track& t : _tracks) {
        if (t.animation != nullptr) {
            _pose.apply(*t.animation, std::min(t.time, t.animation->duration));
        }
    }
    _pose.updateWorldTransforms();
}

void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const skel::SkeletonData& data = _asset->data;
    const AffineTransform skeletonToWorld = skeletonToNode().concat(nodeToWorld);
    const Color3B& tint = getDisplayedColor();
    const std::uint8_t opacity = getDisplayedOpacity();
    int batchPage = -1;
    BlendMode batchBlend = BlendMode::NORMAL;
    const auto flush = [&] {
        if (!_mesh.empty()) {
            _mesh.draw(renderer, _asset->pages[batchPage].get(), batchBlend);
        }
        _mesh.clear();
    };
    for (std::size_t s = 0; s < data.slots.size(); ++s) {
        // Negative means the slot is empty, as after a key whose name is null.
        const int attachment = _pose.getSlotAttachment(static_cast<int>(s));
        if (attachment < 0) {
            continue;
        }
        const skel::AttachmentQuad& quad = _asset->quads[s][attachment];
        if (quad.page < 0 || !_asset->pages[quad.page]) {
            continue;
        }
        const BlendMode blend = data.slots[s].additive ? BlendMode::ADDITIVE : BlendMode::NORMAL;
        // Slots are drawn in their listed order, so only neighbours sharing page and blend are
        // merged: pages 0, 0, 1, 0 take three draws. On the first change the mesh is still empty,
        // so flush() never looks up page -1.
        if (quad.page != batchPage || blend != batchBlend) {
            flush();
            batchPage = quad.page;
            batchBlend = blend;
        }
        const Color4B& slot = _pose.getSlotColor(static_cast<int>(s));
        // Channels multiply on a 0-255 scale, where 255 leaves the other factor as it is: 200 with
        // 128 gives 100.
        const Color4B color{
            static_cast<std::uint8_t>(tint.r * slot.r / 255), static_cast<std::uint8_t>(tint.g * slot.g / 255),
            static_cast<std::uint8_t>(tint.b * slot.b / 255), static_cast<std::uint8_t>(opacity * slot.a / 255)};
        // Applied from the inside out: bone to skeleton, then the flips, then the node's own
        // transform.
        const AffineTransform toWorld = _pose.getBoneWorldTransform(data.slots[s].bone).concat(skeletonToWorld);
        Vertex corners[4];
        for (int c = 0; c < 4; ++c) {
            corners[c] = {toWorld.apply(quad.corners[c]), quad.uvs[c].x, quad.uvs[c].y, color};
        }
        _mesh.addQuad(corners);
    }
    if (batchPage >= 0) {
        flush();
    }
}

}  // namespace eng
