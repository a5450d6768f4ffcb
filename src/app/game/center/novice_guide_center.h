// What the battle director asks of the tutorial: run every frame with the raw step (it counts time while the
// battle is paused), and drop its steps at the end.
#pragma once

class NoviceGuideCenter {
public:
    virtual ~NoviceGuideCenter() = default;
    virtual void update(float dt) = 0;
    virtual void clear() = 0;

    int _playerBehaviourStatus = 0;  // 1 while a step holds the hero bound: it only looks about
};

inline NoviceGuideCenter* g_noviceGuideCenter = nullptr;
