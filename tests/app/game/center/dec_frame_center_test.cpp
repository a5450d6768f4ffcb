// Frame decimation: phases handed out in turn and reused, both periods and the wrap of the frame count; and the
// draw order's values.
#include "app/game/center/dec_frame_center.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/game/center/zorder_center.h"

namespace {

// The frames of the next `frames` on which the id is due.
std::vector<int> dueFrames(DecFrameCenter& centre, int objId, int frames) {
    std::vector<int> due;
    for (int i = 0; i < frames; ++i) {
        if (centre.objIsUpdate(objId)) due.push_back(centre._frameNum);
        centre.update(0.0f);
    }
    return due;
}

// The normal phase an id holds, read by setting the phase of the frame.
int normalPhase(DecFrameCenter& centre, int objId) {
    for (int phase = 0; phase < DecFrameCenter::PFRAME; ++phase) {
        centre._frameMod = phase;
        centre._frameModSlow = DecFrameCenter::SLOW_PFRAME - 1;  // no id here has a slow phase
        if (centre.objIsUpdate(objId)) return phase;
    }
    return -1;
}

TEST(DecFrameCenter, PhasesGoInTurnAndAFreedOneGoesToTheNextNewcomer) {
    DecFrameCenter centre;
    centre.start();
    for (int id = 1; id <= 6; ++id) centre.addObj(id);
    EXPECT_EQ(dueFrames(centre, 4, 15), (std::vector<int>{3, 8, 13}));
    std::vector<int> phases;
    for (int id = 1; id <= 6; ++id) phases.push_back(normalPhase(centre, id));
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 2, 3, 4, 0}));
    centre.addObj(4);  // already a member: keeps its phase
    EXPECT_EQ(normalPhase(centre, 4), 3);
    centre.decObj(3);
    centre.addObj(7);
    EXPECT_EQ(normalPhase(centre, 7), 2);
    centre.addObj(8);  // no freed phase left: the turn goes on
    EXPECT_EQ(normalPhase(centre, 8), 1);
    // Never registered, or gone: due on every frame.
    EXPECT_EQ(dueFrames(centre, 42, 3).size(), 3u);
    EXPECT_EQ(dueFrames(centre, 3, 3).size(), 3u);
}

TEST(DecFrameCenter, AnIdInBothPoolsLeavesTheNormalOneFirst) {
    DecFrameCenter centre;
    centre.start();
    centre.addObj(1, true);  // slow phase 0
    centre.addObj(5);        // normal phase 0
    centre.addObj(1);        // normal phase 1
    centre.decObj(1);
    // Only the slow phase is left: due on frame 0 of 23.
    EXPECT_EQ(dueFrames(centre, 1, 24), (std::vector<int>{0, 23}));
    centre.decObj(1);
    EXPECT_EQ(dueFrames(centre, 1, 2).size(), 2u);
    centre.addObj(2);  // takes the freed normal phase 1
    while (centre._frameMod != 1) centre.update(0.0f);
    EXPECT_TRUE(centre.objIsUpdate(2));
}

TEST(DecFrameCenter, TheCountWrapsToZeroAfterItsLimit) {
    DecFrameCenter centre;
    centre.start();
    centre._frameNum = DecFrameCenter::kFrameWrap - 1;
    centre.update(0.0f);
    EXPECT_EQ(centre._frameMod, 4);
    EXPECT_EQ(centre._frameModSlow, 13);
    centre.update(0.0f);
    EXPECT_EQ(centre._frameNum, 0);
    EXPECT_EQ(centre._frameMod, 0);
    EXPECT_EQ(centre._frameModSlow, 0);
}

TEST(ZorderCenter, LowerOnTheScreenIsDrawnOverHigher) {
    const ZorderCenter zorder(1080.0f);
    EXPECT_EQ(zorder.getZorder(300.0f), 780);
    EXPECT_EQ(zorder.getZorder(300.0f, 10.0f), 790);
    EXPECT_GT(zorder.getZorder(200.0f), zorder.getZorder(300.0f));
    EXPECT_LT(zorder.getZorder(0.0f, 100.0f), ZorderCenter::getFgzorder());
    EXPECT_LT(ZorderCenter::getBgzorder(), ZorderCenter::getBrickZorder());
}

}  // namespace
