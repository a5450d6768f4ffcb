// An enemy fleeing a rolling stone along the road in panic, for as long as the stone's warnings last; cornered
// ahead of the stone it jumps into the sea. It waits on the stack while something else holds it.
#pragma once

#include <optional>
#include <vector>

#include "app/game/ctrl/control.h"
#include "app/game/ctrl/support/move_by_path.h"
#include "app/game/ctrl/support/walk_marks.h"
#include "app/game/other/enum.h"

class RunAwayCtrl : public Control {
public:
    void init(const morvix::Value& data) override;
    void begin() override;
    void update(float dt) override;
    void finish() override;
    bool pause() override;
    // A flight paused before it began plans its path now, as its begin would have.
    void resume() override;
    // A further warning: the same direction keeps the flight going, another re-plans it at most every 2 s.
    void refresh(const morvix::Value& data) override;
    const std::vector<eng::Vec2>* path() const override { return &_path; }

    // True when it has sent the cornered enemy into the sea.
    bool jumpInSea();
    // Off the road, the first of 4 px right, up, left, down that is road; false when none is.
    bool fixErrorPos();

    Direction _runAwayDir = Direction::None;
    eng::Vec2 _dangerPos;
    double _dangerR = 0.0;
    Direction _rollDir = Direction::None;
    std::vector<eng::Vec2> _path;
    std::optional<MoveByPath> _moveByPath;
    double _countdown = 2.0;
    double _countdownCount = 2.0;
    double _refreshIn = 2.0;
    double _refreshCount = -1.0;
    double _soundintervalTime = 2.5;
    double _soundintervalTimeCount = 2.0;
    WalkMarks _marks;

private:
    bool _atPathEnd = false;

    void plan();
    void hold();
    void release();
    void readDanger(const morvix::Value& data);
};
