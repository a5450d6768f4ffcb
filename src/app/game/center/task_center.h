// What the battle core asks of the star-task centre: start with the battle, hear that every box is open, count the
// stars earned, and let go at the end.
#pragma once

class TaskCenter {
public:
    virtual ~TaskCenter() = default;
    virtual void start() = 0;
    virtual void openBoxOver() = 0;
    // The stars the battle has earned so far.
    virtual int getXxNum() const = 0;
    virtual void clear() = 0;
};

inline TaskCenter* g_taskCenter = nullptr;
