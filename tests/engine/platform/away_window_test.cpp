// A minimised window in a real window manager, under a virtual display: the loop neither updates nor draws and the
// sound is held, and back it goes on from where it was, with no step for the time away.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/audio/mixer_audio_engine.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/sdl_event_pump.h"
#include "engine/render/sdl_renderer.h"
#include "engine/support/engine_fixture.h"
#include "support/virtual_display.h"

namespace eng {
namespace {

using namespace std::chrono_literals;
using window_test::VirtualDisplay;

// Counts how often it is drawn, which shows from the outside whether the loop renders.
class CountingNode : public Node {
public:
    void draw(Renderer& /*renderer*/, const AffineTransform& /*nodeToWorld*/) override { ++draws; }
    int draws = 0;
};

class AwayWindow : public testing::EngineTest {
protected:
    void SetUp() override {
        // Comes before the check because GTEST_SKIP leaves this function at once, while gtest
        // still runs TearDown on the fixture.
        EngineTest::SetUp();
        if (!VirtualDisplay::instance().ready()) GTEST_SKIP() << VirtualDisplay::instance().failure();
    }
};

TEST_F(AwayWindow, StandsStillWhileMinimisedAndOwesNoFramesAfter) {
    auto renderer = SdlRenderer::create("away", 320, 180, {.vsync = false});
    ASSERT_TRUE(renderer);
    // Read before the renderer is moved into the director, since the local pointer is empty
    // afterwards.
    const ::Window xWindow = window_test::xWindowOf(renderer->getWindow());
    director().setRenderer(std::move(renderer));
    // Has to be set before the audio engine opens its device. The dummy driver needs no sound
    // hardware.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    director().setAudioEngine(MixerAudioEngine::open());
    ASSERT_TRUE(director().getAudioEngine() != nullptr);
    const std::string sound = std::string(FZ_TEST_FIXTURES) + "/render/half_second.wav";
    ASSERT_NE(director().getAudioEngine()->playEffect(sound, true), AudioEngine::INVALID_HANDLE);

    auto counter = Node::create<CountingNode>();
    scene->addChild(counter);
    int updates = 0;
    float longestStep = 0.0f;
    // An interval of 0 calls this on every update, so it sees each step the scene gets.
    scene->schedule(
        [&](float dt) {
            ++updates;
            longestStep = std::max(longestStep, dt);
        },
        0.0f, "count");
    SdlEventPump pump;
    RealTimeLoop loop(director(), pump, FramePacer(16667us, false));
    const auto run = [&] { loop.runOnce(); };

    // Makes sure the window is really drawing first; otherwise unchanged counts later would prove
    // nothing.
    ASSERT_TRUE(window_test::within(5s, run, [&] { return counter->draws > 10; }));
    ASSERT_TRUE(window_test::xdotool("windowminimize " + std::to_string(xWindow)));
    // Minimising goes through the window manager and arrives some frames later, so the counts to
    // compare with are taken after the pump has seen it.
    ASSERT_TRUE(window_test::within(5s, run, [&] { return pump.isWindowAway(); }));
    const int updatesAway = updates;
    const int drawsAway = counter->draws;
    const double timeAway = director().getTotalTime();
    const auto awayUntil = std::chrono::steady_clock::now() + 1s;
    // Keeps the loop turning for one second. The wait itself is the purpose, so the result is not
    // checked.
    window_test::within(2s, run, [&] { return std::chrono::steady_clock::now() > awayUntil; });
    EXPECT_EQ(updates, updatesAway);
    EXPECT_EQ(counter->draws, drawsAway);
    // With -1, SDL_mixer returns the number of paused channels, here the one effect.
    EXPECT_EQ(Mix_Paused(-1), 1);

    // Forgets the steps from before, so the check below covers the frames after the return.
    longestStep = 0.0f;
    ASSERT_TRUE(window_test::xdotool("windowactivate " + std::to_string(xWindow)));
    ASSERT_TRUE(window_test::within(5s, run, [&] { return updates > updatesAway + 5; }));
    EXPECT_GT(counter->draws, drawsAway);
    // A step that included the time away would be at least a second long.
    EXPECT_LT(longestStep, 0.1f);
    // A handful of frames of about 17 milliseconds stays well under half a second, while counting
    // the time away would exceed it.
    EXPECT_LT(director().getTotalTime() - timeAway, 0.5);
    EXPECT_EQ(Mix_Paused(-1), 0);
}

}  // namespace
}  // namespace eng
