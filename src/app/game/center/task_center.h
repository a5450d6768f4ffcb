// What the battle asks of the star-task centre: start with the battle, hear that every box is open, judge the
// level's three tasks at the end, and let go.
#pragma once

#include <set>

class TaskCenter {
public:
    struct Judged {
        int stars = 0;
        std::set<int> achieved;  // task positions 1 to 3
    };

    virtual ~TaskCenter() = default;
    virtual void start() = 0;
    virtual void openBoxOver() = 0;
    // The tasks as they stand at the moment of asking.
    virtual Judged getXxNum() = 0;
    virtual void clear() = 0;
};

inline TaskCenter* g_taskCenter = nullptr;
