// The floor switch against real bridges: the hero's stand, the cooldown and step-off, use counts, busy and missing
// targets.
#include "app/game/object/environment_device/switch.h"

#include <gtest/gtest.h>

#include "app/game/object/environment_device/flex_bridge.h"
#include "device_battle.h"

namespace device_test {
namespace {

constexpr int kSwitchCell = cell(9, 9);
constexpr int kBeside = cell(10, 9);

class SwitchTest : public DeviceBattleTest {
protected:
    // A flex bridge off the road, which stays busy for 2 s once started.
    FlexBridge& bridge(int tiledId) {
        return lay<FlexBridge>(record(kFlexBridge, {cell(2, 2), cell(3, 2), cell(4, 2)}, {{"dir", 2}}, tiledId));
    }
    Switch& lever(std::initializer_list<std::pair<const char*, Value>> tile) {
        return lay<Switch>(record(kSwitch, {kSwitchCell}, tile, 700));
    }
    // On the switch until it completes (1.5 s of standing, started on a granted frame), then off it again.
    void pressOnce() {
        standHeroOn(kSwitchCell);
        seconds(1.7);
        standHeroOn(kBeside);
    }
};

TEST_F(SwitchTest, StandingFillsTheRingAndSteppingOffStartsAgainFromNothing) {
    FlexBridge& target = bridge(600);
    Switch& lever = this->lever({{"tiledTarget", 600}});
    standHeroOn(kSwitchCell);
    seconds(1.0);
    EXPECT_TRUE(lever._isStart);
    EXPECT_GT(lever._costTimeCount, 0.8);
    standHeroOn(kBeside);
    EXPECT_FALSE(lever._isStart);
    EXPECT_EQ(lever._costTimeCount, 0.0);
    EXPECT_FALSE(target.getIsBusy());
    pressOnce();
    EXPECT_TRUE(target.getIsBusy());
    EXPECT_TRUE(lever._isCd);
}

TEST_F(SwitchTest, AfterACompletionTheHeroMustStepOffBeforeItStartsAgain) {
    FlexBridge& target = bridge(600);
    Switch& lever = this->lever({{"tiledTarget", 600}});
    standHeroOn(kSwitchCell);
    seconds(1.7);
    ASSERT_TRUE(target.getIsBusy());
    seconds(6.0);  // past the bridge's change and the switch's cooldown of 5 s
    EXPECT_FALSE(lever._isCd);
    EXPECT_FALSE(lever._isStart);
    standHeroOn(kBeside);
    standHeroOn(kSwitchCell);
    seconds(0.2);
    EXPECT_TRUE(lever._isStart);
}

TEST_F(SwitchTest, AUseCountSpendsTheSwitchAfterThatManyCompletions) {
    struct Case {
        Value opt;
        int usable;  // completions after which it still works, of three tried
    };
    for (const Case& c : {Case{Value(), 3}, Case{Value(1), 0}, Case{Value(2), 1}}) {
        enterLevel(3);
        bridge(600);
        Switch& lever =
            c.opt.isNil() ? this->lever({{"tiledTarget", 600}}) : this->lever({{"tiledTarget", 600}, {"opt", c.opt}});
        int usable = 0;
        for (int i = 0; i < 3; ++i) {
            pressOnce();
            seconds(5.2);
            usable += lever._isCanUse ? 1 : 0;
        }
        EXPECT_EQ(usable, c.usable) << c.opt.toString();
        EXPECT_EQ(lever._node->isVisible(), lever._isCanUse);
    }
}

TEST_F(SwitchTest, BusyTargetsDelayTheStartAndTheCompletionWithoutSpendingAUse) {
    FlexBridge& target = bridge(600);
    Switch& lever = this->lever({{"tiledTarget", 600}, {"opt", 1}});
    target.startChange();
    standHeroOn(kSwitchCell);
    seconds(1.5);
    EXPECT_FALSE(lever._isStart);
    seconds(0.7);  // the bridge is back after 2 s
    EXPECT_TRUE(lever._isStart);
    seconds(0.5);
    target.startChange();
    seconds(1.5);
    // Full, but the only target is busy: the switch waits instead of using its one activation on nothing.
    EXPECT_TRUE(lever._isStart);
    EXPECT_TRUE(lever._isCanUse);
    seconds(0.6);
    EXPECT_FALSE(lever._isCanUse);
    EXPECT_TRUE(target.getIsBusy());
}

TEST_F(SwitchTest, TheTargetListEndsAtAGapAndSkipsTargetsNotLaidYet) {
    FlexBridge& first = bridge(600);
    FlexBridge& afterGap = bridge(602);
    testing::internal::CaptureStderr();
    Switch& lever = this->lever({{"tiledTarget", 600}, {"tiledTarget2", 602}});
    testing::internal::GetCapturedStderr();
    pressOnce();
    EXPECT_TRUE(first.getIsBusy());
    EXPECT_FALSE(afterGap.getIsBusy());
    EXPECT_EQ(lever._targetTiledId, std::vector<int>{600});

    // A target still sealed in a box is skipped until the box lays it.
    enterLevel(3);
    testing::internal::CaptureStderr();
    Switch& second = this->lever({{"tiledTarget", 601}, {"tiledTarget1", 600}});
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("level 3: switch tile 700 names target tile 601, which is no device"), std::string::npos)
        << report;
    FlexBridge& laid = bridge(600);
    pressOnce();
    EXPECT_TRUE(laid.getIsBusy());
    EXPECT_TRUE(second._isCd);
}

}  // namespace
}  // namespace device_test
