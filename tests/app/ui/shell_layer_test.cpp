/*
 * Opens shells on the panel and follows the prizes from the draw to the confirmation. The count
 * drops at once, then an overlay holds the show, going from kShowing to kLanded and, on
 * confirming, to kNoShow; _valid stays false until the overlay is removed. The tests wait out the
 * animation before they read prize positions, and compare those with prizeCell, which is also
 * tested alone. Holding no shells leads to a prompt instead of an overlay.
 */
#include "app/ui/tollgate_ui/shell_layer.h"

#include "app/game/config/gem_item_config.h"
#include "app/ui/up_panel_test_support.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/ui/button.h"
#include "support/shot_probe.h"

namespace {

constexpr int kGoldShell = static_cast<int>(GoodsId::goldShell);
// The tests wait a little longer than this before they look at landed prizes.
constexpr float kDraw = 2.0f;  // the draw animation

class ShellLayerTest : public menu_test::UpPanelTest {
protected:
    // Sets the number of shells by adding the difference, which may be negative: with 15 left,
    // hold(1) adds -14.
    void hold(int shells) { center->addGoodsData(kGoldShell, shells - center->queryGoodsData(kGoldShell)); }
    std::string count(ShellLayer& panel) { return panel._goldNumLabel->getDescriptionText(); }
    // The prizes on the overlay once they have landed, in draw order.
    std::vector<eng::Vec2> landed(ShellLayer& panel) {
        std::vector<eng::Vec2> at;
        for (const auto& child : panel._awLayer->getChildren()) {
            // The confirm button is a child of the overlay as well, so it is left out by its type.
            if (child->getLocalZOrder() == 10 && !dynamic_cast<eng::ui::Button*>(child.get())) {
                at.push_back(child->getPosition());
            }
        }
        return at;
    }
    // A fixed point and not a lookup, so the spot can also be touched during the show, before the
    // button is ready to react.
    static eng::Vec2 confirmButton() { return {960, 216}; }
};

// Cells are 260 apart and a single row is centred: two prizes stand 130 either side of the middle,
// five reach 520. From six on there are two rows, 130 above and below the centre, and the second
// fills from the left, so prize 7 of 7 stands at 960 - 260 = 700.
TEST_F(ShellLayerTest, PrizeCellsFillOneRowOfFiveThenASecond) {
    const eng::Vec2 c{960, 640};
    struct Case {
        int i, n;
        eng::Vec2 want;
    };
    for (const Case& k : {Case{1, 1, c}, Case{1, 5, {960 - 520, 640}}, Case{5, 5, {960 + 520, 640}},
                          Case{1, 6, {960 - 520, 770}}, Case{6, 6, {960 - 520, 510}}, Case{7, 7, {960 - 260, 510}},
                          Case{10, 10, {960 + 520, 510}}, Case{2, 2, {960 + 130, 640}}}) {
        // Prizes are counted from 1, and i must not exceed n.
        const eng::Vec2 at = ShellLayer::prizeCell(k.i, k.n, c);
        EXPECT_EQ(at.x, k.want.x) << k.i << " of " << k.n;
        EXPECT_EQ(at.y, k.want.y) << k.i << " of " << k.n;
    }
}

TEST_F(ShellLayerTest, WithoutShellsEitherButtonRaisesTheShortagePromptEachTime) {
    const auto panel = open<ShellLayer>();
    EXPECT_EQ(count(*panel), "x0");
    tapNamed(*panel, "jin_btn_2");
    const auto prompt = topOf<TipPanel>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->_tid, "75");
    EXPECT_EQ(panel->_tipsPanel, prompt.get());
    tapNamed(*prompt, "btn_queren");
    // Answering the prompt has to clear the panel's raw pointer to it. The next press then raises
    // a new prompt, this time from the other button.
    EXPECT_EQ(panel->_tipsPanel, nullptr);
    tapNamed(*panel, "jin_btn_1");
    EXPECT_NE(topOf<TipPanel>(), nullptr);
    EXPECT_EQ(panel->_awLayer, nullptr);
}

