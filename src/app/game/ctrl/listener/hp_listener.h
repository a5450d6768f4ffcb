// The hit-point bar over an actor: a frame with a fill that shows the share of hit points left, shown for two seconds
// after each change of them (or when the player taps the hero) and hidden when they run out.
#pragma once

#include <memory>

#include "app/game/config/default_values.h"
#include "app/game/ctrl/control.h"

namespace eng {
class ProgressTimer;
class Sprite;
}  // namespace eng

class HpListener : public Control {
public:
    /* LIFE CYCLE */
    // The actor's configured hp is the bar's maximum; the bar starts hidden and full.
    void init(const morvix::Value& data) override;
    void begin() override;
    // The countdown, run only while the bar shows.
    void update(float dt) override;
    // The bar goes with the actor.
    void checkDead() override;
    void clear() override;

    /* THE BAR */
    void setMaxHp(double value);
    void setCurHp(double value);
    // Shows the bar for the full time unless it is counting down already.
    void show();
    // Hides the bar at once and ends its countdown, so that the next show is not taken for one still running.
    void hideNow();
    void onHPChange(StatusSlot slot, const morvix::Value& value);

    double _maxHp = 0.0;
    double _curHp = 0.0;
    std::shared_ptr<eng::Sprite> _hpProgressorBarBack;
    std::shared_ptr<eng::ProgressTimer> _hpProgressor;
    double _showTime = 2.0;
    double _showTimeCount = 0.0;

private:
    void showFor(double seconds);
    void hide();
    void refreshFill();
    void disconnect();

    bool _connected = false;
};
