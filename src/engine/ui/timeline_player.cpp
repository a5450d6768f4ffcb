/*
 * Runs layout timelines as actions on the root of a widget tree. The player remembers the latest
 * tree per file and starts a TimelineAction on it; the action binds its tracks to nodes once at
 * the start, then samples each track at every advance and writes the result to the node. Trees,
 * nodes and running actions are held weakly, so playing a timeline does not keep widgets alive,
 * whereas the description is shared because tracks and image names are pointed to inside it.
 */
#include "engine/ui/timeline_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/sprite_frame_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/ui_loader.h"

namespace eng::ui {

namespace {

// Rounds and clamps, because easing can overshoot the key values: 270 becomes 255 and -4 becomes 0
// instead of wrapping around.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

void showImage(Node& node, const std::string& name) {
    if (auto* image = dynamic_cast<ImageView*>(&node)) {
        image->loadTexture(name);
    } else if (auto* button = dynamic_cast<Button*>(&node)) {
        button->loadTextureNormal(name);
    } else if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
        // A sprite takes a cached sprite frame of that name if there is one, otherwise the name is
        // used as a texture.
        if (auto frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name)) {
            sprite->setSpriteFrame(frame);
        } else {
            sprite->setTexture(name);
        }
    }
}

}  // namespace

/* TIMELINE ACTION */

TimelineAction::TimelineAction(std::shared_ptr<const ExportDesc> keepAlive, const TimelineDesc& timeline,
                               float frameRate, std::function<void()> onEnd)
    : _keepAlive(std::move(keepAlive)),
      _timeline(timeline),
      _frameRate(frameRate),
      _duration(static_cast<double>(timeline.length) / frameRate),
      _onEnd(std::move(onEnd)) {}

// Resets all progress, so the same action can be started again. Tracks whose node is not found
// below the target are left out, and the others still play.
void TimelineAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0.0;
    _done = false;
    _bound.clear();
    for (const TimelineTrack& track : _timeline.tracks) {
        Node* node = seekByPath(*target, track.node);
        if (node != nullptr) {
            // The null last image differs from any key's image, so the first frame always shows
            // its picture.
            _bound.push_back({&track, node->shared_from_this(), nullptr});
        }
    }
    // Shows the opening frame at once instead of waiting for the first advance.
    applyFrame(0.0f);
}

void TimelineAction::applyFrame(float frame) {
    for (Bound& bound : _bound) {
        // A node may have been removed and destroyed since the start; its track is then passed
        // over.
        const std::shared_ptr<Node> node = bound.node.lock();
        if (!node) {
            continue;
        }
        const TrackSample s = sampleTrack(*bound.track, frame);
        const auto& v = s.value;
        switch (bound.track->property) {
            case TrackProperty::POSITION:
                node->setPosition(v[0], v[1]);
                break;
            case TrackProperty::SCALE:
                node->setScale(v[0], v[1]);
                break;
            case TrackProperty::ROTATION:
                node->setRotation(v[0]);
                break;
            case TrackProperty::OPACITY:
                node->setOpacity(toByte(v[0]));
                break;
            case TrackProperty::COLOR:
                node->setColor({toByte(v[0]), toByte(v[1]), toByte(v[2])});
                break;
            case TrackProperty::VISIBLE:
                node->setVisible(v[0] > 0.5f);
                break;
            case TrackProperty::IMAGE:
                // Pictures are swapped only when the key changes, not every frame.
                if (s.image != bound.lastImage) {
                    bound.lastImage = s.image;
                    showImage(*node, *s.image);
                }
                break;
        }
    }
}

