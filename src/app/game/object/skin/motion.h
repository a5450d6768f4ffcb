// The players a skin plays its actions through: one skeleton shared by all of its animations, or one numbered frame
// sequence run on the skin's sprite. Each reports how long the action it started lasts, so callers can time the
// steps that follow an animation without listening to it.
#pragma once

#include <optional>
#include <string>

namespace eng {
class Node;
class SkeletonAnimation;
class Sprite;
}  // namespace eng

class Object;
class SkinBase;

class Motion {
public:
    // A lifetime note: the skin owns its motions and outlives them; the owner outlives the skin's use of them.
    Motion(Object& object, SkinBase& skin) : _object(&object), _skin(&skin) {}
    virtual ~Motion() = default;
    Motion(const Motion&) = delete;
    Motion& operator=(const Motion&) = delete;

    // Starts the action and gives its duration in seconds at the time scale in force. A time scale given here stays
    // in force for later plays; frameDelay is the seconds per frame of a frame sequence (0.1 when not given).
    virtual double play(const std::string& name, bool loop, std::optional<double> timeScale,
                        std::optional<double> frameDelay) = 0;
    // The node that faces: mirrored when the skin looks right.
    virtual eng::Node* mainNode() const { return nullptr; }
    virtual void setTimeScale(double timeScale) { _timeScale = timeScale; }
    // The action's duration at time scale 1.
    virtual double getInfo(const std::string& /*name*/) const { return 0.0; }
    virtual void pause() {}
    virtual void resume() {}
    virtual void stop() {}

protected:
    Object* _object;
    SkinBase* _skin;
    double _timeScale = 1.0;
};

class SkeletonMotion : public Motion {
public:
    SkeletonMotion(Object& object, SkinBase& skin, eng::SkeletonAnimation& skeleton)
        : Motion(object, skin), _skeleton(&skeleton) {}

    double play(const std::string& name, bool loop, std::optional<double> timeScale,
                std::optional<double> frameDelay) override;
    eng::Node* mainNode() const override;
    void setTimeScale(double timeScale) override;
    double getInfo(const std::string& name) const override;
    void pause() override;
    void resume() override;
    void stop() override;

    std::string _curName;

private:
    eng::SkeletonAnimation* _skeleton;  // a child of the owner's node, held by the skin
};

class FrameMotion : public Motion {
public:
    // The frames are imageFile with %d replaced by 1 to num.
    FrameMotion(Object& object, SkinBase& skin, std::string imageFile, int num)
        : Motion(object, skin), _num(num), _imageFile(std::move(imageFile)) {}

    static constexpr int kActionTag = 1001;
    static constexpr double kDefaultFrameDelay = 0.1;

    double play(const std::string& name, bool loop, std::optional<double> timeScale,
                std::optional<double> frameDelay) override;
    eng::Node* mainNode() const override;
    void setTimeScale(double timeScale) override;
    double getInfo(const std::string& name) const override;
    void pause() override;
    void resume() override;
    void stop() override;

    int _num;
    std::string _imageFile;
    std::optional<int> _actionTag;  // set by the first play

private:
    // The delay of the sequence playing now; the duration reported is what the frames really take.
    double _frameDelay = kDefaultFrameDelay;
};
