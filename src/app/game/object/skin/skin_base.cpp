/*
 * Loads a skin's art and plays its actions by name. loadFromConfig copies the sizes, stores the
 * theme name and loads a skeleton, whose animations all enter _motions under their names. play
 * asks getMotion for the action, which falls back to numbered frame images and keeps what it
 * finds. One motion is in use at a time, and scale, pause, resume and stop go to that one. The
 * frame search needs the theme name, so loadFromConfig has to come before it.
 */
#include "app/game/object/skin/skin_base.h"

#include "app/game/center/config_center.h"
#include "app/game/config/campaign.h"
#include "app/game/object/object.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "morvix/assert.h"
#include "morvix/log.h"

namespace {

eng::Size sizeOf(const morvix::Value& record) {
    return {static_cast<float>(record["width"].asNumber(0.0)), static_cast<float>(record["height"].asNumber(0.0))};
}

}  // namespace

SkinBase::~SkinBase() = default;

void SkinBase::construct(Object* owner, const morvix::Value& args) {
    Base::construct(owner, args);
    FZ_ASSERT(owner != nullptr, "a skin needs an owner");
    _object = owner;
    owner->_skin = this;
}

void SkinBase::destroy() {
    // _motion points into _motions, and the motions hold plain pointers to the skeleton, so both
    // go before the drawables.
    _motion = nullptr;
    _motions.clear();
    _body.reset();
    _skeleton.reset();
    _sprite.reset();
    _object = nullptr;
    Base::destroy();
}

/* LOADING */

bool SkinBase::isFileExist(const std::string& filename) {
    return g_configCenter != nullptr && g_configCenter->_imageList[morvix::Value(filename)].asNumber(0.0) == 1.0;
}

// Adding an action under a name already stored replaces its motion and frees the old one, unless
// another name shares it. The returned reference lasts only as long as the entry.
FrameMotion& SkinBase::addFrameAni(const std::string& actName, const std::string& imageFile, int num) {
    auto motion = std::make_shared<FrameMotion>(*_object, *this, imageFile, num);
    FrameMotion& made = *motion;
    _motions[actName] = std::move(motion);
    return made;
}

void SkinBase::loadFromSkeleton(const std::string& jsonFile, const std::string& atlas) {
    FZ_ASSERT(!_skeleton, "a skin holds one skeleton");
    _skeleton = eng::SkeletonAnimation::createWithFile(jsonFile, atlas);
    if (!_skeleton) return;
    _object->_node->addChild(_skeleton);
    const auto motion = std::make_shared<SkeletonMotion>(*_object, *this, *_skeleton);
    // All the names share one motion, so a time scale set during one animation also holds for the
    // next.
    for (const std::string& name : _skeleton->getAnimationNames()) _motions[name] = motion;
}

bool SkinBase::copySizes(const morvix::Value& data) {
    const morvix::Value& collide = data["collide"];
    const morvix::Value& theme = data["theme"];
    // A size missing from the record leaves the earlier one in both the skin and the owner.
    if (collide.isTable()) _object->_collideSize = _collideSize = sizeOf(collide);
    if (theme.isTable()) _object->_themeSize = _themeSize = sizeOf(theme);
    return collide.isTable() && theme.isTable();
}

void SkinBase::loadFromConfig(const morvix::Value& data) {
    copySizes(data);
    _themeName = std::string(data["name"].asString());
    const int level = static_cast<int>(data["level"].asNumber(0.0));
    // Name "abc" with level 0 or none gives "skel_abc"; a positive level appends the look number
    // that enemyLookOf returns for it.
    const std::string base =
        "skel_" + _themeName + (level > 0 ? "_" + std::to_string(enemyLookOf(level)) : std::string());
    if (isFileExist(base + ".json")) {
        loadFromSkeleton(base + ".json", base + ".atlas");
    } else {
        morvix::log(base + " not found!!!");
    }
}

Motion* SkinBase::tryLoadFrameAnime(const std::string& actName) {
    // The records carry their level as "level"; levels without their own frames fall back to lower ones.
    const int start = std::max(1, static_cast<int>(_object->getPropValue("level").asNumber(1.0)));
    // An owner at level 3 whose theme has frames only for level 1 tries 3, then 2, and plays those
    // of level 1.
    for (int level = start; level >= 1; --level) {
        const std::string prefix = _themeName + "_" + std::to_string(level) + "_" + actName + "_";
        if (!isFileExist(prefix + "1.png")) continue;
        // Counting stops at the first gap: with images 1, 2 and 4 the sequence has 2 frames.
        int count = 1;
        while (isFileExist(prefix + std::to_string(count + 1) + ".png")) ++count;
        // Kept under the action's own name, so the image list is searched once per action.
        return &addFrameAni(actName, prefix + "%d.png", count);
    }
    return nullptr;
}

// Only hits are kept; an action that doesn't exist is searched for and logged again at each call.
Motion* SkinBase::getMotion(const std::string& actName) {
    if (const auto it = _motions.find(actName); it != _motions.end()) return it->second.get();
    Motion* found = tryLoadFrameAnime(actName);
    if (found == nullptr) morvix::log("anime " + actName + " create error!");
    return found;
}

/* PLAYING */

std::optional<double> SkinBase::play(const std::string& actName, bool loop, std::optional<double> timeScale,
                                     std::optional<double> frameDelay) {
    Motion* motion = getMotion(actName);
    if (motion == nullptr) return std::nullopt;
    if (_motion != nullptr) _motion->stop();
    _motion = motion;
    // Must follow the change of _motion: skeleton and sprite are separate nodes, and the one about
    // to play may still face the old way.
    updateToword();
    return motion->play(actName, loop, timeScale, frameDelay);
}

// Reaches only the motion in use; another motion keeps its own scale.
void SkinBase::setTimeScale(double timeScale) {
    if (_motion != nullptr) _motion->setTimeScale(timeScale);
}

void SkinBase::updateToword(std::optional<Direction> toword) {
    // The direction is kept even when nothing plays yet, and the next play applies it.
    if (toword) _curToword = *toword;
    if (_motion == nullptr) return;
    if (eng::Node* node = _motion->mainNode()) node->setRotationSkewY(_curToword == Direction::Right ? 180.0f : 0.0f);
}

// Asking for a duration can load the action's frames, but it doesn't change what is playing.
double SkinBase::getInfo(const std::string& name) {
    Motion* motion = getMotion(name);
    return motion != nullptr ? motion->getInfo(name) : 0.0;
}

void SkinBase::stop() {
    if (_motion != nullptr) _motion->stop();
}

void SkinBase::pause() {
    if (_motion != nullptr) _motion->pause();
}

void SkinBase::resume() {
    if (_motion != nullptr) _motion->resume();
}
