/*
 * Drives scroll, list and page views with made-up touches and fixed time steps, and checks where
 * the inner container ends up. The container's position is measured from the view's lower left
 * corner with y upwards, so scrolling right makes x more negative and scrolling down brings y up
 * towards 0. A drag leaves the finger down; the test releases it and then steps frames so that a
 * bounce, a coast or a page turn can finish.
 */
#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/page_view.h"
#include "ui_test_fixture.h"

namespace eng::ui {
namespace {

class ScrollViewTest : public UiTest {
protected:
    // Content of 1200 x 900 in a view of 400 x 300 lets the container move from 400 - 1200 = -800
    // to 0 in x and from 300 - 900 = -600 to 0 in y. With the view at (100, 100), a touch at (300,
    // 250) hits its middle.
    std::shared_ptr<ScrollView> makeView(ScrollView::Direction direction) {
        auto view = Node::create<ScrollView>();
        view->setContentSize({400, 300});
        view->setDirection(direction);
        view->setInnerContainerSize({1200, 900});
        view->setPosition(100, 100);
        scene->addChild(view);
        return view;
    }
    // Presses and then moves in equal parts, with a frame of 1/60 s after each move so that time
    // passes between them. The last factor is 1, which ends the drag on the target point. The
    // finger stays down, so the caller must release it.
    static void drag(const Vec2& from, const Vec2& to, int steps) {
        press(from);
        for (int i = 1; i <= steps; ++i) {
            move(from + (to - from) * (static_cast<float>(i) / steps));
            step(1.0f / 60.0f);
        }
    }
};

TEST_F(ScrollViewTest, StartsAtTheTopLeftAndScrollsToPercentOverTime) {
    auto view = makeView(ScrollView::Direction::BOTH);
    EXPECT_EQ(view->getInnerContainerPosition(), (Vec2{0, -600}));
    bool ended = false;
    view->addEventListener(
        [&](Widget*, ScrollView::EventType type) { ended = ended || type == ScrollView::EventType::AUTOSCROLL_ENDED; });
    // Half of the 800 units of travel is 400, so x has to reach -400 after 0.4 s.
    view->scrollToPercentHorizontal(50.0f, 0.4f, true);
    step(0.2f);
    // Halfway through, x is checked only to be under way, so the pace of the scroll is left open.
    EXPECT_LT(view->getInnerContainerPosition().x, 0.0f);
    EXPECT_GT(view->getInnerContainerPosition().x, -400.0f);
    step(0.2f);
    EXPECT_EQ(view->getInnerContainerPosition(), (Vec2{-400, -600}));
    EXPECT_TRUE(ended);
    view->jumpToBottom();
    EXPECT_EQ(view->getInnerContainerPosition(), (Vec2{-400, 0}));
}

TEST_F(ScrollViewTest, DragMovesAlongItsDirectionAndBouncesBack) {
    auto view = makeView(ScrollView::Direction::VERTICAL);
    // Without inertia the content stays where the finger left it, which makes the positions after
    // the release exact.
    view->setInertiaScrollEnabled(false);
    drag({300, 250}, {360, 350}, 10);  // up by 100: the content follows, x stays
    EXPECT_EQ(view->getInnerContainerPosition(), (Vec2{0, -500}));
    release({360, 350});
    EXPECT_EQ(view->getInnerContainerPosition(), (Vec2{0, -500}));

    // Past the top edge the content lags the finger, then springs back.
    drag({300, 350}, {300, 150}, 20);
    // The 20 moves are 10 units each, so the tenth lands right on the edge at -600 and no move is
    // split between full and half speed.
    const float stretched = view->getInnerContainerPosition().y;
    EXPECT_FLOAT_EQ(stretched, -650.0f);  // 100 to the edge, then 100 at half speed
    release({300, 150});
    step(0.5f, 2);
    EXPECT_EQ(view->getInnerContainerPosition(), (Vec2{0, -600}));
}

TEST_F(ScrollViewTest, ContentTheSizeOfTheViewStaysStill) {
    auto view = makeView(ScrollView::Direction::BOTH);
    // The travel shrinks to 400 - 400 and 300 - 300, so a drag in either direction has nowhere to
    // go.
    view->setInnerContainerSize({400, 300});
    drag({300, 250}, {200, 150}, 10);
    release({200, 150});
    step(0.5f);
    EXPECT_EQ(view->getInnerContainerPosition(), (Vec2{0, 0}));
    EXPECT_FALSE(view->isDragging());
}

TEST_F(ScrollViewTest, FlickCoastsAndStopsInBounds) {
    auto view = makeView(ScrollView::Direction::HORIZONTAL);
    // Five moves of 20 units in 1/60 s each let go of the content at about 1200 units per second
    // to the left.
    drag({400, 200}, {300, 200}, 5);
    const float atRelease = view->getInnerContainerPosition().x;
    release({300, 200});
    // Half a second of coasting must carry the content further left; the five seconds after it
    // give it time to come to rest, no further than -800.
    step(1.0f / 60.0f, 30);
    EXPECT_LT(view->getInnerContainerPosition().x, atRelease);
    step(1.0f / 60.0f, 300);
    EXPECT_GE(view->getInnerContainerPosition().x, -800.0f);
    EXPECT_FALSE(view->isDragging());
}

TEST_F(ScrollViewTest, DraggingFromAButtonScrollsAndCancelsThePress) {
    auto view = makeView(ScrollView::Direction::VERTICAL);
    auto button = Node::create<Button>();
    button->loadTextures("sample_btn.png", "", "");
    button->setPosition(200, 750);  // 100 + 200 across, 100 + (-600 + 750) = 250 up on screen
    view->getInnerContainer()->addChild(button);
    // The press lands on the button, which gets BEGAN. Once the view takes the drag over, the
    // button must get CANCELED in place of ENDED, or scrolling would set off clicks.
    std::vector<TouchEventType> events;
    button->addTouchEventListener([&](Widget*, TouchEventType type) { events.push_back(type); });
    drag({300, 250}, {300, 330}, 8);
    release({300, 330});
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), TouchEventType::BEGAN);
    EXPECT_EQ(events.back(), TouchEventType::CANCELED);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, -520.0f);

    events.clear();
    // The content went up by 80 with the finger, from -600 to -520, so the button's centre is now
    // at -520 + 100 + 750 = 330. The tap shows that it still takes touches after a cancelled
    // press.
    tap({300, view->getInnerContainerPosition().y + 100.0f + 750.0f});
    EXPECT_EQ(events.back(), TouchEventType::ENDED);
}

