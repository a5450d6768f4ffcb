// An arrow that runs the road from a spawn point to the hero while a stage prepares, dropping a trail of fading
// arrows, so the player sees where the coming wave will walk. It runs on the raw frame step, also while the
// battle is paused.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/game/ctrl/support/move_by_path.h"
#include "app/game/object/object.h"
#include "engine/base/vec2.h"

class TestPlayer;

// An object only so that the path mover can walk it: the arrow's speed is its "curSpeed" status. Never filed in
// the object registry; the stage runner owns it.
class enemypathPrompt : public Object {
public:
    static constexpr const char* kClassName = "enemypathPromptlocal";
    static constexpr int kZorder = 1000;
    static constexpr int kGhostTag = 100001;  // above the pause threshold: a trail fades also while paused

    // Starts at the centre of `startNo` and joins the main update slot.
    explicit enemypathPrompt(int startNo);
    ~enemypathPrompt() override;

    /* STEPS */
    // dt is the raw frame step.
    void update(float dt) override;
    // Plans anew when the hero moved or no path is held.
    void refresh();
    // heading in degrees counter-clockwise from +x; the picture points down at rotation 0.
    void setAngle(double heading);
    void createGhost(const eng::Vec2& pos);
    // The first call leaves the update slot and removes the arrow; its trail fades out by itself.
    void finish();

    int _startNo;
    eng::Vec2 _playerPoint;
    int _endNo = 0;
    double _speed = 500.0;
    double _intervalTime = 0.07;
    double _intervalTimeCount = 0.07;
    double _attenuation = 0.7;
    double _runAngle = 0.0;
    MoveByPath::Path _path;
    std::optional<MoveByPath> _moveByPath;
    bool _isFinish = false;
    double _runIn = 2.0;
    double _runInCount = 2.0;
    bool _isReRun = false;

private:
    // Back to the start cell, hidden, until the next run may begin.
    void restart();
};
