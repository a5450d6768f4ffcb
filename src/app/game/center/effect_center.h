// The battle's effects on request: shakes the world layer (one shake at a time).
#pragma once

class EffectCenter {
public:
    static constexpr int kShakeTag = 1000010;

    // A shake asked for while one runs is dropped.
    void sceneShake(float duration, float amplitude);
    void getScreenWarning() {}
    void clear() {}
};

inline EffectCenter* g_effectCenter = nullptr;
