// An enemy's pursuit of its target along the roads: re-plans on its slow decimation phase and whenever its path ran
// out, slows the ones at the back of a bunch heading the same way, nudges an enemy a few pixels off the road back
// onto it, and shows the discomfort the hurting floors leave. Every other job pauses it and it resumes after them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/game/center/path_finding_center.h"
#include "app/game/ctrl/control.h"
#include "app/game/ctrl/state/road_walk.h"

class ChaseCtrl : public Control {
public:
    static constexpr double kCrowdDisSqr = 2500.0;
    static constexpr double kCrowdFactor = 0.5;

    /* HOOKS */
    void construct(Object* owner, const morvix::Value& args) override;
    void init(const morvix::Value& data) override;
    void begin() override;
    void update(float dt) override;
    bool pause() override;
    void resume() override;
    void refresh(const morvix::Value& data) override;
    void finish() override;
    void checkDead() override;
    const std::vector<eng::Vec2>* path() const override { return _moveByPath ? &_path : nullptr; }

    // The speed the actor of objid moves at in a bunch of enemies of its cell heading dir within 50 px of curPos.
    double calSpeed(double speed, const eng::Vec2& curPos, Direction dir, int objid);
    // Moves the actor onto a road cell 4 px away on one of the axes; false when there is none.
    bool fixErrorPos();

    Object* _target = nullptr;
    std::string _moveType = "walk";
    PathFinding::Path _path;
    std::optional<MoveByPath> _moveByPath;
    bool _needRefreshPath = true;

private:
    struct Member {
        double speed;
        double ahead;
        int objId;
    };

    static Object* findTarget(const morvix::Value& id);
    void holdStatuses();
    void releaseStatuses();
    void leavePool();
    bool plan();
    void step(float dt);

    road_walk::WalkLook _behaviour;
    road_walk::StatusHold _job{StatusSlot::curJob};
    bool _inPool = false;
    std::vector<Member> _crowd;  // kept between frames so a bunch costs no allocation
    morvix::Value _prevPos;
};
