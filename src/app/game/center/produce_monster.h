// One wave of the current stage: its countdown label and alarm clock above the spawn point, then its enemies one
// by one, 0.6 s apart plus the wave's frame stagger.
#pragma once

#include <memory>
#include <string>

#include "engine/base/vec2.h"
#include "morvix/value.h"

namespace eng {
class Label;
class SkeletonAnimation;
}  // namespace eng

// Where the alarm clock stands above its spawn point and how large it is drawn; the data check keeps it on the
// screen and clear of the HUD.
inline constexpr float kWaveClockRise = 20.0f;
inline constexpr float kWaveClockScale = 1.5f;
// Half the alarm clock's width at its scale, with a little room: a spawn point at the map's edge keeps its clock
// and countdown whole on the screen, moved in this far from the edge.
inline constexpr float kWaveClockHalfWidth = 80.0f;

class ProduceMonster {
public:
    // wave: a wave record with `diffFrame` added; pos: its spawn position; produceIn: seconds between two spawns.
    ProduceMonster(const morvix::Value& wave, eng::Vec2 pos, double produceIn);
    ~ProduceMonster();
    ProduceMonster(const ProduceMonster&) = delete;
    ProduceMonster& operator=(const ProduceMonster&) = delete;

    void update(float dt);
    void produceMonster(int key);

    int _createPointNo = 0;
    eng::Vec2 _createPoint;
    morvix::Value _enemySeq;
    int _enemySum = 0;
    double _award = 0.0;
    int _enemyCount = 0;
    bool _isFinish = false;
    double _readyTime = 0.0;
    bool _isRunning = false;
    double _time = 0.0;
    int _diffFrame = 0;
    int _curDiffFrame = 0;
    std::shared_ptr<eng::Label> _label;
    bool _labelIsRed = false;
    int _clockLastNum = 0;
    // Stands at the spawn point during the countdown; null when its skeleton is missing.
    std::shared_ptr<eng::SkeletonAnimation> _clock;

private:
    void countdown();
    void endCountdown();
    double _produceIn;
};
