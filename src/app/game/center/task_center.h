// The star-task centre: judges the level's three star tasks against the battle (hero's hit points, time, boxes,
// stages passed) and answers how many stars are earned and which task slots are finished.
#pragma once

#include <set>

#include "morvix/value.h"

class TaskCenter {
public:
    enum TaskType { HeroAlive = 1, HpHalf, HpFull, TimeLimit, AllBoxesOpened, StagePassed };
    using FinishedSlots = std::set<int>;
    struct Judged {
        int stars = 0;
        FinishedSlots achieved;  // task positions 1 to 3
    };

    virtual ~TaskCenter() = default;
    virtual void start();
    // Every award box of the battle is open.
    virtual void openBoxOver();
    // Judges the tasks now: the stars earned, and every slot finished at this or an earlier judgement.
    virtual Judged getXxNum();
    // The stars the battle has earned at this moment, leaving the finished slots as they are.
    int starsNow() const;
    void incXX(int n, int slot);
    virtual void clear();

    morvix::Value _taskIds;
    morvix::Value _taskDatas;
    int _xxCount = 0;
    FinishedSlots _finishIds;
    int _boxXx = 0;
    double _playerHp = 0.0;  // the level's full hit points of the hero

private:
    // The slots the hero's hit points, the battle time and the stages passed earn at this moment.
    FinishedSlots earnedNow() const;
    int type(int slot) const { return static_cast<int>(_taskIds[slot].asInt()); }
    const morvix::Value& data(int slot) const { return _taskDatas[slot]; }
};

inline TaskCenter* g_taskCenter = nullptr;
