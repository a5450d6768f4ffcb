// The path mover against a walker that goes where it is told: the end of the path in every mode and at several
// frame lengths, vertex snapping, placing on a path, backward and negative-speed travel, one-point and unusable
// paths.
#include "app/game/ctrl/support/move_by_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game/object/object.h"
#include "engine/scene/node.h"

namespace {

using Path = MoveByPath::Path;
using Result = MoveByPath::Result;

class MoverTest : public ::testing::Test {
protected:
    void place(eng::Vec2 p) { walker._node->setPosition(p); }
    void speed(double v) { walker.setStatus(StatusSlot::curSpeed, v, true); }
    // Runs and moves the walker onto the computed point, as the users do.
    Result step(MoveByPath& mover, float dt) {
        const Result result = mover.run(dt);
        if (result != Result::none) place(mover._curPos);
        return result;
    }
    static void expectAt(const eng::Vec2& p, const eng::Vec2& expected, const std::string& what) {
        EXPECT_NEAR(p.x, expected.x, 1e-3) << what;
        EXPECT_NEAR(p.y, expected.y, 1e-3) << what;
    }

    Object walker;
};

TEST_F(MoverTest, FinishingModesEndOnTheSamePointAtAnyFrameLength) {
    const Path open{{0, 0}, {100, 0}, {100, 50}};
    const Path closed{{0, 0}, {100, 0}, {100, 100}, {0, 0}};
    struct Case {
        MoveByPathType mode;
        const Path* path;
        bool forward;
        eng::Vec2 end;
        int nextIndexAtEnd;
    };
    const Case cases[] = {
        {MoveByPathType::once, &open, true, {100, 50}, 3},
        {MoveByPathType::once, &open, false, {0, 0}, 1},
        {MoveByPathType::onceByBestPath, &open, true, {100, 50}, 4},
        {MoveByPathType::toAndFromOnce, &open, true, {0, 0}, 0},
        {MoveByPathType::loopOnce, &closed, true, {0, 0}, 5},
    };
    for (const Case& c : cases) {
        for (const float dt : {1.0f / 60.0f, 1.0f / 30.0f, 1.0f / 7.0f}) {
            const std::string what = "mode " + std::to_string(static_cast<int>(c.mode)) + " dt " + std::to_string(dt);
            place(c.forward ? c.path->front() : c.path->back());
            speed(90.0);
            MoveByPath mover(&walker, c.path, c.mode, c.forward);
            ASSERT_TRUE(mover.setPosInfByCurPos()) << what;
            Result result = Result::moved;
            for (int frame = 0; frame < 10000 && result == Result::moved; ++frame) result = step(mover, dt);
            EXPECT_EQ(result, Result::finish) << what;
            expectAt(mover._curPos, c.end, what);
            EXPECT_EQ(mover._nextIndex, c.nextIndexAtEnd) << what;
        }
    }
}

TEST_F(MoverTest, AStepPassesEveryVertexItReachesAndCarriesTheRest) {
    const Path path{{0, 0}, {10, 0}, {10, 0}, {10, 10}, {30, 10}};
    place({0, 0});
    speed(15.0);
    MoveByPath mover(&walker, &path);
    ASSERT_TRUE(mover.setPosInfByCurPos());
    // The step turns the corner exactly, passing the segment of two equal points on the way.
    EXPECT_EQ(step(mover, 1.0f), Result::moved);
    expectAt(mover._curPos, {10, 5}, "after the corner");
    EXPECT_DOUBLE_EQ(mover._moveAngle.value(), 90.0);
    EXPECT_EQ(mover._nextIndex, 4);
    speed(100.0);
    EXPECT_EQ(step(mover, 1.0f), Result::finish);
    expectAt(mover._curPos, {30, 10}, "at the end");
    // The heading of the last step that did not finish stays; later calls finish again on the last point.
    EXPECT_DOUBLE_EQ(mover._moveAngle.value(), 90.0);
    mover._ctrlState = StateType::running;
    EXPECT_EQ(step(mover, 1.0f), Result::finish);
    expectAt(mover._curPos, {30, 10}, "again");
}

TEST_F(MoverTest, PlacingFindsTheFirstSegmentTheObjectStandsOn) {
    const Path path{{0, 0}, {100, 0}, {100, 0}, {100, 100}};
    struct Case {
        eng::Vec2 at;
        bool forward;
        bool found;
        int last;
        int next;
    };
    const Case cases[] = {
        {{0, 0}, true, true, 1, 2},       // the first point: the first segment
        {{50, 0.05f}, true, true, 1, 2},  // within a tenth of a pixel
        {{100, 0}, true, true, 1, 2},     // an inner vertex: the segment ending there, never the equal points
        {{100, 100}, true, true, 3, 4},   // the last point
        {{100, 40}, false, true, 4, 3},   // backward: the indices swap
        {{50, 0.5f}, true, false, 7, 7},  // off the path: the mover keeps what it had
    };
    for (const Case& c : cases) {
        place(c.at);
        MoveByPath mover(&walker, &path, MoveByPathType::once, c.forward);
        mover._lastIndex = mover._nextIndex = 7;
        EXPECT_EQ(mover.setPosInfByCurPos(), c.found) << c.at.x << "," << c.at.y;
        EXPECT_EQ(mover._lastIndex, c.last) << c.at.x << "," << c.at.y;
        EXPECT_EQ(mover._nextIndex, c.next) << c.at.x << "," << c.at.y;
    }
}

TEST_F(MoverTest, StandingStillAndGoingBackwards) {
    const Path path{{0, 0}, {100, 0}, {100, 100}};
    place({100, 0});
    speed(0.0);
    MoveByPath mover(&walker, &path);
    ASSERT_TRUE(mover.setPosInfByCurPos());
    // At speed 0 a point on the point ahead passes on to the next segment without moving.
    EXPECT_EQ(step(mover, 0.5f), Result::moved);
    expectAt(mover._curPos, {100, 0}, "speed 0");
    EXPECT_EQ(mover._nextIndex, 3);
    // A negative speed runs back along the segment's line, past its start, with the segment's own heading.
    speed(-40.0);
    EXPECT_EQ(step(mover, 1.0f), Result::moved);
    expectAt(mover._curPos, {100, -40}, "backwards");
    EXPECT_DOUBLE_EQ(mover._moveAngle.value(), 90.0);
}

TEST_F(MoverTest, AOnePointPathIsAWalkAlreadyAtItsEnd) {
    const Path one{{5, 5}};
    for (const MoveByPathType mode : {MoveByPathType::once, MoveByPathType::loop, MoveByPathType::toAndFrom}) {
        MoveByPath mover(&walker, &one, mode);
        EXPECT_FALSE(mover.setPosInfByCurPos());
        testing::internal::CaptureStderr();
        EXPECT_EQ(mover.run(0.1f), Result::finish);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        expectAt(mover._curPos, {5, 5}, "one point");
        EXPECT_EQ(mover._ctrlState, StateType::finish);
    }
}

TEST_F(MoverTest, UnusablePathsStopTheMoverOnEveryCall) {
    const Path none;
    for (const Path* path : {&none, static_cast<const Path*>(nullptr)}) {
        MoveByPath mover(&walker, path);
        EXPECT_FALSE(mover.setPosInfByCurPos());
        for (int call = 0; call < 2; ++call) {
            testing::internal::CaptureStderr();
            EXPECT_EQ(mover.run(0.1f), Result::none);
            EXPECT_EQ(testing::internal::GetCapturedStderr(),
                      "MoveByPath:run:  table or object is error!!   pPointCount=" +
                          std::to_string(path != nullptr ? path->size() : 0) + "\n");
        }
    }
    // Not running: nothing at all.
    const Path path{{0, 0}, {10, 0}};
    MoveByPath stopped(&walker, &path);
    stopped._ctrlState = StateType::pause;
    EXPECT_EQ(stopped.run(0.1f), Result::none);
}

TEST_F(MoverTest, StraightStepsGoToTheTargetAndStopThere) {
    MoveByPath mover(&walker, nullptr);
    EXPECT_EQ(mover.lineRun(0.1f), Result::none);
    place({0, 0});
    speed(30.0);
    walker.setStatus(StatusSlot::curAngle, 45.0, true);
    mover._lineRunTargetPoint = eng::Vec2{0, 40};
    EXPECT_EQ(mover.lineRun(1.0f), Result::moved);
    expectAt(mover._curPos, {0, 30}, "on the way");
    EXPECT_DOUBLE_EQ(mover._moveAngle.value(), 90.0);
    place(mover._curPos);
    EXPECT_EQ(mover.lineRun(1.0f), Result::moved);
    expectAt(mover._curPos, {0, 40}, "there");
    EXPECT_DOUBLE_EQ(mover._moveAngle.value(), 45.0);
}

}  // namespace
