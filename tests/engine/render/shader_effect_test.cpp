/*
 * Checks shader effects by attaching them to small sprites and reading the pixels of a
 * software-rendered frame. An effect is made from program file names or directly from a kind, is
 * given its uniforms by name, and then takes part when the sprite is drawn. The sprites fill the
 * frame one texel to a pixel, so expected colours can be computed per pixel.
 */
#include "engine/render/shader_effect.h"

#include <gtest/gtest.h>

#include "engine/scene/sprite.h"
#include "render_test_support.h"

namespace eng::test {
namespace {

// With the anchor at the bottom-left corner, the picture starts at the world origin and fills a
// frame of its own size without being positioned.
std::shared_ptr<Sprite> cornerSprite(const std::shared_ptr<Texture>& texture) {
    auto sprite = Sprite::createWithTexture(texture);
    sprite->setAnchorPoint({0, 0});
    return sprite;
}

TEST(ShaderEffect, FoundByTheProgramsFileNames) {
    EXPECT_EQ(ShaderEffect::create("tex_col_p.vsh", "water_uv.fsh")->getKind(), ShaderEffect::Kind::WATER_UV);
    // Leading folders make no difference to the match.
    EXPECT_EQ(ShaderEffect::create("shader/tex_col_p.vsh", "shader/water_flow.fsh")->getKind(),
              ShaderEffect::Kind::WATER_FLOW);
    EXPECT_EQ(ShaderEffect::create("rect_mask.vsh", "rect_mask.fsh")->getKind(), ShaderEffect::Kind::RECT_MASK);
    testing::internal::CaptureStderr();
    // An unknown program gives a null effect and a message naming the file, so callers have to
    // check the result.
    EXPECT_FALSE(ShaderEffect::create("tex_col_p.vsh", "unknown.fsh"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("unknown.fsh"), std::string::npos);
}

// The two position arrays pair up by index into hole centres, and rectPosSize tells how many
// entries count. A hole 2 wide around 2 spans 1 to 3: pixel 1 has its centre at 1.5 and is inside,
// pixel 3 at 3.5 is outside. Elsewhere black at 0.4 covers white, leaving 255 * 0.6 = 153.
TEST(ShaderEffect, RectMaskDarkensAllButTheHoles) {
    auto sprite = cornerSprite(solidTexture(10, 10, kWhite));
    auto effect = ShaderEffect::create(ShaderEffect::Kind::RECT_MASK);
    effect->setUniformVec2("size", {10, 10});
    effect->setUniformVec4("maskColor", {0, 0, 0, 1});
    effect->setUniformFloat("alpha", 0.4f);
    effect->setUniformInt("rectPosSize", 2);
    effect->setUniformFloatArray("rectPosX", {2, 7});
    effect->setUniformFloatArray("rectPosY", {2, 7});
    effect->setUniformVec2("rectWH", {2, 2});
    sprite->setEffect(effect);
    const Image frame = drawFrame(*sprite, 10, 10, kWhite);
    const Color4B shaded{153, 153, 153, 255};
    EXPECT_EQ(pixel(frame, 1, 8), kWhite);  // hole around (2, 2), y up
    EXPECT_EQ(pixel(frame, 7, 2), kWhite);  // hole around (7, 7)
    EXPECT_TRUE(near(pixel(frame, 5, 5), shaded, 1));
    EXPECT_TRUE(near(pixel(frame, 0, 0), shaded, 1));
    EXPECT_TRUE(near(pixel(frame, 3, 8), shaded, 1)) << "just outside a hole";
}

// Red weighs about 0.3 in brightness, giving 76. Green weighs about 0.59, giving 150, and its
// alpha of 128 then halves that to 75 over the black frame. Losing the alpha would leave 150.
TEST(ShaderEffect, GreyscaleKeepsBrightnessAndAlpha) {
    auto sprite = cornerSprite(textureOf(2, 1, {kRed, {0, 255, 0, 128}}));
    sprite->setEffect(ShaderEffect::create(ShaderEffect::Kind::GREYSCALE));
    const Image frame = drawFrame(*sprite, 2, 1);
    EXPECT_TRUE(near(pixel(frame, 0, 0), {76, 76, 76, 255}, 2));
    EXPECT_TRUE(near(pixel(frame, 1, 0), {75, 75, 75, 255}, 3));
}

TEST(ShaderEffect, WaterDriftsWithTime) {
    auto texture = textureOf(4, 1, {kRed, kGreen, kBlue, kWhite});
    texture->setFilter(TextureFilter::NEAREST);
    auto sprite = cornerSprite(texture);
    auto effect = ShaderEffect::create(ShaderEffect::Kind::WATER_UV);
    sprite->setEffect(effect);
    const Image still = drawFrame(*sprite, 4, 1);
    EXPECT_EQ(pixel(still, 0, 0), kRed);
    // At 0.08 widths a second this is 3.125 seconds, or one texel of four. The sprite shares the
    // effect object, so it need not be set again.
    effect->advance(1.0f / 0.08f / 4.0f);  // a quarter of the texture's width
    const Image moved = drawFrame(*sprite, 4, 1);
    EXPECT_EQ(pixel(moved, 0, 0), kGreen);
    EXPECT_EQ(pixel(moved, 3, 0), kRed) << "the picture wraps around";
}

TEST(ShaderEffect, FlowTextureLightsTheWater) {
    auto sprite = cornerSprite(solidTexture(4, 4, {0, 0, 100, 255}));
    auto effect = ShaderEffect::create(ShaderEffect::Kind::WATER_FLOW);
    effect->setUniformTexture("u_flowTex", solidTexture(2, 2, kWhite));
    sprite->setEffect(effect);
    // The base colour has no red, so the red found here must come from the flow texture. Only
    // lower bounds are checked, not the exact light.
    const Color4B lit = pixel(drawFrame(*sprite, 4, 4), 1, 1);
    EXPECT_GT(lit.r, 50);
    EXPECT_GT(lit.b, 100);
}

}  // namespace
}  // namespace eng::test
