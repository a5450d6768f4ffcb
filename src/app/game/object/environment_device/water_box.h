// The water box: out on the water, lit while the hero is near enough to tap it; a tap sends the hero to haul it
// in with a rope, and once hauled long enough (the time adds up over hauls) it opens like a treasure box.
#pragma once

#include <memory>

#include "app/game/ctrl/support/hauled_box.h"
#include "app/game/object/environment_device/opening_box.h"

namespace eng::ui {
class Button;
enum class TouchEventType;
class Widget;
}  // namespace eng::ui

class WaterBox : public OpeningBox, public HauledBox {
public:
    static constexpr float _uvSpeed = 100.0f;  // rope texture pixels per second
    static constexpr float kPullSpeed = 5.0f;  // map pixels per second toward the hero

    void construct(Object* owner, const morvix::Value& args) override;
    void init(const morvix::Value& args) override;
    void update(float dt) override;
    void clear() override;
    // A water box stands where the level put it.
    void runFlyAction() override;
    // Hung on the box, over it.
    void createProgressBar(Object& actor) override;

    /* THE HERO'S REACH, asked on every frame, paused or not */
    void checkLightBox();
    bool checkTriggerBox() const;
    void openCallback(eng::ui::Widget* ref, eng::ui::TouchEventType type);

    /* HAULING, by the hero's box-hauling state */
    void triggerBox() override;
    void CancelTriggerBox() override;
    void updateRope(float dt);

    double _scale = 1.0;
    double _range = 0.0;
    float _u = 0.0f;
    bool _isLight = false;
    bool _isTrigger = false;

private:
    void refuse();
    void buildRope();

    bool _hasBar = false;
    eng::Vec2 _hookOffset;
    std::shared_ptr<eng::Node> _rope;
    std::shared_ptr<eng::Sprite> _ropeSp;
    std::shared_ptr<eng::Sprite> _huohua1Sp;
    std::shared_ptr<eng::Sprite> _huohua2Sp;
    std::shared_ptr<eng::ui::Button> _btnSp;
};
