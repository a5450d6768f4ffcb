// What the battle model asks of the damage rules: start with the battle's data and let go of it at the end.
#pragma once

class DamageMgr {
public:
    virtual ~DamageMgr() = default;
    virtual void start() = 0;
    virtual void clear() = 0;
};

inline DamageMgr* g_damageMgr = nullptr;
