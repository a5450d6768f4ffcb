// What the battle director asks of the stage runner: prepare stage 1 once the hero exists, play the enemy schedule
// on every unpaused frame, and release the level's schedule at the end.
#pragma once

class RungameCenter {
public:
    virtual ~RungameCenter() = default;
    virtual void start() = 0;
    virtual void update(float dt) = 0;
    // May be called more than once.
    virtual void clear() = 0;

    int _sumStage = 0;
    int _curStageId = 0;
};

inline RungameCenter* g_rungameCenter = nullptr;