// Moves the timeline on by dt seconds and returns the part of dt that was not used, which is 0
// while it is still running.
double TimelineAction::advance(double dt) {
    if (_done) {
        return dt;
    }
    _elapsed += dt;
    // A loop of zero length would never leave the subtraction below, so it is handled as a single
    // pass and ends at once.
    if (_timeline.loop && _duration > 0.0) {
        int passes = 0;
        // One long step can cover several passes. With a duration of 1.0 s, 0.9 elapsed and dt
        // 2.3, the sum 3.2 makes 3 passes and leaves 0.2, which is frame 6 at 30 frames per
        // second.
        while (_elapsed + TIME_EPSILON >= _duration) {
            // The epsilon lets a pass end slightly early, so the difference can be just below
            // zero.
            _elapsed = std::max(0.0, _elapsed - _duration);
            ++passes;
        }
        applyFrame(static_cast<float>(_elapsed * _frameRate));
        // The callback runs once for each completed pass, after the nodes already show the new
        // frame.
        for (int i = 0; i < passes && _onEnd; ++i) {
            _onEnd();
        }
        return 0.0;
    }
    if (_elapsed + TIME_EPSILON < _duration) {
        applyFrame(static_cast<float>(_elapsed * _frameRate));
        return 0.0;
    }
    _done = true;
    // Uses the exact length, so the nodes end on the final frame however far the step went past
    // it.
    applyFrame(static_cast<float>(_timeline.length));
    // Worked out before the callback, while the members can still be read. With a duration of 1.0
    // s, 0.95 elapsed and dt 0.1, about 0.05 is handed back.
    const double leftover = std::max(0.0, _elapsed - _duration);
    if (_onEnd) {
        // The callback may stop this action or remove the tree; nothing is touched after it.
        const std::function<void()> onEnd = std::move(_onEnd);
        onEnd();
    }
    return leftover;
}

/* PLAYER */

TimelinePlayer& TimelinePlayer::getInstance() {
    static TimelinePlayer player;
    return player;
}

void TimelinePlayer::registerTree(const std::shared_ptr<const ExportDesc>& desc, const std::shared_ptr<Node>& root) {
    // Replaces any earlier entry of the file along with its list of running actions, so actions on
    // the older tree can no longer be stopped by name.
    _trees[desc->fileName] = Entry{desc, root, {}};
}

std::shared_ptr<TimelineAction> TimelinePlayer::play(Node& root, const std::shared_ptr<const ExportDesc>& desc,
                                                     const std::string& actionName, std::function<void()> onEnd) {
    const TimelineDesc* timeline = desc->findAction(actionName);
    if (timeline == nullptr) {
        std::fprintf(stderr, "%s: no timeline action \"%s\"\n", desc->fileName.c_str(), actionName.c_str());
        return nullptr;
    }
    // The description goes along as the keep-alive, because the action stores the timeline by
    // reference.
    auto action = std::make_shared<TimelineAction>(desc, *timeline, desc->frameRate, std::move(onEnd));
    root.runAction(action);
    return action;
}

std::shared_ptr<TimelineAction> TimelinePlayer::playActionByName(const std::string& fileName,
                                                                 const std::string& actionName,
                                                                 std::function<void()> onEnd) {
    const auto found = _trees.find(fileName);
    // The lock keeps the root alive for the rest of the call.
    const std::shared_ptr<Node> root = found == _trees.end() ? nullptr : found->second.root.lock();
    if (!root) {
        std::fprintf(stderr, "%s: no live tree to play \"%s\" on\n", fileName.c_str(), actionName.c_str());
        return nullptr;
    }
    std::shared_ptr<TimelineAction> action = play(*root, found->second.desc, actionName, std::move(onEnd));
    if (action) {
        // Playing the same name again overwrites this entry, so a stop by name reaches the latest
        // run.
        found->second.running[actionName] = action;
    }
    return action;
}

void TimelinePlayer::stopActionByName(const std::string& fileName, const std::string& actionName) {
    const auto found = _trees.find(fileName);
    if (found == _trees.end()) {
        return;
    }
    const auto running = found->second.running.find(actionName);
    const std::shared_ptr<Node> root = found->second.root.lock();
    if (running == found->second.running.end() || !root) {
        return;
    }
    // The action may already have ended and been released; then just the stale entry is removed.
    if (const auto action = running->second.lock()) {
        root->stopAction(action.get());
    }
    found->second.running.erase(running);
}

void TimelinePlayer::clear() {
    // Running actions go on, since each holds its own share of the description.
    _trees.clear();
}

}  // namespace eng::ui
