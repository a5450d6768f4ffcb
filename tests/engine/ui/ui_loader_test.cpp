/*
 * Builds widget trees from layout files and checks the nodes that come out: their types, geometry,
 * text, order and parents. Most tests look nodes up by name in a tree that the fixture builds and
 * puts on stage, then read the loaded values straight away. Others clone parts of that tree or
 * build a second one, change the copy and make sure that the first did not change. The last test
 * feeds in files that must be refused.
 */
#include "engine/ui/ui_loader.h"

#include <gtest/gtest.h>

#include "engine/scene/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "ui_test_fixture.h"

namespace eng::ui {
namespace {

class UiLoaderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root = addSampleLayout();
        ASSERT_TRUE(root);
    }

    // Finds the node by name from the root and then casts it. Null therefore means either that no
    // node has the name or that the one found is of another type, so a typed lookup also checks
    // which class the loader chose.
    template <class T = Node>
    T* find(const char* name) {
        return dynamic_cast<T*>(seekByName(*root, name));
    }

    std::shared_ptr<Widget> root;
};

TEST_F(UiLoaderTest, BuildsTheTreeWithPositionsAnchorsAndOrder) {
    auto* up = find<Layout>("upPanel");
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->getPosition(), (Vec2{0, 980}));
    EXPECT_EQ(up->getAnchorPoint(), (Vec2{0, 0}));
    EXPECT_EQ(up->getContentSize(), (Size{1920, 100}));
    EXPECT_EQ(up->getBackGroundColor(), (Color4B{20, 40, 80, 160}));

    auto* button = find<Button>("pauseBtn");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getParent(), up);
    EXPECT_EQ(button->getTag(), 7);
    EXPECT_EQ(button->getContentSize(), (Size{80, 80}));
    EXPECT_EQ(button->getTitleText(), "II");
    EXPECT_EQ(button->getDescriptionText(), "II");
    // The box is in stage coordinates, so it includes the panel's offset: a lower edge of 990 is
    // 10 above the panel's own at 980.
    EXPECT_EQ(button->getWorldBoundingBox(), (Rect{1810, 990, 80, 80}));

    auto* gold = find<Text>("goldLabel");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->getString(), "120");
    EXPECT_EQ(gold->getAnchorPoint(), (Vec2{0, 0.5f}));
    EXPECT_EQ(gold->getColor(), (Color3B{255, 230, 120}));
    // The width depends on the font's measurements, so it is only checked to be there.
    EXPECT_GT(gold->getContentSize().width, 0.0f);

    // z-order: downPanel (1) is drawn before upPanel (2), whatever the file order.
    const auto& order = root->getChildren();
    // Gives a node's index among the root's children. A node that is not among them gives the
    // number of children, so a missing downPanel would fail the comparison below.
    const auto position = [&](const Node* n) {
        return std::find_if(order.begin(), order.end(), [&](const auto& c) { return c.get() == n; }) - order.begin();
    };
    EXPECT_LT(position(find("downPanel")), position(up));

    auto* image = find<ImageView>("marker");
    ASSERT_NE(image, nullptr);  // breadth first: the ImageView at depth 2 before nothing shallower
    EXPECT_EQ(image->getContentSize(), (Size{80, 40}));  // a plain picture keeps its size
    // The scale stays apart from the content size, which is still 80 x 40 and not 160 wide.
    EXPECT_EQ(image->getScaleX(), 2.0f);
    EXPECT_EQ(image->getRotation(), 30.0f);
    EXPECT_EQ(image->getOpacity(), 200);

    auto* bar = find<LoadingBar>("bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 40.0f);
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(UiLoaderTest, LookupsReachEveryNamedNode) {
    // The list mixes direct children of the root with deeper nodes, among them those inside the
    // scroll view, so the search has to pass through its inner container.
    for (const char* name :
         {"root", "upPanel", "pauseBtn", "goldLabel", "downPanel", "marker", "list", "row", "rowText", "bar"}) {
        EXPECT_NE(find(name), nullptr) << name;
    }
    EXPECT_EQ(find("nothing"), nullptr);
    // Two widgets are named "marker": the path names the one under upPanel.
    Node* deep = seekByPath(*root, "upPanel/marker");
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->getParent(), find("upPanel"));
    // The path leaves out row, which lies between the two, so a step of a path may reach any
    // descendant and not just a direct child.
    EXPECT_EQ(seekByPath(*root, "list/rowText"), find("rowText"));
}

