// What the end of a battle asks of the effect centre: let go of what it holds before the objects are destroyed.
#pragma once

class EffectCenter {
public:
    virtual ~EffectCenter() = default;
    virtual void clear() = 0;
};

inline EffectCenter* g_effectCenter = nullptr;
