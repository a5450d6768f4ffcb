/*
 * Plays named actions on a skeleton's track 0 or as a tagged frame action on the skin's sprite.
 * Both kinds keep their time scale between plays and divide the duration they return by it. The
 * frame motions of one skin share its sprite and one action tag, so the skin stops the motion in
 * use before it starts another.
 */
#include "app/game/object/skin/motion.h"

#include "app/game/object/skin/skin_base.h"
#include "engine/action/composite_actions.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "morvix/frame_animation.h"

/* SKELETON */

double SkeletonMotion::play(const std::string& name, bool loop, std::optional<double> timeScale,
                            std::optional<double>) {
    _curName = name;
    if (timeScale) setTimeScale(*timeScale);
    // An animation of 2 seconds at time scale 2 reports 1 second.
    return _skeleton->setAnimation(0, name, loop) / _timeScale;
}

eng::Node* SkeletonMotion::mainNode() const {
    return _skeleton;
}

// The base keeps the scale for the duration play returns, the skeleton for the speed shown; both
// must change together.
void SkeletonMotion::setTimeScale(double timeScale) {
    Motion::setTimeScale(timeScale);
    _skeleton->setTimeScale(static_cast<float>(timeScale));
}

double SkeletonMotion::getInfo(const std::string& name) const {
    return _skeleton->getDuration(name);
}

void SkeletonMotion::pause() {
    _skeleton->pause();
}

void SkeletonMotion::resume() {
    _skeleton->resume();
}

void SkeletonMotion::stop() {
    _skeleton->clearTrack(0);
}

/* FRAME SEQUENCE */

double FrameMotion::play(const std::string&, bool loop, std::optional<double> timeScale,
                         std::optional<double> frameDelay) {
    eng::Sprite* sprite = _skin->_sprite.get();
    // A replay would otherwise leave two sequences with the same tag changing the sprite's
    // picture.
    if (_actionTag) stop();
    if (timeScale) _timeScale = *timeScale;
    _frameDelay = frameDelay.value_or(kDefaultFrameDelay);
    // Always under a speed action, so a later time scale can act on the running sequence.
    auto action =
        eng::Speed::create(morvix::createFramesAni(_imageFile, _num, loop, 1.0f, static_cast<float>(_frameDelay)),
                           static_cast<float>(_timeScale));
    action->setTag(kActionTag);
    _actionTag = kActionTag;
    if (sprite != nullptr) sprite->runAction(action);
    // 8 frames at 0.1 seconds and time scale 2 give 0.4 seconds.
    return _frameDelay * _num / _timeScale;
}

eng::Node* FrameMotion::mainNode() const {
    return _skin->_sprite.get();
}

void FrameMotion::setTimeScale(double timeScale) {
    Motion::setTimeScale(timeScale);
    eng::Sprite* sprite = _skin->_sprite.get();
    if (sprite == nullptr) return;
    // Finds nothing when no sequence is running; the stored scale then takes effect at the next
    // play.
    if (auto* speed = dynamic_cast<eng::Speed*>(sprite->getActionByTag(kActionTag))) {
        speed->setSpeed(static_cast<float>(timeScale));
    }
}

// Uses the delay of the latest play, or the default before the first one.
double FrameMotion::getInfo(const std::string&) const {
    return _frameDelay * _num;
}

void FrameMotion::pause() {
    if (_skin->_sprite) _skin->_sprite->pause();
}

void FrameMotion::resume() {
    if (_skin->_sprite) _skin->_sprite->resume();
}

void FrameMotion::stop() {
    // Stops by tag, so other actions on the sprite, such as a tint, go on.
    if (_skin->_sprite) _skin->_sprite->stopActionByTag(kActionTag);
}
