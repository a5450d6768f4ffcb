/*
 * Plays the sample layout and a skeleton through a short script and checks the picture that the
 * script saves, once per renderer. The two tests differ only in the renderer they hand to a shared
 * helper. That helper builds the stage, gives the renderer to the director, runs the script and
 * then checks the callbacks, the dumped text and one pixel of the saved picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/driver/script_runner.h"
#include "engine/render/image.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/software_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "support/scratch_path.h"
#include "ui_test_fixture.h"

namespace eng::ui {
namespace {

// The sample layout and the sample skeleton together on stage, played and photographed by a script.
class SampleShotTest : public UiTest {
protected:
    // A failed ASSERT returns from this helper alone, not from the test that called it, so a test
    // must not do further work after the call.
    void playAndShoot(std::unique_ptr<Renderer> renderer, const std::string& shotName) {
        auto root = addSampleLayout();
        ASSERT_TRUE(root);
        const std::string skeletons = std::string(FZ_TEST_FIXTURES) + "/skeleton/";
        auto skeleton =
            SkeletonAnimation::createWithFile(skeletons + "skel_sample.json", skeletons + "skel_sample.atlas");
        ASSERT_TRUE(skeleton);
        skeleton->setPosition(960, 300);
        skeleton->setScale(3.0f);
        skeleton->setAnimation(0, "idle", true);
        scene->addChild(skeleton);
        // The listeners hold references to this counter and to the next one, both on this stack
        // frame, so no touch or frame may be run once the helper has returned.
        int clicks = 0;
        seekByName<Button>(*root, "pauseBtn")->addClickEventListener([&](Widget*) { ++clicks; });
        int slid = 0;
        TimelinePlayer::getInstance().playActionByName("sample.ExportJson", "slideUp", [&] { ++slid; });

        director().setRenderer(std::move(renderer));
        const std::filesystem::path shots = test::scratchPath("fz_ui_sample_shots");
        std::filesystem::create_directories(shots);
        const std::string shot = (shots / shotName).string();
        // A picture left by an earlier run would let the decoding below pass even if no shot was
        // written.
        std::filesystem::remove(shot);
        // The tap comes first, at the middle of the button's box (1810 to 1890 across, 990 to 1070
        // up), before slideUp carries the panel away. The wait of 0.6 s outlasts that action's 0.5
        // s, so its end callback has run by the time of the shot.
        std::istringstream script("tap 1850 1030\nwait 0.6\nshot " + shot + "\ndump\n");
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runPlayScript(script, director(), out, err), ScriptRunner::EXIT_OK) << err.str();

        EXPECT_EQ(slid, 1);
        EXPECT_EQ(clicks, 1);
        EXPECT_NE(out.str().find("\"pauseBtn\""), std::string::npos) << out.str();
        EXPECT_NE(out.str().find("text=\"II\""), std::string::npos) << out.str();
        std::string error;
        const auto image = decodeImageFile(shot, error);
        ASSERT_TRUE(image) << error;
        ASSERT_FALSE(image->empty());
        // The skeleton's body (three times the sample's size) sits above its origin, at (960, 480) in design
        // coordinates; a window may be smaller than the design size.
        const int x = 960 * image->width / 1920;
        // Image rows count down from the top while design y counts up, hence the flip: at 1920 x
        // 1080 the pixel is column 960, row 1079 - 480 = 599. Multiplying before dividing keeps
        // the integer division from losing the position.
        const int y = image->height - 1 - 480 * image->height / 1080;
        const std::uint32_t body = image->pixels[static_cast<std::size_t>(y) * image->width + x];
        EXPECT_GT(channel(body, 0), 150);
        EXPECT_LT(channel(body, 1), 120);
    }
};

TEST_F(SampleShotTest, DrawsHeadlessInTheSoftwareRenderer) {
    playAndShoot(std::make_unique<SoftwareRenderer>(1920, 1080), "software.png");
}

TEST_F(SampleShotTest, DrawsInAWindow) {
    // Without a display SDL's dummy video driver still gives a window to draw into.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        // The last argument 0 leaves a driver alone that the environment already names. This has
        // to happen before the window is created, when SDL picks its driver.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
    }
    auto window = SdlRenderer::create("layout sample", 1920, 1080, {.vsync = false, .capturable = true});
    if (!window) {
        // The skip returns from the test, so a null renderer never reaches the director.
        GTEST_SKIP() << "no window can be opened here";
    }
    playAndShoot(std::move(window), "window.png");
}

}  // namespace
}  // namespace eng::ui
