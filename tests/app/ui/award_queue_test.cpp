// The HUD's award fly-ins: launch and credit timing of a burst, where awards start, and items beyond the slots.
#include "app/ui/game_ui/award_queue.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/ui/hud_fixture.h"
#include "engine/ui/ui_loader.h"

namespace hud_test {
namespace {

class AwardQueueTest : public HudTest {
protected:
    static morvix::Value award(int id, int num) {
        morvix::Value record = morvix::Value::newTable();
        record.set("id", id);
        record.set("num", num);
        return record;
    }
    // Runs the actions in steps of 0.05 s up to `until` seconds after the start, noting each change of the money.
    void runUntil(float until) {
        for (; _clock + 0.025f < until; _clock += 0.05f) {
            runActions(0.05f);
            if (model().getMoney() != _lastMoney) {
                _credits.push_back(_clock + 0.05f);
                _lastMoney = model().getMoney();
            }
        }
    }
    float _clock = 0.0f;
    int _lastMoney = 0;
    std::vector<float> _credits;
};

TEST_F(AwardQueueTest, ABurstIsCreditedInOrderOfArrival) {
    for (int i = 1; i <= 5; ++i) model().addShowAward(award(0, i), eng::Vec2{400.0f, 300.0f});
    runUntil(2.5f);
    ASSERT_EQ(_credits.size(), 5u);
    const float want[] = {0.9f, 1.2f, 1.5f, 1.8f, 2.1f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(_credits[static_cast<std::size_t>(i)], want[i], 0.06f) << "award " << i;
    EXPECT_EQ(model().getMoney(), 15);
}

TEST_F(AwardQueueTest, ItemsAreCreditedInTheirSlotAndBeyondTheSlots) {
    model()._trap.clear();
    for (int id : {12, 13, 14, 15, 102}) model().incTrapData({id, 0});
    model().addShowAward(award(12, 2), eng::Vec2{400.0f, 300.0f});
    model().addShowAward(award(16, 3), eng::Vec2{400.0f, 300.0f});  // the sixth entry has no slot
    runActions(0.5f);
    EXPECT_EQ(model()._trap[0].num, 0) << "not before arrival";
    for (int i = 0; i < 40; ++i) runActions(0.05f);
    EXPECT_EQ(model()._trap[0].num, 2);
    ASSERT_EQ(model()._trap.size(), 6u);
    EXPECT_EQ(model()._trap[5].num, 3);
}

TEST_F(AwardQueueTest, AnAwardAddedWhileTheLastOneRisesIsLaunchedNotDropped) {
    model().addShowAward(award(0, 1), eng::Vec2{400.0f, 300.0f});
    runActions(0.1f);
    model().addShowAward(award(0, 10), eng::Vec2{400.0f, 300.0f});
    for (int i = 0; i < 40; ++i) runActions(0.05f);
    EXPECT_EQ(model().getMoney(), 11);
}

// A hero just under the top bar: the award over his head rises no higher than the bar, so its count never stands
// over the bar's own counters.
TEST_F(AwardQueueTest, AnAwardOverTheHeroStaysBelowTheTopBar) {
    eng::Node& hero = *model()._player->_node;
    const float barBottom = eng::ui::seekByName(*_ui, "upPanel")->getWorldBoundingBox().getMinY();
    hero.setPosition({600.0f, barBottom - 60.0f});
    model().addShowAward(award(0, 30), std::nullopt);
    runActions(AwardQueue::kRise + 0.05f);
    eng::Node* icon = nullptr;
    for (const auto& child : hero.getChildren()) {
        if (child->getTag() == AwardQueue::kTag) icon = child.get();
    }
    ASSERT_NE(icon, nullptr);
    float top = icon->getWorldBoundingBox().getMaxY();
    for (const auto& part : icon->getChildren()) top = std::max(top, part->getWorldBoundingBox().getMaxY());
    EXPECT_LE(top, barBottom + 1.0f);
}

}  // namespace
}  // namespace hud_test
