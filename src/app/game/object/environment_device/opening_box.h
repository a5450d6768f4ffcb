// What the treasure box and the water box share: the time that opens them, the progress bar that shows it, and
// the opening itself: the awards shown one after another, then the bound towers, places, devices and traps made
// and grown in 0.04 s apart, and the box gone 0.8 s later.
#pragma once

#include <memory>
#include <string>

#include "app/game/object/environment_device/award_pickup.h"
#include "app/game/object/environment_device/env_device_base.h"
#include "app/game/object/environment_device/sealed_objects.h"

namespace eng {
class SkeletonAnimation;
}

class OpeningBox : public EnvDeviceBase, public AwardPickup, public SealedObjects {
public:
    static constexpr float kBuildDt = 0.04f;
    static constexpr float kOpenTime = 0.8f;
    static constexpr float kDelayFinishTime = 0.8f;

    void construct(Object* owner, const morvix::Value& args) override;
    void init(const morvix::Value& args) override;
    void clear() override;
    eng::Node* skeletonBody() const override;

    /* OPENING */
    // Pays the awards and makes the bound objects; the box dies a moment later.
    void openBox();
    // A released object's appearance: it grows from nothing after the current build delay. Unless attached to
    // an object grown before it, it takes the next delay and shows the appearance effect at pos.
    void runBuildAction(eng::Node& node, const eng::Vec2& pos, bool isAttach);

    /* PROGRESS BAR */
    virtual void createProgressBar(Object& actor) = 0;
    void removeProgressBar();

    morvix::Value _award;
    double _cd = 0.0;
    double _elapse = 0.0;
    float _buildTime = 0.0f;

protected:
    // The box's skeleton on its node, looping its rest animation.
    void buildSkeleton(float scale, const eng::Vec2& at, const std::string& rest);
    // The bar's frame with its bar inside, not yet on any node.
    std::shared_ptr<eng::Node> makeProgressBar();
    // Adds the frame's opening time; true once it is more than the time needed. The bar empties meanwhile.
    bool countOpening(float dt);
    void showProgressBar(bool shown);
    // "dakai" once, then the opening after its time.
    void playOpening();

    float _awardRise = 0.0f;  // where the awards start, above the box's node
    std::shared_ptr<eng::SkeletonAnimation> _skeleton;
    std::shared_ptr<eng::Node> _progressBarBack;
    std::shared_ptr<eng::ProgressTimer> _progressBar;

private:
    void showAwards() const;
    void releaseTowers();
    void releasePlaces();
    void releaseDevices();
    void releaseTraps();
    Object* make(const morvix::Value& record) const;
};
