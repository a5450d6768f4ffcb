#include "app/game/center/task_center.h"

#include "app/game/center/config_center.h"
#include "app/game/center/rungame_center.h"
#include "app/game/config/default_values.h"
#include "app/game/game_model.h"
#include "app/game/object/roles/test_player.h"

namespace {

constexpr int kSlots = 3;

double heroHp() {
    const TestPlayer* hero = g_gameModel->_player;
    return hero != nullptr ? hero->getStatus(StatusSlot::curHp).asNumber() : 0.0;
}

}  // namespace

void TaskCenter::start() {
    const morvix::Value row = g_configCenter->getMainData(g_gameModel->_tollgateId);
    _taskIds = row["taskID"];
    _taskDatas = row["taskData"];
    _playerHp = row["playerHP"].asNumber();
    _boxXx = 0;
}

void TaskCenter::openBoxOver() {
    if (_boxXx != 0) {
        return;
    }
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (type(slot) == AllBoxesOpened) {
            incXX(1, slot);
            _boxXx = 1;
            return;
        }
    }
}

TaskCenter::Judged TaskCenter::getXxNum() {
    _xxCount = _boxXx;
    for (const int slot : earnedNow()) {
        incXX(1, slot);
    }
    return {_xxCount, _finishIds};
}

int TaskCenter::starsNow() const {
    return _boxXx + static_cast<int>(earnedNow().size());
}

TaskCenter::FinishedSlots TaskCenter::earnedNow() const {
    FinishedSlots earned;
    const int stage = g_rungameCenter != nullptr ? g_rungameCenter->_curStageId : 0;
    const double hp = heroHp();
    const double ratio = _playerHp > 0 ? hp / _playerHp : 0.0;
    for (int slot = 1; slot <= kSlots; ++slot) {
        bool now = false;
        switch (type(slot)) {
            case StagePassed:
                now = data(slot)["stage"].asNumber() < stage;
                break;
            case HeroAlive:
                now = ratio > 0;
                break;
            case HpHalf:
                now = ratio >= 0.5;
                break;
            case HpFull:
                now = ratio >= 1;
                break;
            case TimeLimit:
                now = data(slot)["time"].asNumber() > g_gameModel->_gameTime && hp > 0;
                break;
            default:
                break;
        }
        if (now) {
            earned.insert(slot);
        }
    }
    return earned;
}

void TaskCenter::incXX(int n, int slot) {
    _xxCount += n;
    _finishIds.insert(slot);
}

void TaskCenter::clear() {
    _taskIds = morvix::Value();
    _taskDatas = morvix::Value();
    _xxCount = 0;
    _boxXx = 0;
}
