/*
 * Opens the achievement panel over the fixture's player data and checks the order of its rows,
 * their texts and what a claim does. Progress is added to the counters before the panel opens,
 * because the rows are sorted at that point and stay put until it is opened again. Claims are made
 * by touching a row's button, then checked against the pearl count, the stored goods, the row's
 * new look and the reward that flies up as a child of the scene. The ordering rule is also tested
 * by itself, on hand-made tasks.
 */
#include "app/ui/tollgate_ui/achieve_layer.h"

#include <algorithm>
#include <cmath>

#include "app/game/other/enum.h"
#include "app/global_var.h"
#include "app/ui/up_panel_test_support.h"
#include "engine/scene/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "support/shot_probe.h"

namespace {

using Task = AchieveLayer::Task;
constexpr int kKills = static_cast<int>(AchieveType::killEnemy);

class AchieveLayerTest : public menu_test::UpPanelTest {
protected:
    // Lists the task ids from top to bottom as they appear on screen, read from the row positions
    // and not from the order of the children.
    static std::vector<int> rowOrder(AchieveLayer& panel) {
        std::vector<std::pair<float, int>> rows;
        for (const auto& row :
             panel._rootwidget->seek<eng::ui::ScrollView>("ScrollView")->getInnerContainer()->getChildren()) {
            // Y grows upwards, so the negated value makes an ascending sort put the topmost row
            // first. Each row's tag is its task id.
            rows.push_back({-row->getPositionY(), row->getTag()});
        }
        std::sort(rows.begin(), rows.end());
        std::vector<int> ids;
        for (const auto& [y, id] : rows) ids.push_back(id);
        return ids;
    }
    // The task must have a row in the list, as the result of the tag lookup is dereferenced
    // unchecked.
    static eng::Node& row(AchieveLayer& panel, int taskId) {
        return *panel._rootwidget->seek<eng::ui::ScrollView>("ScrollView")->getInnerContainer()->getChildByTag(taskId);
    }
    static std::shared_ptr<eng::ui::Button> claimButton(AchieveLayer& panel, int taskId) {
        return morvix::widget(row(panel, taskId).shared_from_this()).seek<eng::ui::Button>("btn");
    }
    // A flying reward has no name to look up; it is recognised among the scene's children by its
    // z-order, ten above g_tipsUIZorder.
    int flies() const {
        int n = 0;
        for (const auto& child : scene->getChildren()) n += child->getLocalZOrder() == g_tipsUIZorder + 10 ? 1 : 0;
        return n;
    }
};

TEST_F(AchieveLayerTest, ClaimedTasksGoLastAndUnclaimedOnesByTheirShareDone) {
    // The values are id, progress, target and whether it was claimed. The shares are 120/100 =
    // 1.2, 5/10 = 0.5 and 0/10 = 0, which gives the order over, half, none. The claimed task has
    // the largest share, 500/50 = 10, and still goes last.
    const Task claimed{1, 500, 50, true}, over{2, 120, 100, false}, half{3, 5, 10, false}, none{4, 0, 10, false};
    const Task noTarget{5, 0, 0, false};
    EXPECT_FALSE(AchieveLayer::comesBefore(claimed, none));
    EXPECT_TRUE(AchieveLayer::comesBefore(none, claimed));
    EXPECT_TRUE(AchieveLayer::comesBefore(over, half));
    EXPECT_TRUE(AchieveLayer::comesBefore(half, none));
    // A task must not come before itself: std::sort requires a strict ordering, and breaking that
    // is undefined behaviour.
    EXPECT_FALSE(AchieveLayer::comesBefore(half, half));
    // A task without a target is done: it leads, and compares as an order should (no division by zero).
    EXPECT_TRUE(AchieveLayer::comesBefore(noTarget, over));
    EXPECT_FALSE(AchieveLayer::comesBefore(noTarget, noTarget));
    EXPECT_FALSE(AchieveLayer::comesBefore(over, noTarget));
    EXPECT_EQ(AchieveLayer::stateOf(noTarget), AchieveLayer::TaskState::Claimable);
    EXPECT_EQ(AchieveLayer::progressText(over), "(120/100)");
    EXPECT_EQ(AchieveLayer::stateOf(over), AchieveLayer::TaskState::Claimable);
    EXPECT_EQ(AchieveLayer::stateOf(half), AchieveLayer::TaskState::Unfinished);
    EXPECT_EQ(AchieveLayer::stateOf(claimed), AchieveLayer::TaskState::Claimed);
}

TEST_F(AchieveLayerTest, WithoutCountersEveryTaskIsUnfinishedAndTheVideoTasksNeverShow) {
    const auto panel = open<AchieveLayer>();
    EXPECT_EQ(g_achieveLayerUI, panel.get());
    std::vector<int> ids = rowOrder(*panel);
    // Sorted by id here because only the set of tasks matters: thirty rows running from 1 to 30.
    std::sort(ids.begin(), ids.end());
    ASSERT_EQ(ids.size(), 30u);
    EXPECT_EQ(ids.front(), 1);
    EXPECT_EQ(ids.back(), 30);
    for (const int id : ids) {
        EXPECT_EQ(textOf(row(*panel, id), "label_1"), g_getStr(27)) << id;
        EXPECT_FALSE(claimButton(*panel, id)->isTouchEnabled()) << id;
    }
    EXPECT_EQ(textOf(row(*panel, 1), "wancheng_num"), "(0/50)");
    EXPECT_EQ(textOf(row(*panel, 1), "chengjiu"), g_langConfig->Gem_system_config["task"][1]["achieve"].toString());
    EXPECT_EQ(textOf(row(*panel, 1), "goodsnum"), " 30 ");
}

TEST_F(AchieveLayerTest, AClaimPaysOnceTurnsTheRowAndFliesAndTheRowMovesDownOnlyWhenReopened) {
    // Task 1 has a target of 50, so 120 kills put it well past done and at the top of the list.
    center->addAchieveData(kKills, 1, 120);
    const auto panel = open<AchieveLayer>();
    const std::vector<int> order = rowOrder(*panel);
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[0], 1) << "the task past its target leads";
    EXPECT_EQ(textOf(row(*panel, 1), "wancheng_num"), "(120/50)");
    EXPECT_EQ(textOf(row(*panel, 1), "label_1"), g_getStr(26));
    const std::int64_t before = pearls();