TEST_F(UiLoaderTest, ScrollViewChildrenLiveInTheInnerContainer) {
    auto* list = find<ScrollView>("list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getDirection(), ScrollView::Direction::HORIZONTAL);
    EXPECT_EQ(list->getInnerContainerSize(), (Size{1800, 160}));
    // A child that the file lists under the scroll view must hang from the inner container, or it
    // would stay in place while the view scrolls.
    EXPECT_EQ(find("row")->getParent(), list->getInnerContainer());
    EXPECT_EQ(list->getInnerContainerPosition(), (Vec2{0, 0}));
    EXPECT_TRUE(list->isClippingEnabled());
}

TEST_F(UiLoaderTest, ClonesAreIndependent) {
    auto* row = find<Layout>("row");
    // The clone must bring along the children as well as the row's own properties, which is why
    // the text inside it is looked up in the copy.
    std::shared_ptr<Widget> copy = row->clone();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getName(), "row");
    EXPECT_EQ(copy->getContentSize(), row->getContentSize());
    auto* copiedText = dynamic_cast<Text*>(seekByName(*copy, "rowText"));
    ASSERT_NE(copiedText, nullptr);
    EXPECT_EQ(copiedText->getString(), "row");
    EXPECT_EQ(copiedText->getPosition(), (Vec2{150, 80}));
    copiedText->setString("changed");
    copy->setPosition(500, 0);
    // Changing the copy's text and position must leave the row on stage as it was; shared children
    // would show up here.
    EXPECT_EQ(find<Text>("rowText")->getString(), "row");
    EXPECT_EQ(row->getPosition(), (Vec2{0, 0}));

    auto* button = find<Button>("pauseBtn");
    // clone() returns the base type, so the cast proves that the copy is still a button and not a
    // plain widget.
    auto buttonCopy = std::dynamic_pointer_cast<Button>(button->clone());
    ASSERT_TRUE(buttonCopy);
    EXPECT_EQ(buttonCopy->getTitleText(), "II");
    EXPECT_EQ(buttonCopy->getNormalTextureName(), "sample_btn.png");
    EXPECT_EQ(buttonCopy->getContentSize(), (Size{80, 80}));
    EXPECT_TRUE(buttonCopy->isTouchEnabled());
}

TEST_F(UiLoaderTest, TreesFromOneFileAreSeparate) {
    auto second = widgetFromFile("sample.ExportJson");
    ASSERT_TRUE(second);
    // The fixture has already built a tree from this file. Hiding the panel in the second tree
    // must not reach the first, so two builds may not share nodes.
    seekByName(*second, "upPanel")->setVisible(false);
    EXPECT_TRUE(find("upPanel")->isVisible());
}

// Runs without the fixture, so no resolver is set and the files are named by their full paths.
TEST(UiLoaderFiles, MissingOrBrokenFilesGiveNoTree) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(widgetFromFile(std::string(FZ_TEST_FIXTURES) + "/ui/none.ExportJson"));
    // One widget of an unknown type refuses the whole tree instead of leaving a gap in it, and the
    // message carries the path to that widget.
    EXPECT_FALSE(widgetFromFile(std::string(FZ_TEST_FIXTURES) + "/ui/broken.ExportJson"));
    const std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("none.ExportJson: no such file"), std::string::npos) << out;
    EXPECT_NE(out.find("broken.ExportJson: root/panel/[1]: unknown widget type \"Slidr\""), std::string::npos) << out;
}

}  // namespace
}  // namespace eng::ui
