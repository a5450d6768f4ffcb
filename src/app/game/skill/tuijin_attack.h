// The fan's skill: every enemy that comes into the wind strip in front of the fan gets the wind state once, until
// the wind lets it go again. The strip is drawn on the map while the fan stands, turning with the fan.
#pragma once

#include <memory>
#include <vector>

#include "app/game/ctrl/support/wind_source.h"
#include "app/game/skill/attack_strip.h"
#include "app/game/skill/facing_skill.h"
#include "app/game/skill/skill_base.h"

namespace eng {
class DrawNode;
}

class TuiJinAttack : public SkillBase, public WindSource, public FacingSkill {
public:
    static constexpr int kEffectZOrder = 11000;

    void init(const morvix::Value& data) override;
    void update(float dt) override;
    void checkDead() override;
    void clear() override;

    /* FACING: the fan blows from its creation, so the working switch changes nothing */
    void setDir(Direction dir) override;
    void setWork(bool) override {}

    void chooseTarget(float dt);
    void DrawEffect();
    void initP12();

    /* WIND SOURCE */
    bool chkAttRange(const eng::Vec2& point) const override { return _strip.contains(point); }
    void removeTriggerObj(Object& actor) override;

    AttackStrip _strip;
    std::vector<int> _hasTriggerObj;  // enemies in this fan's wind, by object id
    std::shared_ptr<eng::DrawNode> _effect;
};
