// The hook tower's skill: picks the farthest free enemy inside the sector in front of the tower, turns the hook
// onto it, asks it into the pull and, once the pull has begun, throws the hook; when the hook arrives the enemy
// flies to a point in front of the tower, into the sea where there is no road. Idle until its tower is switched
// on; then it cools down from each hook's return.
#pragma once

#include <memory>

#include "app/game/ctrl/support/pulling_hook.h"
#include "app/game/object/live_link.h"
#include "app/game/skill/facing_skill.h"
#include "app/game/skill/life_token.h"
#include "app/game/skill/skill_base.h"
#include "engine/base/size.h"
#include "engine/base/vec2.h"

namespace eng {
class ProgressTimer;
class Sprite;
}  // namespace eng

class PullAttack : public SkillBase, public FacingSkill, public PullingHook {
public:
    static constexpr float kOutActTime = 0.1f;
    static constexpr float kInActTime = 0.25f;
    static constexpr int kBreathActionTag = 101;

    void construct(Object* owner, const morvix::Value& data) override;
    void init(const morvix::Value& data) override;
    void update(float dt) override;
    void clear() override;

    /* FACING */
    void setDir(Direction dir) override;

    /* THE PULL'S BEGIN arrives through the hook; a refusal goes to the base's acceptMes, which ignores it */
    void pullBegun(PullCtrl& pull) override;

    void CD(float dt) override;
    void chooseTarget(float dt);
    void ready(float dt);
    void onAttack(float dt) override;
    void rotBarrel(float dt);
    void runAct();
    void updateSz(float dt);
    void calData();
    void runBreathAct();
    void stopBreathAct();

    Direction _dir = Direction::Left;
    double _dirAngle = -180.0;
    double _elapse = 0.0;
    double _angleRange = 0.0;
    double _oRidius = 0.0;
    double _nRidius = 0.0;
    std::shared_ptr<eng::Sprite> _gz;
    std::shared_ptr<eng::Sprite> _sz;
    eng::Size _szSz;
    std::shared_ptr<eng::ProgressTimer> _jdt;
    eng::Vec2 myPos;  // NOLINT(readability-identifier-naming): the game's own name
    bool _aimAt = false;
    eng::Vec2 _tpos;
    eng::Vec2 _gzPos;
    bool _inAct = false;
    int _tobjLog = 0;  // the begun pull's object id, until the hook arrives

    // The chosen enemy while it lives.
    Object* target() const { return _attackTarget.get(); }

private:
    double aim() const;
    void setAim(double angle);
    void dropTarget();

    LiveLink _attackTarget;
    LifeToken _life;
};
