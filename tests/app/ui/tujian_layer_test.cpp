// The handbook opened from the top bar of the level-select scene: the order and look of the entries by the
// handbook marks, the enemy bars, the tabs and their lazy lists, and the ways it closes.
#include "app/ui/tollgate_ui/tujian_layer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/main_model.h"
#include "app/scenes/tollgate_scene.h"
#include "app/ui/level_select_fixture.h"
#include "app/ui/tollgate_ui/up_panel_layer.h"
#include "engine/scene/scale9_sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/label_widget.h"
#include "engine/ui/scroll_view.h"
#include "morvix/table_functions.h"

namespace {

constexpr float kOpening = 0.6f;  // the handbook's opening is over by then
// The exact entry that a button sound leaves in shellCalls. sounds() counts whole matches, so
// other shell calls do not disturb the counts.
constexpr const char* kSound = "sound sound_outbtn";

// Tests prepare the marks or edit the table copy first and then call openHandbook, since the
// handbook is built from both. The item list can be read straight after the opening, while the
// enemy and tower lists are built only once their tab is chosen.
class TujianLayerTest : public menu_test::LevelSelectTest {
protected:
    void SetUp() override {
        LevelSelectTest::SetUp();
        // The table is a fixture member because g_langConfig gets only a raw pointer to it. Its
        // HandbookConfig is replaced by a copy, so that a test can alter rows without editing the
        // configuration it was copied from.
        handbookTable = std::make_unique<LangConfig>(g_langType);
        handbookTable->HandbookConfig = morvix::copy(handbookTable->HandbookConfig);
        globals.set(g_langConfig, handbookTable.get());
    }
    // Through the top bar's button, as the player opens it.
    TujianLayer& openHandbook() {
        enter();
        tapNamed(*g_upPanelUI, "tujian");
        // The handbook exists one frame after the tap; the longer wait is for its opening, during
        // which the back button is refused.
        step();
        waitSeconds(kOpening);
        EXPECT_NE(g_handbookLayerUI, nullptr);
        return *g_handbookLayerUI;
    }
    int sounds() const { return static_cast<int>(std::count(shellCalls.begin(), shellCalls.end(), kSound)); }

    // The node is a plain pointer into the list, so an entry may be used only while its handbook
    // is still there.
    struct Entry {
        std::string name;
        bool seen;
        eng::Node* node;
    };
    // The entries of a list from left to right: the name shown and whether the picture is in its own colours.
    static std::vector<Entry> entries(TujianLayer& panel, const char* list, const char* label) {
        auto view = panel._rootwidget->seek<eng::ui::ScrollView>(list);
        std::vector<eng::Node*> nodes;
        for (const auto& child : view->getInnerContainer()->getChildren()) nodes.push_back(child.get());
        // Sorting by x gives the order the player sees, whatever the order of the children in the
        // container.
        std::sort(nodes.begin(), nodes.end(),
                  [](eng::Node* a, eng::Node* b) { return a->getPositionX() < b->getPositionX(); });
        std::vector<Entry> out;
        for (eng::Node* node : nodes) {
            // An entry counts as met only if its picture has exactly the colour kSeen; any other
            // tint reads as grey.
            out.push_back({textOf(*node, label), picture(*node).getColor() == TujianLayer::kSeen, node});
        }
        return out;
    }
    // A skeleton directly under the entry is taken first, and the named pictures are tried only
    // without one. When nothing is found the entry itself is returned after recording the failure,
    // so the caller still has a node to read.
    static eng::Node& picture(eng::Node& entry) {
        for (const auto& child : entry.getChildren()) {
            if (dynamic_cast<eng::SkeletonAnimation*>(child.get()) != nullptr) return *child;
        }
        for (const char* name : {"showPic_dj", "showPic_pt"}) {
            if (eng::Node* found = eng::ui::seekByName(entry, name)) return *found;
        }
        ADD_FAILURE() << "entry without picture";
        return entry;
    }
    const morvix::Value& rows(const char* list) const { return handbookTable->HandbookConfig[list]; }
    // The label text to expect: the table's name with a space on both sides. Positions count from
    // 1, so the first entry on screen, index 0, is position 1.
    std::string nameOf(const char* list, int position) const {
        return " " + std::string(rows(list)[position]["name"].asString()) + " ";
    }
    // The speed bar comes before the health bar, following the order of the holders. A holder
    // without a Scale9Sprite adds no width, so an empty result means that neither bar was drawn.
    static std::vector<float> barWidths(eng::Node& entry) {
        std::vector<float> widths;
        for (const char* holder : {"sudu_jindu", "xueliang_jindu"}) {
            for (const auto& child : eng::ui::seekByName(entry, holder)->getChildren()) {
                if (dynamic_cast<eng::Scale9Sprite*>(child.get()) != nullptr) {
                    widths.push_back(child->getContentSize().width);
                }
            }
        }
        return widths;
    }
    eng::ui::Widget& tab(const char* name) { return *g_handbookLayerUI->_rootwidget->seek<eng::ui::Widget>(name); }

