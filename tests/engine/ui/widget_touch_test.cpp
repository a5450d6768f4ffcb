/*
 * Sends touches through the director to buttons, a check box and a slider, and checks which
 * listeners are called and in what order. No frame is stepped, so a widget has to react within the
 * touch call itself. Buttons from the helper write to one shared event list and one click counter,
 * so a test with two buttons sees the sum of both. The tests vary visibility, enabled state,
 * swallowing and clipping to decide who gets a touch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/label.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "ui_test_fixture.h"

namespace eng::ui {
namespace {

using Events = std::vector<TouchEventType>;

class WidgetTouchTest : public UiTest {
protected:
    // The picture makes the button 80 x 40 around the given point: at (200, 200) it covers 160 to
    // 240 across and 180 to 220 up. It is put on the scene at once, so a test that wants another
    // parent has to remove it first.
    std::shared_ptr<Button> makeButton(const Vec2& at) {
        auto button = Node::create<Button>();
        button->loadTextures("sample_btn.png", "sample_btn_down.png", "");
        button->setPosition(at);
        button->addTouchEventListener([this](Widget* sender, TouchEventType type) {
            EXPECT_NE(sender, nullptr);
            events.push_back(type);
        });
        button->addClickEventListener([this](Widget*) { ++clicks; });
        scene->addChild(button);
        return button;
    }

    Events events;
    int clicks = 0;
};

TEST_F(WidgetTouchTest, PressAndReleaseInsideClicks) {
    auto button = makeButton({200, 200});  // 80 x 40 around its centre
    press({210, 205});
    EXPECT_TRUE(button->isHighlighted());
    move({215, 210});
    release({215, 210});
    // The whole sequence is compared, so a single move must give exactly one MOVED.
    EXPECT_EQ(events, (Events{TouchEventType::BEGAN, TouchEventType::MOVED, TouchEventType::ENDED}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(WidgetTouchTest, ReleaseOutsideCancels) {
    auto button = makeButton({200, 200});
    press({200, 200});
    move({400, 400});
    // The highlight goes as soon as the finger leaves the box, before the release.
    EXPECT_FALSE(button->isHighlighted());
    release({400, 400});
    // Only the last event is checked: a release outside ends in CANCELED, not ENDED, and gives no
    // click.
    EXPECT_EQ(events.back(), TouchEventType::CANCELED);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTouchTest, HiddenDisabledAndUntouchableWidgetsTakeNoTouch) {
    // Declared before the setups because they capture it by reference; each of them changes the
    // button made in its own round.
    std::shared_ptr<Button> button;
    const std::function<void()> setups[] = {
        [&] { button->setVisible(false); },
        [&] {
            // Here the button itself stays visible and only its parent is hidden, which must be
            // enough to keep touches away.
            auto parent = Node::create<Layout>();
            scene->addChild(parent);
            button->removeFromParent();
            parent->addChild(button);
            parent->setVisible(false);
        },
        [&] { button->setEnabled(false); },
        [&] { button->setTouchEnabled(false); },
    };
    for (const auto& setup : setups) {
        // Takes the last round's button off the stage, whichever parent it ended up with, so that
        // the tap meets one button at a time.
        if (button) {
            button->removeFromParent();
        }
        button = makeButton({200, 200});
        setup();
        tap({200, 200});
    }
    // Checked once for all the rounds, since the shared list and counter would keep a touch from
    // any of them.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTouchTest, TopmostSwallowsUnlessToldNotTo) {
    auto below = makeButton({200, 200});
    // Both have the same place and z-order, so the one added later lies on top.
    auto above = makeButton({200, 200});
    tap({200, 200});
    EXPECT_EQ(clicks, 1);
    above->setSwallowTouches(false);
    tap({200, 200});
    // One click from the first tap and two from the second, which passes through the upper button
    // to the lower one.
    EXPECT_EQ(clicks, 3);
}

TEST_F(WidgetTouchTest, ClippingParentsHideTouchesOutsideTheirBox) {
    auto clip = Node::create<Layout>();
    clip->setContentSize({100, 100});
    clip->setClippingEnabled(true);
    scene->addChild(clip);
    auto button = makeButton({100, 50});
    // The helper has already given the button a parent, and a node must leave its parent before it
    // joins another.
    button->removeFromParent();
    clip->addChild(button);
    // The button spans 60 to 140 across but the panel ends at 100, so x = 130 is cut off while x =
    // 80 lies in both.
    tap({130, 50});  // on the button but outside the panel
    EXPECT_EQ(clicks, 0);
    tap({80, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTouchTest, ButtonShowsPressedPictureAndZooms) {
    auto button = makeButton({200, 200});
    button->setTitleText("Go");
    press({200, 200});
    EXPECT_TRUE(button->isHighlighted());
    // The caption grows with the picture while held.
    EXPECT_FLOAT_EQ(button->getTitleRenderer()->getScale(), 1.1f);
    release({200, 200});
    EXPECT_FLOAT_EQ(button->getTitleRenderer()->getScale(), 1.0f);
}

TEST_F(WidgetTouchTest, CheckBoxTogglesAndSliderFollowsTheFinger) {
    auto box = Node::create<CheckBox>();
    box->loadTextures("sample_btn.png", "", "sample_btn_down.png", "", "");
    box->setPosition(300, 300);
    scene->addChild(box);
    std::vector<CheckBox::EventType> boxEvents;
    box->addEventListener([&](CheckBox*, CheckBox::EventType type) { boxEvents.push_back(type); });
    tap({300, 300});
    tap({300, 300});
    // The two taps report one change each, first to selected and then back.
    EXPECT_EQ(boxEvents,
              (std::vector<CheckBox::EventType>{CheckBox::EventType::SELECTED, CheckBox::EventType::UNSELECTED}));
    EXPECT_FALSE(box->isSelected());

    auto slider = Node::create<Slider>();
    slider->loadBarTexture("sample_btn.png");
    slider->loadSlidBallTextures("sample_btn_down.png", "", "");
    slider->setPosition(600, 600);  // 80 wide: 560 to 640
    scene->addChild(slider);
    int changes = 0;
    slider->addEventListener([&](Slider*, Slider::EventType) { ++changes; });
    press({580, 600});
    // (580 - 560) / 80 is a quarter of the bar. The press alone moves the slider there, without a
    // drag.
    EXPECT_FLOAT_EQ(slider->getPercent(), 25.0f);
    move({700, 600});
    // The finger is past the right end at 640, so the value stops at 100 instead of running on to
    // 175. The slider goes on following although the finger has left its box.
    EXPECT_FLOAT_EQ(slider->getPercent(), 100.0f);
    release({700, 600});
    // The press and the move report one change each; the release adds none.
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace eng::ui
