/*
 * Checks how a sprite's own settings change its picture: flips, texture rectangle, tint, opacity
 * and blending. Sprites are built over tiny textures made in code, drawn alone in a software frame
 * and compared pixel by pixel. The last test covers sprites whose picture cannot be found.
 */
#include "engine/scene/sprite.h"

#include <gtest/gtest.h>

#include "render_test_support.h"

namespace eng::test {
namespace {

// Nearest filtering keeps the two texels from mixing, and the corner anchor puts red in column 0
// and blue in column 1.
std::shared_ptr<Sprite> stripSprite() {
    auto texture = textureOf(2, 1, {kRed, kBlue});
    texture->setFilter(TextureFilter::NEAREST);
    auto sprite = Sprite::createWithTexture(texture);
    sprite->setAnchorPoint({0, 0});
    return sprite;
}

TEST(Sprite, FlipsMirrorThePicture) {
    // The mirroring happens inside the sprite's own box. Turning it about the anchor at the left
    // corner instead would move the picture out of the frame.
    auto sprite = stripSprite();
    sprite->setFlippedX(true);
    const Image frame = drawFrame(*sprite, 2, 1);
    EXPECT_EQ(pixel(frame, 0, 0), kBlue);
    EXPECT_EQ(pixel(frame, 1, 0), kRed);
}

TEST(Sprite, ALargerTextureRectTilesARepeatingTexture) {
    auto sprite = stripSprite();
    // Five units over a texture two wide run through 2.5 copies. The content size follows the
    // rectangle, not the texture.
    sprite->setTextureRect(Rect(0, 0, 5, 1));
    EXPECT_EQ(sprite->getContentSize(), Size(5, 1));
    sprite->getTexture()->setRepeated(true);
    Image frame = drawFrame(*sprite, 5, 1);
    const Color4B tiled[5] = {kRed, kBlue, kRed, kBlue, kRed};
    for (int x = 0; x < 5; ++x) EXPECT_EQ(pixel(frame, x, 0), tiled[x]) << x;

    // Without repeat the edge texels stretch instead, as a clamped texture does.
    sprite->getTexture()->setRepeated(false);
    // Pixel 4 tells the two modes apart: tiling made it red, clamping leaves it at the last texel,
    // blue.
    frame = drawFrame(*sprite, 5, 1);
    EXPECT_EQ(pixel(frame, 0, 0), kRed);
    EXPECT_EQ(pixel(frame, 4, 0), kBlue);
}

// White times the tint is red, at about half strength. Normal blending gives red 128 and keeps 255
// * 127 / 255 = 127 of the blue, while additive blending leaves the blue at 255.
TEST(Sprite, TintOpacityAndAdditiveBlend) {
    auto sprite = Sprite::createWithTexture(solidTexture(2, 2, kWhite));
    sprite->setAnchorPoint({0, 0});
    sprite->setColor({255, 0, 0});
    sprite->setOpacity(128);
    EXPECT_TRUE(near(pixel(drawFrame(*sprite, 2, 2, kBlue), 0, 0), {128, 0, 127, 255}, 1));
    sprite->setBlendFunc(BlendMode::ADDITIVE);
    EXPECT_TRUE(near(pixel(drawFrame(*sprite, 2, 2, kBlue), 0, 0), {128, 0, 255, 255}, 1));
    // The additive mode is still in force, and at zero opacity it must add nothing at all, hence
    // the exact comparison.
    sprite->setOpacity(0);
    EXPECT_EQ(pixel(drawFrame(*sprite, 2, 2, kBlue), 0, 0), kBlue);
}

// Both calls still return a sprite, so callers can use the result without a null check. It has no
// size and draws nothing, and the missing name goes to stderr.
TEST(Sprite, AMissingPictureGivesAnEmptySprite) {
    testing::internal::CaptureStderr();
    auto fromFile = Sprite::create(fixture("no_such.png"));
    auto fromFrame = Sprite::createWithSpriteFrameName("no_such_frame.png");
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("no_such.png"), std::string::npos);
    EXPECT_NE(printed.find("no_such_frame.png"), std::string::npos);
    EXPECT_EQ(fromFile->getContentSize(), Size());
    EXPECT_EQ(pixel(drawFrame(*fromFrame, 2, 2), 0, 0), kBlack);
}

}  // namespace
}  // namespace eng::test
