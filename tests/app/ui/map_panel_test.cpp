// The panel protocol as each of the four panels over the level map follows it: what it asks of the top bar and
// the chapter map, one panel at a time, and when it may close.
#include "app/ui/tollgate_ui/map_panel.h"

#include "app/ui/tollgate_ui/achieve_layer.h"
#include "app/ui/tollgate_ui/player_layer.h"
#include "app/ui/tollgate_ui/shell_layer.h"
#include "app/ui/tollgate_ui/shop_layer.h"
#include "app/ui/up_panel_test_support.h"

namespace {

// What sets one panel apart from another in these tests. The global is read through a function
// because it changes as panels open and close, and a value copied into the table would stay at
// what it was at start-up.
struct Kind {
    const char* name;
    std::shared_ptr<MapPanel> (*make)();
    MapPanel* (*global)();
    bool redPointsFirst;
};

// The test framework finds this by its name and the type's namespace, and prints the panel's name
// instead of raw bytes when a case fails.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

const Kind kKinds[] = {
    {"shop", []() -> std::shared_ptr<MapPanel> { return MapPanel::make<ShopLayer>(); },
     []() -> MapPanel* { return g_shopLayerUI; }, false},
    {"shells", []() -> std::shared_ptr<MapPanel> { return MapPanel::make<ShellLayer>(); },
     []() -> MapPanel* { return g_shellLayerUI; }, false},
    {"dresses", []() -> std::shared_ptr<MapPanel> { return MapPanel::make<PlayerLayer>(); },
     []() -> MapPanel* { return g_playerLayerUI; }, false},
    {"achievements", []() -> std::shared_ptr<MapPanel> { return MapPanel::make<AchieveLayer>(); },
     []() -> MapPanel* { return g_achieveLayerUI; }, true},
};

class MapPanelProtocol : public menu_test::UpPanelTest, public ::testing::WithParamInterface<Kind> {
protected:
    // Without the wait the panel is on stage but its opening still plays, the state in which it
    // must refuse to close.
    std::shared_ptr<MapPanel> openPanel(bool waitForTimeline = true) {
        auto panel = GetParam().make();
        scene->addChild(panel, MapPanel::kZOrder);
        step();
        if (waitForTimeline) waitSeconds(kOpening);
        return panel;
    }
};

TEST_P(MapPanelProtocol, OpensAloneHidingTheBarsButtonsAndTakingItsBackButton) {
    const auto panel = openPanel();
    EXPECT_TRUE(panel->isBuilt());
    EXPECT_EQ(g_curUpLayerUI, panel.get());
    EXPECT_EQ(GetParam().global(), panel.get());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"back to panel", "buttons hidden", "buttons free", "drop in"}));
    // The loop includes the panel's own kind, so a second one of the same sort is refused as well.
    // make() still returns an object then, but an unbuilt one without children, and neither global
    // may move to it.
    for (const Kind& other : kKinds) {
        const auto refused = other.make();
        EXPECT_FALSE(refused->isBuilt()) << other.name;
        EXPECT_EQ(refused->getChildrenCount(), 0u) << other.name;
    }
    EXPECT_EQ(g_curUpLayerUI, panel.get());
    EXPECT_EQ(GetParam().global(), panel.get());
}

TEST_P(MapPanelProtocol, TheBackdropClosesAtReleaseOnceOpenAndTheNextPanelFollowsItsExit) {
    const auto panel = openPanel(false);
    tap(backdrop());
    EXPECT_TRUE(panel->_valid) << "no closing while the opening plays";
    waitSeconds(kOpening);
    // Drops the calls of the opening, so that the lists below hold those of the closing alone.
    host.calls.clear();
    press(backdrop());
    step();
    EXPECT_TRUE(panel->_valid);
    std::vector<std::string> order;
    // Notes the last call the bar had received when the callback ran, which places the callback
    // within the sequence of calls.
    panel->setFinishCbk([&] { order.push_back(host.calls.back()); });
    release(backdrop());
    step();
    // Closing has two stages: at release the panel stops being valid and gives the back button to
    // the map, but it stays on stage, and the globals are checked for null only once kClosing has
    // passed.
    EXPECT_FALSE(panel->_valid);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"bar hidden", "back to map"}));
    EXPECT_TRUE(onStage(panel));
    waitSeconds(kClosing);
    EXPECT_FALSE(onStage(panel));
    EXPECT_EQ(g_curUpLayerUI, nullptr);
    EXPECT_EQ(GetParam().global(), nullptr);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"bar hidden", "back to map", "drop in", "bar shown",
                                                    "buttons shown", "red points"}));
    // The finish callback came before the red points, or after them for the achievements.
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(order[0], GetParam().redPointsFirst ? "red points" : "buttons shown");
}

TEST_P(MapPanelProtocol, TheBackButtonClosesWithTheSoundOnlyWhenPressed) {
    auto panel = openPanel();
    host.pressBack(true);
    EXPECT_EQ(clicks(), 1);
    host.pressBack(true);
    EXPECT_EQ(clicks(), 1) << "a second close is ignored";
    // The first panel must have left before another is made, or the new one would be refused as in
    // the opening test.
    waitSeconds(kClosing);
    panel = openPanel();
    // Closes just the same but without a click, so the count stays at the 1 from the first panel.
    host.pressBack(false);
    EXPECT_FALSE(panel->_valid);
    EXPECT_EQ(clicks(), 1);
}

// The names become part of the test names, where the framework allows no spaces and no duplicates;
// a new entry in the table has to keep to that.
INSTANTIATE_TEST_SUITE_P(EachPanel, MapPanelProtocol, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
