// An enemy's leap over the floor hazards it must not step on: while it chases the hero it looks a quarter cell
// ahead, and when that cell holds a hazard it plans a landing beyond the run of hazards along its road to the hero.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/game/skill/skill_base.h"
#include "engine/base/vec2.h"

class JumpSkill : public SkillBase {
public:
    // data: needJump, the configured names to jump (a list or a set of names), and maxLen, the longest walk of
    // the plan in points (four cells when absent).
    void construct(Object* owner, const morvix::Value& data) override;
    void init(const morvix::Value& data) override;
    void update(float dt) override;

    /* PLANNING */
    // The look-ahead of one decimation frame.
    void check();
    // The landing point along the road to the hero; nothing without a road of two points at least.
    void readyJump();
    void jump(const eng::Vec2& pos, bool isIll);

    std::vector<std::string> _needJump;
    double _maxLen = 0.0;
    double _dis = 0.0;      // the look-ahead
    bool _illJump = false;  // standing on glue: the leap is a low hop

private:
    // No cell (off the map) is no hazard.
    bool isHazard(std::optional<int> no) const;
};