TEST_F(ScrollViewTest, ListViewStacksItemsFromTheTop) {
    auto list = Node::create<ListView>();
    list->setContentSize({200, 300});
    list->setItemsMargin(10.0f);
    scene->addChild(list);
    for (int i = 0; i < 4; ++i) {
        auto item = Node::create<Layout>();
        item->setContentSize({200, 100});
        list->pushBackCustomItem(item);
    }
    // Four items of 100 and three gaps of 10 make 430. The first item's lower edge is at 430 - 100
    // = 330, and the last one rests at 0.
    EXPECT_EQ(list->getInnerContainerSize(), (Size{200, 430}));
    EXPECT_EQ(list->getItem(0)->getPosition(), (Vec2{0, 330}));
    EXPECT_EQ(list->getItem(3)->getPosition(), (Vec2{0, 0}));
    list->removeItem(0);
    // Three items and two gaps remain: 300 + 20. The later items move down one index, so index 2
    // is now the item pushed last.
    EXPECT_EQ(list->getInnerContainerSize(), (Size{200, 320}));
    EXPECT_EQ(list->getIndex(list->getItem(2)), 2);

    auto copy = std::dynamic_pointer_cast<ListView>(list->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getItems().size(), 3u);
    // The copy holds items of its own; sharing them would put one node under two parents.
    EXPECT_NE(copy->getItem(0), list->getItem(0));
}

TEST_F(ScrollViewTest, PageViewTurnsOnADragAndReports) {
    auto pages = Node::create<PageView>();
    pages->setContentSize({400, 300});
    scene->addChild(pages);
    for (int i = 0; i < 3; ++i) {
        pages->addPage(Node::create<Layout>());
    }
    int turns = 0;
    pages->addPageEventListener([&](PageView*, PageView::EventType) { ++turns; });
    // The drag covers 150 of the page's 400 units, enough to turn. The later one covers 30 and
    // must not turn.
    drag({300, 150}, {150, 150}, 10);
    release({150, 150});
    step(0.1f, 5);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1u);
    // Page 1 shows when the container has moved left by one view width.
    EXPECT_EQ(pages->getInnerContainerPosition(), (Vec2{-400, 0}));
    EXPECT_EQ(turns, 1);
    // A short drag springs back to the same page.
    drag({300, 150}, {270, 150}, 5);
    release({270, 150});
    step(0.1f, 5);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1u);
}

}  // namespace
}  // namespace eng::ui
