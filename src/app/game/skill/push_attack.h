// The punch tower's skill: when an enemy stands near the centre of the cell in front of the tower, the fist strikes
// and every free enemy in that cell gets the push, which shoves it one cell onward, into the sea where there is no
// road. Idle until its tower is switched on; then it cools down between punches.
#pragma once

#include <memory>

#include "app/game/skill/facing_skill.h"
#include "app/game/skill/life_token.h"
#include "app/game/skill/skill_base.h"
#include "engine/base/vec2.h"

namespace eng {
class ProgressTimer;
class Sprite;
}  // namespace eng

class PushAttack : public SkillBase, public FacingSkill {
public:
    // How near the front cell's centre, on each axis, an enemy must stand to set the punch off.
    static constexpr float kTriggerReach = 30.0f;
    static constexpr float kOutTime = 0.08f;
    static constexpr float kInTime = 0.4f;

    void construct(Object* owner, const morvix::Value& data) override;
    void init(const morvix::Value& data) override;
    void update(float dt) override;
    void clear() override;

    /* FACING */
    void setDir(Direction dir) override;

    void strikeWhenEnemyInFront();
    void calNo();
    void runAct();
    void hit();
    void runBreathAct();
    void stopBreathAct();

    Direction _dir = Direction::Left;
    double _elapse = 0.0;
    int _tNo = 0;   // the front cell; 0 when the facing leaves the map
    int _toNo = 0;  // the cell after it, likewise
    std::shared_ptr<eng::Sprite> _qt;
    std::shared_ptr<eng::Sprite> _sz;
    std::shared_ptr<eng::ProgressTimer> _jdt;
    eng::Vec2 _qtPos;
    eng::Vec2 _toPos;
    float _szSclY = 1.0f;
    bool _inAct = false;

private:
    LifeToken _life;
};
