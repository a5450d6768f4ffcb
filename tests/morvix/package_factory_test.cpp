/*
 * Creates sprites and a button by name and checks that a frame in the shared cache is used when it
 * has that name, and that an image name without such a frame still gives a sprite.
 */
#include "morvix/package_factory.h"

#include <gtest/gtest.h>

#include "engine/core/sprite_frame_cache.h"
#include "engine/render/image.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/scale9_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"

namespace morvix {
namespace {

TEST(PackageFactory, CachedFrameBeforeImageFile) {
    auto texture = std::make_shared<eng::Texture>(eng::Image(8, 8));
    auto frame = eng::SpriteFrame::create(texture, eng::Rect(0, 0, 4, 4));
    auto& cache = eng::SpriteFrameCache::getInstance();
    cache.addSpriteFrame(frame, "morvix_test_frame.png");
    EXPECT_EQ(pFactory::spriteCreate("morvix_test_frame.png")->getSpriteFrame(), frame);
    EXPECT_NE(pFactory::sprite9Create("morvix_test_frame.png"), nullptr);
    const auto button = pFactory::buttonCreate("morvix_test_frame.png");
    EXPECT_EQ(button->getNormalTextureName(), "morvix_test_frame.png");
    // The frame is 4 wide and its texture 8, so the width tells which of them was used.
    EXPECT_EQ(button->getContentSize().width, 4.0f);  // sized by the frame, not by a file
    cache.removeSpriteFrameByName("morvix_test_frame.png");

    // Capturing and discarding standard error keeps messages about the missing image out of the
    // test output.
    testing::internal::CaptureStderr();
    const auto fromFile = pFactory::spriteCreate("morvix_missing_image.png");
    testing::internal::GetCapturedStderr();
    EXPECT_NE(fromFile, nullptr);
}

}  // namespace
}  // namespace morvix
