/*
 * Checks which picture a widget shows and what size it takes from its picture or text. The widgets
 * are never added to the scene and no frame is stepped, so sizes and visible children must be
 * right as soon as a setter returns. The expected sizes come from the sample picture of 80 x 40
 * and from the digit cells of 10 x 16.
 */
#include <gtest/gtest.h>

#include "engine/scene/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/text_atlas.h"
#include "engine/ui/text_bmfont.h"
#include "ui_test_fixture.h"

namespace eng::ui {
namespace {

using WidgetLookTest = UiTest;

// The look child of a widget that is visible, among those made from pictures.
int visiblePictures(const Node& widget) {
    int count = 0;
    for (const auto& child : widget.getChildren()) {
        // A child counts when its z-order is below half of LOOK_Z, it is visible and it is not a
        // label. The label test keeps a button's caption out of the count.
        if (child->getLocalZOrder() < Widget::LOOK_Z / 2 && child->isVisible() && !dynamic_cast<Label*>(child.get())) {
            ++count;
        }
    }
    return count;
}

TEST_F(WidgetLookTest, ButtonWithoutADisabledPictureKeepsItsRestPicture) {
    auto button = Node::create<Button>();
    button->loadTextures("sample_btn.png", "", "");
    EXPECT_EQ(button->getContentSize(), (Size{80, 40}));
    button->setEnabled(false);
    // Disabling must not leave the button blank when it has no picture for that state.
    EXPECT_EQ(visiblePictures(*button), 1);
    button->loadTextureDisabled("sample_btn_down.png");
    button->setBright(true);
    // Exactly one picture may show at a time, also after a second one has been loaded.
    EXPECT_EQ(visiblePictures(*button), 1);
    auto none = Node::create<Button>();
    none->loadTextures("", "", "");
    EXPECT_EQ(visiblePictures(*none), 0);
    // With no picture to measure, the button has no size.
    EXPECT_EQ(none->getContentSize(), (Size{}));
}

TEST_F(WidgetLookTest, NineSlicedPicturesStretchPlainOnesKeepTheirSize) {
    auto image = Node::create<ImageView>();
    // Slicing is switched on before the picture is loaded, so the size set by hand survives the
    // load.
    image->setScale9Enabled(true);
    image->setContentSize({300, 120});
    image->loadTexture("sample_btn.png");
    EXPECT_EQ(image->getContentSize(), (Size{300, 120}));
    // Without slicing the widget goes back to the picture's own size and drops the 300 x 120 set
    // before.
    image->setScale9Enabled(false);
    EXPECT_EQ(image->getContentSize(), (Size{80, 40}));
    // A missing picture prints the caches' message and shows nothing.
    testing::internal::CaptureStderr();
    image->loadTexture("nothing_here.png");
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
}

TEST_F(WidgetLookTest, LoadingBarClampsItsPercent) {
    auto bar = Node::create<LoadingBar>();
    bar->loadTexture("sample_btn.png");
    // Values beyond either end are pulled back to it: 130 becomes 100 and -5 becomes 0.
    bar->setPercent(130.0f);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100.0f);
    bar->setPercent(-5.0f);
    EXPECT_FLOAT_EQ(bar->getPercent(), 0.0f);
    bar->setDirection(LoadingBar::Direction::RIGHT);
    EXPECT_EQ(bar->getDirection(), LoadingBar::Direction::RIGHT);
    EXPECT_EQ(bar->getContentSize(), (Size{80, 40}));
}

TEST_F(WidgetLookTest, TextWidgetsSizeToTheirText) {
    auto text = Node::create<Text>();
    text->setFontSize(40.0f);
    text->setString("Hello");
    // This is a copy, so it still holds the width of "Hello" after the text changes below.
    const Size wide = text->getContentSize();
    EXPECT_GT(wide.width, 0.0f);
    text->setString("Hi");
    EXPECT_LT(text->getContentSize().width, wide.width);
    text->enableOutline({0, 0, 0, 255}, 4);
    EXPECT_GT(text->getContentSize().width, 0.0f);
    EXPECT_EQ(text->getDescriptionText(), "Hi");

    auto digits = Node::create<TextAtlas>();
    // Each digit takes a cell of 10 x 16, so three digits are 30 wide and the single "7" below is
    // 10.
    digits->setProperty("120", "sample_digits.png", 10, 16, '0');
    EXPECT_EQ(digits->getContentSize(), (Size{30, 16}));
    digits->setString("7");
    EXPECT_EQ(digits->getContentSize(), (Size{10, 16}));

    auto bitmap = Node::create<TextBMFont>();
    bitmap->setFntFile("sample_font.fnt");
    bitmap->setString("1212");
    // Four characters must come out wider than 24, so more than 6 each on average.
    EXPECT_GT(bitmap->getContentSize().width, 24.0f);
    EXPECT_EQ(bitmap->getString(), "1212");
}

}  // namespace
}  // namespace eng::ui
