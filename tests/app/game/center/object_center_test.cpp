// The object registry: ids, pools, and when dead objects are destroyed, within the battle frame.
#include "app/game/center/object_center.h"

#include <gtest/gtest.h>

#include "app/game/battle_fixture.h"
#include "app/game/center/dec_frame_center.h"
#include "support/scoped_globals.h"

namespace {

using battle_test::g_journal;

class ObjectCenterTest : public battle_test::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        enter();
        g_journal.events.clear();
    }
};

TEST_F(ObjectCenterTest, IdsRiseFromOneInEveryBattleAndPoolsStartEmpty) {
    EXPECT_TRUE(g_objectCenter->pool(PoolId::enemy).empty());
    EXPECT_EQ(make("zhangyu")->_objectId, 1);
    EXPECT_EQ(make("xiaopaota")->_objectId, 2);
    EXPECT_EQ(make("zhangyu")->_objectId, 3);
    EXPECT_EQ(g_objectCenter->liveCount(PoolId::enemy), 2);
    // A class nobody registered makes nothing and spends no id.
    EXPECT_EQ(g_objectCenter->create(TypeInfo::get("conveyor")), nullptr);
    EXPECT_EQ(make("zhangyu")->_objectId, 4);

    enter();
    EXPECT_TRUE(g_objectCenter->pool(PoolId::enemy).empty());
    EXPECT_EQ(make("zhangyu")->_objectId, 1);
}

TEST_F(ObjectCenterTest, DeadObjectsGoWhenTheWalkReachesThemAndPausedFramesKeepThem) {
    Base* first = make("zhangyu");
    Base* second = make("zhangyu");
    Base* third = make("zhangyu");
    // The first kills the third before the walk reaches it; the second kills itself.
    test::ScopedGlobals killing;
    killing.set(g_journal.onUpdate, [&](Base& self) {
        if (&self == first) third->_isLive = false;
        if (&self == second) second->_isLive = false;
    });
    g_objectCenter->update(0.1f);
    EXPECT_EQ(events(), (std::vector<std::string>{"update 1", "update 2", "clear 3", "destroy 3"}));
    killing.restore();

    ctrl().pause();
    frames(3);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(g_objectCenter->liveCount(PoolId::enemy), 1);
    ctrl().resume();
    frames(1);
    EXPECT_EQ(events(), (std::vector<std::string>{"update 1", "clear 2", "destroy 2"}));
}

TEST_F(ObjectCenterTest, ObjectsMadeDuringAPassJoinItAndIdleOnesAreSkipped) {
    Base* maker = make("zhangyu");
    make("xiaopaota")->_needUpdate = false;
    test::ScopedGlobals making;
    making.set(g_journal.onUpdate, [&](Base& self) {
        if (&self == maker && self._liveTime < 0.15) make("zhangyu");
    });
    g_objectCenter->update(0.1f);
    making.restore();
    EXPECT_EQ(events(), (std::vector<std::string>{"update 1", "update 3"}));
    EXPECT_FLOAT_EQ(static_cast<float>(maker->_liveTime), 0.1f);
}

TEST_F(ObjectCenterTest, AnObjectThatDiesWithoutLeavingTheDecimationKeepsItsPhase) {
    Base* first = make("zhangyu");
    Base* second = make("zhangyu");
    g_decFrameCenter->addObj(first->_objectId);   // phase 0
    g_decFrameCenter->addObj(second->_objectId);  // phase 1
    const int gone = second->_objectId;
    second->_isLive = false;  // dies without leaving the decimation pool
    g_objectCenter->update(0.0f);
    // Its phase is not handed on: the newcomer takes the next one in turn.
    g_decFrameCenter->addObj(9);
    g_decFrameCenter->_frameMod = 1;
    EXPECT_TRUE(g_decFrameCenter->objIsUpdate(gone));
    EXPECT_FALSE(g_decFrameCenter->objIsUpdate(9));
    g_decFrameCenter->_frameMod = 2;
    EXPECT_TRUE(g_decFrameCenter->objIsUpdate(9));
}

TEST_F(ObjectCenterTest, ClearDestroysTheLiveAndTheDead) {
    make("zhangyu");
    make("xiaopaota")->_isLive = false;
    g_objectCenter->clear();
    // All clears come first: a controller cleared after its actor still lets go of the actor's live event.
    EXPECT_EQ(events(), (std::vector<std::string>{"clear 1", "clear 2", "destroy 1", "destroy 2"}));
    EXPECT_TRUE(g_objectCenter->pool(PoolId::enemy).empty());
    EXPECT_TRUE(g_objectCenter->pool(PoolId::tower).empty());
}

}  // namespace
