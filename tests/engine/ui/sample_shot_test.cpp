#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/driver/script_runner.h"
#include "engine/render/image.h"
#include "engine/render/software_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "ui_test_fixture.h"

namespace eng::ui {
namespace {

// The sample layout and the sample skeleton together on stage, played and photographed headless by a script.
TEST_F(UiTest, SampleLayoutAndSkeletonPlayAndDrawHeadless) {
    auto root = addSampleLayout();
    ASSERT_TRUE(root);
    const std::string skeletons = std::string(FZ_TEST_FIXTURES) + "/skeleton/";
    auto skeleton = SkeletonAnimation::createWithFile(skeletons + "skel_sample.json", skeletons + "skel_sample.atlas");
    ASSERT_TRUE(skeleton);
    skeleton->setName("hero");
    skeleton->setPosition(960, 300);
    skeleton->setScale(3.0f);
    skeleton->setAnimation(0, "idle", true);
    scene->addChild(skeleton);
    int clicks = 0;
    seekByName<Button>(*root, "pauseBtn")->addClickEventListener([&](Widget*) { ++clicks; });
    int slid = 0;
    TimelinePlayer::getInstance().playActionByName("sample.ExportJson", "slideUp", [&] { ++slid; });

    director().setRenderer(std::make_unique<SoftwareRenderer>(1920, 1080));
    const std::string shot = (std::filesystem::temp_directory_path() / "fz_ui_sample_shot.png").string();
    std::filesystem::remove(shot);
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
    // The skeleton's body (three times the sample's size) sits above its origin.
    const std::uint32_t body = image->pixels[static_cast<std::size_t>(1080 - 1 - 480) * 1920 + 960];
    EXPECT_GT(channel(body, 0), 150);
    EXPECT_LT(channel(body, 1), 120);
}

}  // namespace
}  // namespace eng::ui
