// The drawable part of a battle object: an object of the registry's skin pool made for an owner, whose nodes hang
// below the owner's node. It copies its collision and art sizes into the owner, exposes its main drawable as _body
// (hits tint it, the pause freezes it, deaths fade it), plays named actions through its motion players and mirrors
// the art to face right. Skins are never updated and never die; the registry drops them when the battle ends.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/game/base.h"
#include "app/game/object/skin/motion.h"
#include "app/game/other/enum.h"
#include "engine/base/size.h"

namespace eng {
class Node;
class SkeletonAnimation;
class Sprite;
}  // namespace eng

class SkinBase : public Base {
public:
    SkinBase() { _needUpdate = false; }
    ~SkinBase() override;

    /* LIFE CYCLE */
    // Binds the skin to its owner, whose _skin it becomes.
    void construct(Object* owner, const morvix::Value& args) override;
    void destroy() override;

    /* LOADING */
    // Whether the battle's image list holds the file (skeleton data files included).
    static bool isFileExist(const std::string& filename);
    FrameMotion& addFrameAni(const std::string& actName, const std::string& imageFile, int num);
    // A second skeleton in one skin is a programming error.
    void loadFromSkeleton(const std::string& jsonFile, const std::string& atlas);
    // Sizes, theme name and the skeleton of the record's name and level step.
    void loadFromConfig(const morvix::Value& data);
    // The frame sequence "<theme>_<level>_<action>_<n>.png" of the highest level from the owner's down to 1.
    Motion* tryLoadFrameAnime(const std::string& actName);
    // The stored motion, else a frame sequence; nothing (printed) when neither exists.
    Motion* getMotion(const std::string& actName);

    /* PLAYING */
    // Stops the motion in use, starts the action facing as the skin faces and gives its duration; nothing when the
    // skin has no such action, and the action in use goes on.
    std::optional<double> play(const std::string& actName, bool loop, std::optional<double> timeScale = std::nullopt,
                               std::optional<double> frameDelay = std::nullopt);
    void setTimeScale(double timeScale);
    // The art looks left; facing right mirrors the motion in use.
    void updateToword(std::optional<Direction> toword = std::nullopt);
    // The action's duration, 0 when there is none.
    double getInfo(const std::string& name);
    void stop();
    void pause();
    void resume();

    /* FIELDS, read in place by controllers, towers and effects */
    Object* _object = nullptr;  // the owner, which outlives the skin's use
    eng::Size _collideSize{0.0f, 0.0f};
    eng::Size _themeSize{120.0f, 120.0f};
    std::shared_ptr<eng::Node> _body;
    std::shared_ptr<eng::SkeletonAnimation> _skeleton;
    std::shared_ptr<eng::Sprite> _sprite;
    Motion* _motion = nullptr;
    std::map<std::string, std::shared_ptr<Motion>, std::less<>> _motions;
    Direction _curToword = Direction::Left;
    std::string _themeName;

protected:
    // Copies the record's collide and theme sizes into the skin and the owner; false when one is missing.
    bool copySizes(const morvix::Value& data);
};
