/*
 * Feeds hand-built SDL events straight to SdlEventPump::handle() and checks what comes out:
 * touches in design coordinates, the Director's viewport and end state, the window size in Device,
 * and the pump's own away flag. No SDL event queue or real window takes part. Device is one shared
 * instance, so the test that changes its platform id puts it back.
 */
#include "engine/platform/sdl_event_pump.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/device.h"
#include "engine/support/engine_fixture.h"

namespace eng {
namespace {

using testing::EngineTest;

TEST(SdlKeys, BackAndMainScreenKeysHaveTwoSourcesEach) {
    EXPECT_EQ(SdlEventPump::mapKey(SDLK_ESCAPE), KeyCode::Back);
    EXPECT_EQ(SdlEventPump::mapKey(SDLK_AC_BACK), KeyCode::Back);
    EXPECT_EQ(SdlEventPump::mapKey(SDLK_HOME), KeyCode::Home);
    EXPECT_EQ(SdlEventPump::mapKey(SDLK_MENU), KeyCode::Home);
    EXPECT_EQ(SdlEventPump::mapKey(SDLK_a), std::nullopt);
}

// SDL_Event is a union, so the type decides whether motion or button may be filled in. The zeroed
// motion.state claims no button is held, even in the middle of a drag; a move therefore counts as
// a touch only because a button-down event came before it.
SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

TEST_F(EngineTest, TheMouseIsOneFingerInDesignCoordinates) {
    // Half of 1920 x 1080, so window positions double, and y turns over because SDL counts it from
    // the top: (0, 540) becomes (0, 0), and (480, 270) becomes (960, 1080 - 540).
    director().setFrameSize({960.0f, 540.0f});
    auto node = addNode(*scene);
    std::vector<Vec2> seen;
    auto listener = std::make_shared<EventListenerTouchOneByOne>();
    listener->onTouchBegan = [&](Touch& t, Event&) {
        seen.push_back(t.getLocation());
        return true;
    };
    listener->onTouchMoved = [&](Touch& t, Event&) { seen.push_back(t.getLocation()); };
    listener->onTouchEnded = [&](Touch& t, Event&) { seen.push_back(t.getLocation()); };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node.get());
    SdlEventPump pump;
    pump.handle(mouse(SDL_MOUSEMOTION, 1, 1), director());  // no button held: not a touch
    pump.handle(mouse(SDL_MOUSEBUTTONDOWN, 0, 540), director());
    pump.handle(mouse(SDL_MOUSEMOTION, 480, 270), director());
    pump.handle(mouse(SDL_MOUSEBUTTONUP, 960, 0), director());
    EXPECT_EQ(seen, (std::vector<Vec2>{{0.0f, 0.0f}, {960.0f, 540.0f}, {1920.0f, 1080.0f}}));
}

// For a size change SDL puts the new width in data1 and the new height in data2; the state changes
// used below leave both at 0.
SDL_Event windowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

TEST_F(EngineTest, ResizingKeepsTheLaidOutAreaAndClosingEnds) {
    SdlEventPump pump;
    pump.handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 2048, 1536), director());
    EXPECT_EQ(director().getVisibleSize(), Size(1920.0f, 1080.0f));
    // The smaller of 2048 / 1920 and 1536 / 1080 sets the scale, about 1.067. The picture is then
    // 2048 x 1152, and the 384 rows left over are split into bands of 192 below and above.
    EXPECT_EQ(director().getViewport(), Rect(0.0f, 192.0f, 2048.0f, 1152.0f));
    EXPECT_EQ(Device::getInstance().getWindowSize(), Size(2048.0f, 1536.0f));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    pump.handle(quit, director());
    EXPECT_TRUE(director().isEnded());
}

// One pump goes through all six pairs, so each round also starts from the state the last one left.
// Losing the focus in between must not bring the window back.
TEST(SdlWindowState, MinimisedOrHiddenIsAwayUntilShownAgain) {
    Director& director = Director::getInstance();
    SdlEventPump pump;
    for (const Uint8 away : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN}) {
        for (const Uint8 back : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_MAXIMIZED}) {
            pump.handle(windowEvent(away), director);
            EXPECT_TRUE(pump.isWindowAway());
            pump.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), director);
            EXPECT_TRUE(pump.isWindowAway());
            pump.handle(windowEvent(back), director);
            EXPECT_FALSE(pump.isWindowAway());
        }
    }
}

// A refused id leaves the previous one standing, here android. The first check relies on no
// earlier test in the process having left another id behind.
TEST(DeviceFacts, PlatformIdIsOneOfThree) {
    Device& device = Device::getInstance();
    EXPECT_EQ(device.getPlatformId(), "windows");
    EXPECT_TRUE(device.setPlatformId("android"));
    EXPECT_FALSE(device.setPlatformId("linux"));
    EXPECT_EQ(device.getPlatformId(), "android");
    device.setPlatformId("windows");
}

}  // namespace
}  // namespace eng
