// The stage runner: plays a level's enemy schedule stage by stage (ready countdown, the waves' own countdowns and
// spawns, the supplies of each stage) and declares the win once the last stage is cleared and the hero lives.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/vec2.h"
#include "morvix/value.h"

namespace eng {
class Node;
}

class ProduceMonster;
class enemypathPrompt;

class RungameCenter {
public:
    static constexpr int kActiveIconTag = 232411;

    RungameCenter();
    ~RungameCenter();
    RungameCenter(const RungameCenter&) = delete;
    RungameCenter& operator=(const RungameCenter&) = delete;

    // Once the hero exists: the level's schedule, the spawn icons and stage 1.
    void start();
    // One unpaused frame; dt is the scaled step.
    void update(float dt);
    // May be called more than once.
    void clear();
    void getStageData(int stage);
    void supplementaryRes(int stage);
    void checkIsWin();
    // Shows a spawn point's active icon, or its idle one.
    void showActiveIcon(int pointNo, bool active);

    int _sumStage = 0;
    int _curStageId = 0;
    double _time = 0.0;
    double _produceIn = 0.6;
    bool _isRunning = false;
    bool _isWaitOver = false;
    bool _hasOver = false;
    double _readyTime = 0.0;
    morvix::Value _createPointsNo;
    std::map<int, eng::Vec2> _createPoints;
    std::vector<std::unique_ptr<ProduceMonster>> _produceMonster;
    morvix::Value _enemy;
    morvix::Value _createEnemy;
    morvix::Value _stage;
    // Spawn point id -> the arrow of the current stage.
    std::map<int, std::unique_ptr<enemypathPrompt>> _enemypathPromptList;
    // Arrows of earlier stages that no wave at their point ended: they run on until the battle's clear.
    std::vector<std::unique_ptr<enemypathPrompt>> _formerArrows;
    std::map<int, std::pair<eng::Node*, eng::Node*>> _sprite;
    bool _isNeedPause = true;
    int _pauseDelayFram = 1;
    int _pauseDtFram = 0;
    // The win check found the hero dead: a revival runs it again once the hero lives.
    bool _winAwaitsHero = false;

private:
    void placeIcons();
    void placeArrows();
    void nextStage();
};

inline RungameCenter* g_rungameCenter = nullptr;
