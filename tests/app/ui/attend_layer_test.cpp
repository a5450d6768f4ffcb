/*
 * Drives the sign-in panel with taps and a clock moved by hand, then compares what it shows with
 * what the player's record gained. Past days are prepared by calling the attendance centre
 * directly and moving the clock; the panel is opened afterwards, because it shows the state it
 * finds then. A first press on the button claims, and once the award's fly-out is over a further
 * press closes the panel. The helpers read the widgets by name, and the expected amounts come from
 * the config table.
 */
#include "app/ui/tollgate_ui/attend_layer.h"

#include "app/ui/title_panel_test_support.h"
#include "engine/ui/button.h"
#include "morvix/data_module.h"

namespace {

constexpr std::int64_t kDay = 24 * 3600;

class AttendLayerTest : public menu_test::TitlePanelTest {
protected:
    // Days count from 1, as the widget names do, and the layout must hold a widget for k because
    // the lookup's result is used unchecked.
    bool marked(AttendLayer& panel, int k) const {
        return panel._rootwidget->seekByName("lingqu_biaoqian_" + std::to_string(k))->isVisible();
    }
    // Shown and turning.
    bool lit(AttendLayer& panel, int k) const {
        // Visibility alone would also pass for a light that stands still, so a running action is
        // required too.
        eng::Node* light = panel._rootwidget->seekByName("light_" + std::to_string(k));
        return light->isVisible() && light->getNumberOfRunningActions() > 0;
    }
    std::vector<int> markedDays(AttendLayer& panel) const {
        std::vector<int> days;
        for (int k = 1; k <= AttendLayer::kDays; ++k) {
            if (marked(panel, k)) days.push_back(k);
        }
        return days;
    }
    std::string buttonPicture(AttendLayer& panel) const {
        return panel._rootwidget->seek<eng::ui::Button>("qiandao_linqu_btn")->getNormalTextureName();
    }
    void claim(AttendLayer& panel) { tapNamed(panel, "qiandao_linqu_btn"); }
    // Both the day and the position within a day's awards count from 1, so row(1)["awardNum"][1]
    // is the amount of day one's first award. Reading it here keeps the pearl checks right when
    // that amount is changed in the config.
    static const morvix::Value& row(int day) { return morvix::loadDataModule("res/config/gem_system")["qiandao"][day]; }
};

TEST_F(AttendLayerTest, PanelDayFromTheQuery) {
    struct Case {
        int claimable, day, expected;
    };
    // A claimable day is shown as it is, except that 8 wraps to 1. When nothing is claimable the
    // result is the day after the one given, without wrapping: 3 gives 4 and 7 gives 8.
    for (const Case& c : {Case{1, 1, 1}, Case{1, 4, 4}, Case{1, 8, 1}, Case{0, 3, 4}, Case{0, 1, 2}, Case{0, 7, 8}}) {
        EXPECT_EQ(AttendLayer::panelDay(c.claimable, c.day), c.expected) << c.claimable << " " << c.day;
    }
}

TEST_F(AttendLayerTest, FirstSignInLightsDayOneAndTheClaimGrantsItsRow) {
    const auto panel = open<AttendLayer>();
    EXPECT_EQ(g_attendLayerUI, panel.get());
    EXPECT_TRUE(lit(*panel, 1));
    EXPECT_FALSE(lit(*panel, 2));
    EXPECT_TRUE(markedDays(*panel).empty());
    EXPECT_EQ(textOf(*panel, "day_label_1"), g_getStr(48));
    EXPECT_EQ(textOf(*panel, "jianglishuliang_label_1"), " " + row(1)["awardNum"][1].toString() + " ");

    const std::int64_t before = pearls();
    claim(*panel);
    EXPECT_EQ(pearls(), before + row(1)["awardNum"][1].asInt());
    EXPECT_EQ(markedDays(*panel), std::vector<int>{1});
    EXPECT_FALSE(lit(*panel, 1));
    EXPECT_EQ(buttonPicture(*panel), "qiandao_wancheng_btn.png");
    EXPECT_EQ(std::count(shellCalls.begin(), shellCalls.end(), "sound sound_outbtn"), 1);

    // Busy for the fly-out of one award (1.0 s): the button and the backdrop are refused.
    tap(backdrop());
    claim(*panel);
    EXPECT_TRUE(onStage(panel));
    EXPECT_EQ(g_curPanelLayerUI, panel.get());
    // Steps just past the 1.0 s of the fly-out, so the next press is accepted. It closes the panel
    // and must not pay a second time, which the last pearl check confirms.
    waitSeconds(1.05f);
    claim(*panel);
    waitSeconds(0.4f);
    EXPECT_FALSE(onStage(panel));
    EXPECT_EQ(g_attendLayerUI, nullptr);
    EXPECT_EQ(pearls(), before + row(1)["awardNum"][1].asInt());
}

TEST_F(AttendLayerTest, TodayClaimedShowsTheMarksAndClosesAtTheFirstRelease) {
    center->getAttendanceAward();
    clock.t += kDay;
    // The clock stays put after this second award, so the panel opens on a day that is already
    // claimed.
    center->getAttendanceAward();
    const auto panel = open<AttendLayer>();
    EXPECT_EQ(markedDays(*panel), (std::vector<int>{1, 2}));
    for (int k = 1; k <= AttendLayer::kDays; ++k) EXPECT_FALSE(lit(*panel, k)) << k;
    EXPECT_EQ(buttonPicture(*panel), "qiandao_wancheng_btn.png");
    claim(*panel);
    waitSeconds(0.4f);
    EXPECT_FALSE(onStage(panel));
    // Closing a claimed panel makes no recorded shell call, so the claim's sound is not played
    // here.
    EXPECT_TRUE(shellCalls.empty());
}

TEST_F(AttendLayerTest, TheDayAfterTheSeventhStartsAgainAtOne) {
    for (int day = 1; day <= 7; ++day) {
        center->getAttendanceAward();
        // Moving on after each award, the seventh included, puts the panel's opening on the eighth
        // day in a row.
        clock.t += kDay;
    }
    const auto panel = open<AttendLayer>();
    EXPECT_TRUE(lit(*panel, 1));
    EXPECT_TRUE(markedDays(*panel).empty());
    const std::int64_t before = pearls();
    claim(*panel);
    EXPECT_EQ(pearls(), before + row(1)["awardNum"][1].asInt());
    EXPECT_EQ(markedDays(*panel), std::vector<int>{1});
}

TEST_F(AttendLayerTest, AMissedDayStartsAgainAtOne) {
    center->getAttendanceAward();
    // Three days on from the award leaves two days without a sign-in, which breaks the run.
    clock.t += 3 * kDay;
    const auto panel = open<AttendLayer>();
    EXPECT_TRUE(lit(*panel, 1));
    EXPECT_TRUE(markedDays(*panel).empty());
}

TEST_F(AttendLayerTest, ThreeAwardsKeepThePanelBusyForTwoPointTwoSeconds) {
    // Six awards on six days leave the clock on the seventh, whose row holds three awards.
    for (int day = 1; day <= 6; ++day) {
        center->getAttendanceAward();
        clock.t += kDay;
    }
    const std::int64_t vitBefore = static_cast<std::int64_t>(kv("vit"));
    const auto panel = open<AttendLayer>();
    ASSERT_TRUE(lit(*panel, 7));
    claim(*panel);
    EXPECT_EQ(row(7)["award"].length(), 3u);
    EXPECT_EQ(center->queryGoodsData(13), 1);
    EXPECT_EQ(static_cast<std::int64_t>(kv("vit")), vitBefore);
    // The two waits bracket the end of the busy time: still refused at 2.1 s, free again at 2.25
    // s.
    waitSeconds(2.1f);
    EXPECT_FALSE(panel->_valid);
    waitSeconds(0.15f);
    EXPECT_TRUE(panel->_valid);
}

TEST_F(AttendLayerTest, VitalityFromTheSignInGoesAboveTheMaximum) {
    center->getAttendanceAward();
    clock.t += kDay;
    const double before = kv("vit");
    // The sum below is meant to land above the maximum, so the test stops if the player starts
    // with too little.
    ASSERT_GE(before, 10);
    claim(*open<AttendLayer>());
    EXPECT_EQ(kv("vit"), before + row(2)["awardNum"][1].asNumber());
}

// The day's award is taken straight from the centre while the panel is open, so the panel's own
// claim finds nothing left to grant.
TEST_F(AttendLayerTest, AClaimThatGrantsNothingLeavesTheDayUnmarked) {
    const auto panel = open<AttendLayer>();
    // The sign-in day moves back (the clock is set back) while the panel is open.
    center->getAttendanceAward();
    // Read after the direct award, so that pearls paid again by the panel would show as a
    // difference.
    const std::int64_t pearlsAfterClaim = pearls();
    claim(*panel);
    EXPECT_EQ(pearls(), pearlsAfterClaim);
    EXPECT_TRUE(markedDays(*panel).empty());
    EXPECT_NE(buttonPicture(*panel), "qiandao_wancheng_btn.png");
    // With no award there is no fly-out to wait for, so the very next press can close the panel.
    EXPECT_TRUE(panel->_valid);
    claim(*panel);
    waitSeconds(0.4f);
    EXPECT_FALSE(onStage(panel));
}

}  // namespace
