/*
 * Checks end results rather than timing: easing curves as plain functions, then a table of actions
 * each run on a node of its own. A table row supplies the action, an optional preparation and a
 * check; the ActionEnd test places the node, prepares it, runs the action well past its end and
 * hands the node to the check. A new action is covered by adding a row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/action/actions.h"
#include "engine/support/engine_fixture.h"

namespace eng {
namespace {

using testing::EngineTest;

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // One row per curve; all share a signature of progress plus one parameter, so each row carries
    // a parameter to pass along.
    struct Curve {
        const char* name;
        EaseAction::Curve curve;
        float param;
    };
    const std::vector<Curve> curves = {
        {"powerIn", easing::powerIn, 2.5f},
        {"powerOut", easing::powerOut, 2.5f},
        {"powerInOut", easing::powerInOut, 3.0f},
        {"sineIn", easing::sineIn, 0.0f},
        {"sineOut", easing::sineOut, 0.0f},
        {"sineInOut", easing::sineInOut, 0.0f},
        {"quadIn", easing::quadIn, 0.0f},
        {"quadOut", easing::quadOut, 0.0f},
        {"quadInOut", easing::quadInOut, 0.0f},
        {"exponentialIn", easing::exponentialIn, 0.0f},
        {"exponentialOut", easing::exponentialOut, 0.0f},
        {"exponentialInOut", easing::exponentialInOut, 0.0f},
        {"backIn", easing::backIn, 0.0f},
        {"backOut", easing::backOut, 0.0f},
        {"backInOut", easing::backInOut, 0.0f},
        {"elasticIn", easing::elasticIn, 0.3f},
        {"elasticOut", easing::elasticOut, 0.3f},
        {"elasticInOut", easing::elasticInOut, 0.45f},
        {"bounceIn", easing::bounceIn, 0.0f},
        {"bounceOut", easing::bounceOut, 0.0f},
        {"bounceInOut", easing::bounceInOut, 0.0f},
    };
    for (const Curve& c : curves) {
        EXPECT_NEAR(c.curve(0.0f, c.param), 0.0f, 1e-5f) << c.name;
        EXPECT_NEAR(c.curve(1.0f, c.param), 1.0f, 1e-5f) << c.name;
    }
    // The shapes differ where it matters: "in" is slow at first, "out" fast, "back" overshoots.
    EXPECT_LT(easing::quadIn(0.5f, 0.0f), 0.5f);
    EXPECT_GT(easing::quadOut(0.5f, 0.0f), 0.5f);
    // Results outside 0 to 1 are legal: backIn first pulls behind its start, and elasticOut is
    // already past its end at a fifth of the time. Clamping them would flatten these curves.
    EXPECT_LT(easing::backIn(0.2f, 0.0f), 0.0f);
    EXPECT_GT(easing::elasticOut(0.2f, 0.3f), 1.0f);
}

// Each case runs one action to its end on a fresh node and checks what it left.
struct EndCase {
    // Becomes the test's name suffix through the lambda that closes the table, so it must be
    // unique and hold only letters, digits or underscores.
    std::string name;
    // A factory, because the rows are built before any fixture is set up; the action itself is
    // made inside the test body.
    std::function<std::shared_ptr<Action>()> make;
    // May be empty, in which case the test skips it. The check below is called without such a
    // test, so each row must set it.
    std::function<void(Node&)> prepare;
    std::function<void(const Node&)> check;
};

class ActionEnd : public EngineTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ActionEnd, LeavesTheNodeWhereItShould) {
    const EndCase& c = GetParam();
    auto node = addNode(*scene);
    // A start away from the origin tells relative actions from absolute ones: a move by 10 ends at
    // 110, a move to 10 would end at 10.
    node->setPosition(100.0f, 100.0f);
    if (c.prepare) {
        c.prepare(*node);
    }
    // Runs after prepare, so the action starts from the values prepare set.
    node->runAction(c.make());
    // 120 steps make 2 s, while the longest action in the table takes 0.5 s. A row longer than 2 s
    // would fail the count below.
    step(1.0f / 60.0f, 120);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    c.check(*node);
}

// A failure is reported at these lines, not at the caller's; the test's name tells which row it
// was.
void expectAt(const Node& n, float x, float y) {
    EXPECT_NEAR(n.getPositionX(), x, 1e-3);
    EXPECT_NEAR(n.getPositionY(), y, 1e-3);
}

// Two rows need their sums. RotateTo goes from 350 to -10, which is the same direction, so the
// angle stays at 350. TintBy starts from white: 255 - 300 clamps to 0 and 255 + 10 clamps to 255.
INSTANTIATE_TEST_SUITE_P(
    All, ActionEnd,
    ::testing::Values(
        EndCase{"MoveTo",
                [] {
                    return MoveTo::create(0.5f, {300.0f, 50.0f});
                },
                {},
                [](const Node& n) { expectAt(n, 300.0f, 50.0f); }},
        EndCase{"EasedMoveTo",
                [] {
                    // The curve swings past the target on the way, yet the node must finish
                    // exactly on it.
                    return EaseElasticOut::create(MoveTo::create(0.5f, {300.0f, 50.0f}));
                },
                {},
                [](const Node& n) { expectAt(n, 300.0f, 50.0f); }},
        EndCase{"JumpByLandsOnTheLine",
                [] {
                    // Three hops of height 80 leave only the 50 across: x is 150 and y is back at
                    // 100.
                    return JumpBy::create(0.5f, {50.0f, 0.0f}, 80.0f, 3);
                },
                {},
                [](const Node& n) { expectAt(n, 150.0f, 100.0f); }},
        EndCase{"JumpTo",
                [] {
                    return JumpTo::create(0.5f, {0.0f, 0.0f}, 400.0f, 1);
                },
                {},
                [](const Node& n) { expectAt(n, 0.0f, 0.0f); }},
        EndCase{"BezierTo",
                [] {
                    return BezierTo::create(0.5f, {{0.0f, 500.0f}, {500.0f, 500.0f}, {600.0f, 0.0f}});
                },
                {},
                [](const Node& n) { expectAt(n, 600.0f, 0.0f); }},
        EndCase{"StackedMovesAddUp",
                [] {
                    // Both moves write the same position, so each must add its own change instead
                    // of setting start plus offset, which would wipe out the other's. The 20 from
                    // the shorter move stays after it ends.
                    return Spawn::create({MoveBy::create(0.5f, {10.0f, 0.0f}), MoveBy::create(0.3f, {0.0f, 20.0f})});
                },
                {},
                [](const Node& n) { expectAt(n, 110.0f, 120.0f); }},
        EndCase{"ScaleByMultiplies", [] { return ScaleBy::create(0.5f, 2.0f, 3.0f); },
                [](Node& n) { n.setScale(1.5f); },
                [](const Node& n) {
                    // Each axis has its own factor: 1.5 * 2 and 1.5 * 3.
                    EXPECT_NEAR(n.getScaleX(), 3.0f, 1e-5);
                    EXPECT_NEAR(n.getScaleY(), 4.5f, 1e-5);
                }},
        EndCase{"RotateToTakesTheShortWay", [] { return RotateTo::create(0.5f, -10.0f); },
                [](Node& n) { n.setRotation(350.0f); },
                [](const Node& n) { EXPECT_NEAR(n.getRotation(), 350.0f, 1e-3); }},
        EndCase{
            "FadeOut", [] { return FadeOut::create(0.2f); }, {}, [](const Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
        EndCase{"TintTo",
                [] { return TintTo::create(0.2f, 150, 150, 150); },
                {},
                [](const Node& n) { EXPECT_EQ(n.getColor(), Color3B(150, 150, 150)); }},
        EndCase{"TintByClampsAtTheEdges",
                [] { return TintBy::create(0.2f, -300, 0, 10); },
                {},
                [](const Node& n) { EXPECT_EQ(n.getColor(), Color3B(0, 255, 255)); }},
        EndCase{"BlinkRestoresVisibility",
                [] { return Blink::create(0.5f, 3); },
                {},
                [](const Node& n) { EXPECT_TRUE(n.isVisible()); }},
        EndCase{"HideThenPlace",
                [] {
                    return Sequence::create({Hide::create(), Place::create({7.0f, 8.0f})});
                },
                {},
                [](const Node& n) {
                    EXPECT_FALSE(n.isVisible());
                    expectAt(n, 7.0f, 8.0f);
                }},
        EndCase{"TargetedActionMovesItsOwnTarget",
                [] {
                    // The inner node takes the move, so the node that runs the action must stay at
                    // its start.
                    return TargetedAction::create(Node::create(), MoveBy::create(0.2f, {5.0f, 0.0f}));
                },
                {},
                [](const Node& n) { expectAt(n, 100.0f, 100.0f); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace eng
