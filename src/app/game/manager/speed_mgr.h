// What the battle model asks of the speed rules: start with the battle's data and let go of it at the end.
#pragma once

class SpeedMgr {
public:
    virtual ~SpeedMgr() = default;
    virtual void start() = 0;
    virtual void clear() = 0;
};

inline SpeedMgr* g_speedMgr = nullptr;
