// An actor's death by its cause: the effect, sound and animation that fit it, and for an enemy the counting out, the
// battle's tallies, the gold shell its ordinal may drop, the coins with their pop-up after the animation, the fade
// and the removal. The hero's death ends the level through the hero's own death after its animation.
#pragma once

#include <optional>

#include "app/game/ctrl/control.h"
#include "app/game/ctrl/state/end_token.h"

class DeathCtrl : public Control {
public:
    static constexpr int kUnpausedTag = 1000001;  // the pop-ups keep moving through a battle pause
    static constexpr float kPopupRise = 0.8f;

    void construct(Object* owner, const morvix::Value& args) override;
    void init(const morvix::Value& data) override;
    void begin() override { setState(StateType::running); }
    void finish() override;
    void clear() override;

    // The payout after the death animation: the awards, the coin pop-up and the gold shell's flight to the HUD.
    void addAward();

    int _type = 0;
    double _actTime = 0.0;
    double _fdTime = 1.0;
    int _fdOpac = 0;
    bool _hasgoldShellFly = false;

private:
    bool isHero() const;
    void playByType();
    void bookEnemy();
    static void shellFlight(const eng::Vec2& from);
    void coinPopup(int coins, const eng::Vec2& at, int zOrder);
    void animate(const char* behaviour);

    EndToken<DeathCtrl> _token;
};
