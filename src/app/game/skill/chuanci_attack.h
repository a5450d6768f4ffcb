// The piercing tower's skill: once its cooldown is over it waits for an enemy inside the strip in front of the
// tower and within its radius, then fires a spike along the facing. Its cooldown bar fills toward the next shot and
// the loaded spike shows on the tower for the last quarter second. Idle until its tower is switched on.
#pragma once

#include <memory>

#include "app/game/skill/attack_strip.h"
#include "app/game/skill/facing_skill.h"
#include "app/game/skill/skill_base.h"

namespace eng {
class ProgressTimer;
class Sprite;
}  // namespace eng

class ChuanCiAttack : public SkillBase, public FacingSkill {
public:
    // The spike shows again this long before the next shot may leave.
    static constexpr double kLoadedShow = 0.25;

    void init(const morvix::Value& data) override;
    void update(float dt) override;
    void clear() override;

    /* FACING */
    void setDir(Direction dir) override;

    void CD(float dt) override;
    void chooseTarget(float dt);
    void fireSpike();
    void initP12();
    bool chkAttRange(const eng::Vec2& point) const { return _strip.contains(point); }

    Direction _dir = Direction::Left;
    AttackStrip _strip;
    std::shared_ptr<eng::Sprite> _bulletSp;
    std::shared_ptr<eng::ProgressTimer> _jdt;
    double _shootRange = 0.0;
};
