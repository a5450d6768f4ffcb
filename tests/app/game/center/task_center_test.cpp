// The star tasks judged on a running battle: each task type at its boundaries, the box star, the finished slots
// that earlier judgements leave, and the stars read without judging.
#include "app/game/center/task_center.h"

#include <gtest/gtest.h>

#include "app/game/battle_fixture.h"
#include "app/game/center/rungame_center.h"
#include "app/game/config/default_values.h"
#include "morvix/table.h"

namespace {

using morvix::Value;

// SetUp enters and starts a battle before each test, so the model and the centers exist when a
// test writes their fields directly. Player health goes in through the curHp status slot, while
// the full health it is judged against is the center's own _playerHp.
class TaskCenterTest : public battle_test::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        enterAndStart();
    }
    TaskCenter& tasks() { return *g_taskCenter; }
    // The three slots hold the same task.
    void setTasks(int type, const Value& data) {
        tasks()._taskIds = Value::newTable();
        tasks()._taskDatas = Value::newTable();
        // With three equal slots a judgement gives three stars or none, so one case checks that no
        // slot is treated differently.
        for (int i = 0; i < 3; ++i) {
            tasks()._taskIds.table()->append(type);
            tasks()._taskDatas.table()->append(data);
        }
    }
    void setHp(double hp) { model()._player->setStatus(StatusSlot::curHp, Value(hp), true); }
};

TEST_F(TaskCenterTest, EveryTaskTypeAtItsBoundaries) {
    struct Case {
        int type;
        const char* field;  // the task's parameter, when it has one
        double param;
        double hp;
        double gameTime;
        int stage;
        bool earned;
    };
    // Full health is set to 100, so half is met at 50 and missed at 49. The time limit is
    // exclusive: 59.9 earns under a limit of 60, 60 does not, and a dead hero fails even at 10
    // seconds. A stage task with parameter 2 is earned in stage 3, not while still in stage 2.
    const Case cases[] = {
        {TaskCenter::HeroAlive, nullptr, 0, 1, 0, 1, true},    {TaskCenter::HeroAlive, nullptr, 0, 0, 0, 1, false},
        {TaskCenter::HpHalf, nullptr, 0, 50, 0, 1, true},      {TaskCenter::HpHalf, nullptr, 0, 49, 0, 1, false},
        {TaskCenter::HpFull, nullptr, 0, 100, 0, 1, true},     {TaskCenter::HpFull, nullptr, 0, 99, 0, 1, false},
        {TaskCenter::TimeLimit, "time", 60, 1, 59.9, 1, true}, {TaskCenter::TimeLimit, "time", 60, 1, 60, 1, false},
        {TaskCenter::TimeLimit, "time", 60, 0, 10, 1, false},  {TaskCenter::StagePassed, "stage", 2, 1, 0, 3, true},
        {TaskCenter::StagePassed, "stage", 2, 1, 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " hp " << c.hp << " time " << c.gameTime);
        tasks().clear();
        // Finished slots outlast a judgement, so slots left by an earned case would make
        // slots.size() 3 in the failing case after it.
        tasks()._finishIds.clear();
        Value data = Value::newTable();
        if (c.field != nullptr) data.set(c.field, c.param);
        setTasks(c.type, data);
        tasks()._playerHp = 100;
        setHp(c.hp);
        model()._gameTime = c.gameTime;
        g_rungameCenter->_curStageId = c.stage;
        const auto [stars, slots] = tasks().getXxNum();
        EXPECT_EQ(stars, c.earned ? 3 : 0);
        EXPECT_EQ(slots.size(), c.earned ? 3u : 0u);
    }
}

TEST_F(TaskCenterTest, TheBoxStarCountsOnceAndFinishedSlotsStayFinished) {
    tasks()._taskIds = Value::newTable();
    for (const int type : {TaskCenter::AllBoxesOpened, TaskCenter::HpFull, TaskCenter::AllBoxesOpened}) {
        tasks()._taskIds.table()->append(type);
    }
    tasks()._playerHp = 100;
    setHp(60);
    EXPECT_EQ(tasks().getXxNum().stars, 0);
    tasks().openBoxOver();
    // The second call must add nothing: two box tasks and two calls still give one star.
    tasks().openBoxOver();
    // Reading the stars alone finishes no slot.
    setHp(100);
    EXPECT_EQ(tasks().starsNow(), 2);
    // Slot numbers start at 1. The opened boxes finished the first box task, slot 1; the full-hp
    // task is slot 2 and waits for a judgement, and the second box task in slot 3 is never
    // finished.
    EXPECT_EQ(tasks()._finishIds, (TaskCenter::FinishedSlots{1}));
    auto [stars, slots] = tasks().getXxNum();
    EXPECT_EQ(stars, 2);
    EXPECT_EQ(slots, (TaskCenter::FinishedSlots{1, 2}));
    // Hurt since the last judgement: the count drops, the full-hp slot stays finished.
    setHp(60);
    const TaskCenter::Judged later = tasks().getXxNum();
    EXPECT_EQ(later.stars, 1);
    EXPECT_EQ(later.achieved, (TaskCenter::FinishedSlots{1, 2}));
    EXPECT_EQ(tasks().starsNow(), 1);
}

}  // namespace