    std::unique_ptr<LangConfig> handbookTable;
};

TEST(HandbookRules, BarWidthsAreTheShareOfAFullBar) {
    EXPECT_FLOAT_EQ(handbook::barWidth(100), 132.0f);
    // The full bar is 132 wide, so 50 of 100 gives 132 * 0.5 = 66.
    EXPECT_FLOAT_EQ(handbook::barWidth(50), 66.0f);
    EXPECT_FLOAT_EQ(handbook::barWidth(0), 0.0f);
}

TEST_F(TujianLayerTest, WithNothingMetEveryListStandsInTableOrderGreyWithItsTexts) {
    TujianLayer& panel = openHandbook();
    EXPECT_EQ(g_curUpLayerUI, &panel);
    // Opening builds the item list alone. The loop below touches the other two tabs so that their
    // lists exist before the rows are compared.
    EXPECT_FALSE(panel._gwinit);
    EXPECT_FALSE(panel._ptinit);
    for (const char* tab : {"guanwu_btn", "paota_btn"}) {
        press(centreOf(panel, tab));
        release(centreOf(panel, tab));
        step();
    }
    // The lists differ in more than their views: the enemies keep their description under "tsj",
    // the items and towers under "des".
    struct List {
        const char* key;
        const char* view;
        const char* label;
        const char* description;
        const char* descriptionKey;
    };
    for (const List& list : {List{"dj", "scrollView_dj", "label_dj", "jieshao_dj", "des"},
                             List{"gw", "scrollView_gw", "label_gw", "tushuji_mioashu_label", "tsj"},
                             List{"pt", "scrollView_pt", "label_pt", "jieshao_pt", "des"}}) {
        const std::vector<Entry> shown = entries(panel, list.view, list.label);
        ASSERT_EQ(shown.size(), rows(list.key).length()) << list.key;
        for (std::size_t k = 0; k < shown.size(); ++k) {
            const int position = static_cast<int>(k) + 1;
            EXPECT_EQ(shown[k].name, nameOf(list.key, position)) << list.key << k;
            EXPECT_FALSE(shown[k].seen) << list.key << k;
            EXPECT_EQ(textOf(*shown[k].node, list.description),
                      " " + std::string(rows(list.key)[position][list.descriptionKey].asString()) + " ");
        }
    }
}

TEST_F(TujianLayerTest, MetEntriesComeFirstInColourTheRestAfterInTableOrder) {
    center->saveHandbookData(handbook::kItem, rows("dj")[3]["id"].asInt());
    center->saveHandbookData(handbook::kItem, rows("dj")[5]["id"].asInt());
    center->saveHandbookData(handbook::kEnemy, "32");  // the octopus met at level 2 only
    TujianLayer& panel = openHandbook();
    std::vector<std::string> expected;
    // Rows 3 and 5 are marked, so they lead in table order, and the six unmarked rows follow in
    // theirs: 1, 2, 4, 6, 7, 8.
    for (const int position : {3, 5, 1, 2, 4, 6, 7, 8}) expected.push_back(nameOf("dj", position));
    const std::vector<Entry> items = entries(panel, "scrollView_dj", "label_dj");
    std::vector<std::string> names;
    for (const Entry& entry : items) names.push_back(entry.name);
    EXPECT_EQ(names, expected);
    for (std::size_t k = 0; k < items.size(); ++k) EXPECT_EQ(items[k].seen, k < 2) << k;

    panel.chooseTab(TujianLayer::Enemies);
    const std::vector<Entry> enemies = entries(panel, "scrollView_gw", "label_gw");
    ASSERT_EQ(enemies.size(), 15u);
    // Row 7 moves to the front, which pushes rows 1 to 6 to the indexes 1 to 6. Row 8 keeps index
    // 7, as the gap before it is already filled.
    EXPECT_EQ(enemies[0].name, nameOf("gw", 7));
    EXPECT_TRUE(enemies[0].seen);
    for (std::size_t k = 1; k < enemies.size(); ++k) EXPECT_FALSE(enemies[k].seen) << k;
    EXPECT_EQ(enemies[1].name, nameOf("gw", 1));
    EXPECT_EQ(enemies[6].name, nameOf("gw", 6));
    EXPECT_EQ(enemies[7].name, nameOf("gw", 8));
}

TEST_F(TujianLayerTest, EnemyBarsShowSpeedAndHealthAndARowWithoutSpeedHasNone) {
    // This must precede the opening, as the bars are made from the row. With no enemy met the
    // order is the table's, so row 2 is the entry at index 1 below. Its zero speed removes the
    // health bar as well.
    rows("gw")[2].set("speed", 0);
    TujianLayer& panel = openHandbook();
    panel.chooseTab(TujianLayer::Enemies);
    const std::vector<Entry> enemies = entries(panel, "scrollView_gw", "label_gw");
    const morvix::Value& first = rows("gw")[1];
    EXPECT_EQ(barWidths(*enemies[0].node),
              (std::vector<float>{handbook::barWidth(static_cast<int>(first["speed"].asInt())),
                                  handbook::barWidth(static_cast<int>(first["hp"].asInt()))}));
    EXPECT_TRUE(barWidths(*enemies[1].node).empty());
    EXPECT_EQ(textOf(*enemies[0].node, "sudu_label"), g_getStr(55));
}

TEST_F(TujianLayerTest, AListMissingFromTheTableShowsNoEntry) {
    // An empty value stands in for the list. The tab must still switch to its view, and the item
    // list must keep its full length.
    handbookTable->HandbookConfig.set("pt", morvix::Value());
    TujianLayer& panel = openHandbook();
    panel.chooseTab(TujianLayer::Towers);
    EXPECT_TRUE(panel._rootwidget->seekByName("scrollView_pt")->isVisible());
    EXPECT_FALSE(panel._rootwidget->seekByName("paota")->isVisible());
    EXPECT_EQ(entries(panel, "scrollView_dj", "label_dj").size(), rows("dj").length());
}

TEST_F(TujianLayerTest, TabsActOnTouchDownBuildTheirListOnceAndTheChosenOneIsSilent) {
    TujianLayer& panel = openHandbook();
    const int before = sounds();
    // The item tab is already the chosen one after the opening, so touching it adds no sound.
    press(centreOf(panel, "daoju_btn"));
    release(centreOf(panel, "daoju_btn"));
    step();
    EXPECT_EQ(sounds(), before);

    press(centreOf(panel, "guanwu_btn"));
    // Checked between the press and the release, which shows that the tab reacts to the touch
    // going down.
    EXPECT_TRUE(panel._gwinit);
    EXPECT_EQ(sounds(), before + 1);
    EXPECT_TRUE(panel._rootwidget->seekByName("scrollView_gw")->isVisible());
    EXPECT_FALSE(panel._rootwidget->seekByName("scrollView_dj")->isVisible());
    EXPECT_EQ(dynamic_cast<eng::ui::Button&>(tab("guanwu_btn")).getNormalTextureName(), "tujian_btnon.png");
    EXPECT_EQ(dynamic_cast<eng::ui::Button&>(tab("daoju_btn")).getNormalTextureName(), "tujian_btndefault.png");
    release(centreOf(panel, "guanwu_btn"));
    step();
    EXPECT_NE(g_handbookLayerUI, nullptr);

    // Leaving the enemy tab and coming back must not add the entries a second time, so the count
    // stays as built. The tower list is still unbuilt, since its tab was never chosen.
    panel.chooseTab(TujianLayer::Items);
    const std::size_t built = entries(panel, "scrollView_gw", "label_gw").size();
    panel.chooseTab(TujianLayer::Enemies);
    EXPECT_EQ(entries(panel, "scrollView_gw", "label_gw").size(), built);
    EXPECT_FALSE(panel._ptinit);

    // A drag along the list scrolls it and keeps the handbook open.
    const eng::Vec2 list = centreOf(panel, "scrollView_gw");
    // The finger goes 30 to the left per frame, 300 after ten frames, and lifts at the last point.
    // Such a drag must not be taken for a tap that closes the handbook.
    press(list);
    for (int k = 1; k <= 10; ++k) {
        move({list.x - 30.0f * static_cast<float>(k), list.y});
        step();
    }
    release({list.x - 300.0f, list.y});
    step();
    EXPECT_TRUE(panel._valid);
}

TEST_F(TujianLayerTest, ClosesOnTheBackdropAndTheBackButtonWithTheSoundAndSilentlyWhenReplaced) {
    struct Case {
        const char* how;
        bool sound;
    };
    for (const Case c : {Case{"backdrop", true}, Case{"back", true}, Case{"replaced", false}}) {
        TujianLayer& panel = openHandbook();
        // Counted after the opening, so the sound of the button that opened the handbook does not
        // enter the comparison.
        const int before = sounds();
        const std::string how = c.how;
        if (how == "backdrop") tap(backdrop());
        if (how == "back") tapNamed(*g_upPanelUI, "return");
        if (how == "replaced") g_upPanelUI->execReturnCbk();
        // The panel is read before the wait: closing makes it invalid at once, but once the wait
        // is over the handbook is gone and the reference must not be used. The bar is hidden in
        // between and comes back at the end.
        EXPECT_FALSE(panel._valid) << how;
        EXPECT_EQ(sounds(), before + (c.sound ? 1 : 0)) << how;
        EXPECT_FALSE(g_upPanelUI->isVisible()) << how;
        waitSeconds(kOpening);
        EXPECT_EQ(g_handbookLayerUI, nullptr) << how;
        EXPECT_EQ(g_curUpLayerUI, nullptr) << how;
        EXPECT_TRUE(g_upPanelUI->isVisible()) << how;
    }
}

TEST_F(TujianLayerTest, TheBackButtonDoesNothingWhileTheHandbookOpens) {
    enter();
    tapNamed(*g_upPanelUI, "tujian");
    step();
    ASSERT_NE(g_handbookLayerUI, nullptr);
    // Called one frame after the tap, well within the opening. The check after the wait shows that
    // the request was dropped and not merely put off until the opening ended.
    g_upPanelUI->execReturnCbk();
    EXPECT_TRUE(g_handbookLayerUI->_valid);
    waitSeconds(kOpening);
    EXPECT_NE(g_handbookLayerUI, nullptr);
}

}  // namespace
