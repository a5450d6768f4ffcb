// An enemy charmed by a sounding lure: it walks the road to the lure and stands there, charmed, until the lure is
// gone. It waits on the stack while something else holds it, and walks on when resumed.
#pragma once

#include <optional>
#include <vector>

#include "app/game/ctrl/control.h"
#include "app/game/ctrl/support/move_by_path.h"
#include "app/game/ctrl/support/walk_marks.h"

class SeduceCtrl : public Control {
public:
    void init(const morvix::Value& data) override;
    void begin() override;
    void update(float dt) override;
    void finish() override;
    bool pause() override;
    // A walk paused before it began plans its path now, as its begin would have.
    void resume() override;
    const std::vector<eng::Vec2>* path() const override { return &_path; }

    int _tobj = 0;  // the lure trap's object id
    eng::Vec2 _destination;
    std::vector<eng::Vec2> _path;
    std::optional<MoveByPath> _moveByPath;
    WalkMarks _marks;
    bool _moveByPathState = true;

private:
    void plan();
};