    // The reward of 30 has to reach both the running count and the stored goods, which are checked
    // separately.
    tapNamed(row(*panel, 1), "btn");
    EXPECT_EQ(pearls(), before + 30);
    EXPECT_EQ(storedGoods(1), before + 30);
    EXPECT_EQ(textOf(row(*panel, 1), "label_1"), g_getStr(25));
    EXPECT_EQ(claimButton(*panel, 1)->getNormalTextureName(), "chengjiu_yilingqu.png");
    EXPECT_FALSE(claimButton(*panel, 1)->isTouchEnabled());
    EXPECT_EQ(flies(), 1);
    // The claimed row keeps its place while the panel is open, so the rows do not shift under the
    // player's finger.
    EXPECT_EQ(rowOrder(*panel), order);
    // A second tap on the same button must pay nothing, so the total stays at 30 above the start.
    tapNamed(row(*panel, 1), "btn");
    EXPECT_EQ(pearls(), before + 30);
    waitSeconds(1.05f);
    EXPECT_EQ(flies(), 0);

    // The first panel has to finish closing before a new one is opened; the new one sorts afresh
    // and puts the claimed task last.
    panel->returnFunc(false);
    waitSeconds(kClosing);
    const auto again = open<AchieveLayer>();
    EXPECT_EQ(rowOrder(*again).back(), 1);
}

// The reward's count rises beside its icon tall enough to read at a glance on the 1920 x 1080 screen.
TEST_F(AchieveLayerTest, TheRisingRewardsCountCanBeRead) {
    center->addAchieveData(kKills, 1, 120);
    const auto panel = open<AchieveLayer>();
    tapNamed(row(*panel, 1), "btn");
    // Looks while the reward is still in flight; by about a second after the claim it is gone from
    // the scene.
    waitSeconds(0.3f);
    eng::Label* count = nullptr;
    for (const auto& child : scene->getChildren()) {
        if (child->getLocalZOrder() != g_tipsUIZorder + 10) continue;
        for (const auto& part : child->getChildren()) {
            if (auto* label = dynamic_cast<eng::Label*>(part.get())) count = label;
        }
    }
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "30");
    test::photograph("fz_achievement_fly.png");
    const test::Ink ink = test::inkOf(*count);
    EXPECT_GE(ink.box.size.height, 24.0f) << "the count is too small to read";
}

TEST_F(AchieveLayerTest, ADragStartingOnAClaimButtonClaimsAtItsFirstMove) {
    center->addAchieveData(kKills, 1, 50);
    // Opened without waiting for the opening to finish, since a claim has to work during it as
    // well.
    const auto panel = open<AchieveLayer>(false);
    const eng::Vec2 at = centreOf(row(*panel, 1), "btn");
    const std::int64_t before = pearls();
    press(at);
    step();
    EXPECT_EQ(pearls(), before) << "not at the touch-down";
    // A move of 30 units is enough to claim, before any release. The touch-down alone, checked
    // just above, pays nothing.
    move({at.x, at.y + 30});
    step();
    EXPECT_EQ(pearls(), before + 30) << "also while the opening plays";
    release({at.x, at.y + 30});
}

TEST_F(AchieveLayerTest, NothingIsClaimedOnceClosingHasBegun) {
    center->addAchieveData(kKills, 1, 50);
    const auto panel = open<AchieveLayer>();
    // The button's position is taken while the panel is still open, and the tap follows returnFunc
    // with no wait, so it arrives as closing begins.
    const eng::Vec2 at = centreOf(row(*panel, 1), "btn");
    const std::int64_t before = pearls();
    panel->returnFunc(false);
    tap(at);
    EXPECT_EQ(pearls(), before);
}

}  // namespace