TEST_F(ShellLayerTest, SevenShellsGiveSevenPrizesInTwoRowsAndTheConfirmClearsThem) {
    hold(7);
    const auto panel = open<ShellLayer>();
    EXPECT_EQ(count(*panel), "x7");
    tapNamed(*panel, "jin_btn_2");
    // The shells are already spent when the show begins, before any prize has landed.
    EXPECT_EQ(count(*panel), "x0");
    ASSERT_NE(panel->_awLayer, nullptr);
    EXPECT_EQ(panel->_awActStatus, ShellLayer::kShowing);
    EXPECT_FALSE(panel->_valid);
    // Nothing reacts during the show: not the backdrop, not the buttons, not the confirm spot.
    tap(backdrop());
    tapNamed(*panel, "jin_btn_1");
    tap(confirmButton());
    waitSeconds(kDraw + 0.6f);
    EXPECT_TRUE(onStage(panel));
    EXPECT_EQ(panel->_awActStatus, ShellLayer::kLanded);
    const std::vector<eng::Vec2> cells = landed(*panel);
    ASSERT_EQ(cells.size(), 7u);
    // The grid is centred above the middle of the screen by kGridRaise, so the expected cells need
    // the same shift.
    const eng::Vec2 centre = modal::screenCentre() + eng::Vec2{0, ShellLayer::kGridRaise};
    for (int i = 1; i <= 7; ++i) {
        // The vector counts from 0 and prizeCell from 1, hence cells[0] against prize 1.
        EXPECT_EQ(cells[static_cast<std::size_t>(i - 1)].x, ShellLayer::prizeCell(i, 7, centre).x) << i;
        EXPECT_EQ(cells[static_cast<std::size_t>(i - 1)].y, ShellLayer::prizeCell(i, 7, centre).y) << i;
    }
    EXPECT_EQ(pearls(), 70) << "every draw of the scripted rolls gives the first row";

    // Touch down and release are sent apart to show that the state changes on the touch itself.
    press(confirmButton());
    EXPECT_EQ(panel->_awActStatus, ShellLayer::kNoShow);
    release(confirmButton());
    // The panel stays locked 0.1 s after the confirm and is free again by 0.25 s, so the overlay
    // goes after a short delay.
    waitSeconds(0.1f);
    EXPECT_FALSE(panel->_valid);
    waitSeconds(0.15f);
    EXPECT_EQ(panel->_awLayer, nullptr);
    EXPECT_TRUE(panel->_valid);
    // The opening tap accounts for this; the taps during the show must not add to it.
    EXPECT_EQ(clicks(), 1);
}

TEST_F(ShellLayerTest, TenAtMostAreOpenedAndTheCountShowsTheRestAtOnce) {
    hold(25);
    const auto panel = open<ShellLayer>();
    tapNamed(*panel, "jin_btn_2");
    // One press opens ten of the 25, and the remaining 15 are both shown and stored before the
    // animation ends.
    EXPECT_EQ(count(*panel), "x15");
    EXPECT_EQ(storedGoods(kGoldShell), 15);
    waitSeconds(kDraw + 0.6f);
    EXPECT_EQ(landed(*panel).size(), 10u);

    // Leaves a single shell for the next round, whose one prize has to stand in the middle column.
    hold(1);
    tap(confirmButton());
    waitSeconds(0.3f);
    tapNamed(*panel, "jin_btn_2");
    waitSeconds(kDraw + 0.6f);
    ASSERT_EQ(landed(*panel).size(), 1u);
    EXPECT_EQ(landed(*panel)[0].x, modal::screenCentre().x);
    EXPECT_EQ(count(*panel), "x0");
}

// Once ten prizes have landed, the confirm button stands clear of both open buttons showing through the overlay.
TEST_F(ShellLayerTest, TheConfirmButtonStandsClearOfTheOpenButtons) {
    hold(10);
    const auto panel = open<ShellLayer>();
    tapNamed(*panel, "jin_btn_2");
    waitSeconds(kDraw + 1.5f);
    ASSERT_EQ(panel->_awActStatus, ShellLayer::kLanded);
    eng::Node* confirm = nullptr;
    // The button is found by type among the overlay's children.
    for (const auto& child : panel->_awLayer->getChildren()) {
        if (dynamic_cast<eng::ui::Button*>(child.get())) confirm = child.get();
    }
    ASSERT_NE(confirm, nullptr);
    test::photograph("fz_shell_prizes.png");
    const eng::Rect ok = confirm->getWorldBoundingBox();
    for (const char* name : {"jin_btn_1", "jin_btn_2"}) {
        // Boxes in world coordinates can be compared although the buttons hang under different
        // parents.
        const eng::Rect open = eng::ui::seekByName(*panel, name)->getWorldBoundingBox();
        EXPECT_FALSE(ok.intersectsRect(open)) << name;
    }
}

}  // namespace
