/*
 * Clips a row of four pixels with a stencil of known alphas and reads back which pixels show, so
 * each setting of the clipping node comes down to four yes-or-no answers. clippedRow() builds a
 * new node for each case, drawFrame() draws it, and redPixels() reads the row.
 */
#include "engine/scene/clipping_node.h"

#include <gtest/gtest.h>

#include "engine/core/texture_cache.h"
#include "engine/scene/sprite.h"
#include "render_test_support.h"

namespace eng::test {
namespace {

// A red 4 x 1 picture clipped by a stencil whose alpha climbs 0, 100, 180, 255 across the same pixels.
std::shared_ptr<ClippingNode> clippedRow() {
    auto stencil = Sprite::create(fixture("ramp.png"));
    // Nearest filtering keeps the four alphas apart; smoothing could mix neighbours and move
    // pixels across the threshold.
    stencil->getTexture()->setFilter(TextureFilter::NEAREST);
    stencil->setAnchorPoint({0, 0});
    auto clip = ClippingNode::create(stencil);
    auto content = Sprite::createWithTexture(solidTexture(4, 1, kRed));
    content->setAnchorPoint({0, 0});
    clip->addChild(content);
    return clip;
}

std::vector<bool> redPixels(const Image& frame) {
    std::vector<bool> red;
    // Only exact red counts as shown; a pixel blended with the background counts as hidden.
    for (int x = 0; x < frame.width; ++x) red.push_back(pixel(frame, x, 0) == kRed);
    return red;
}

// A pixel shows where the stencil's alpha is above the threshold. 0.5 stands for 127.5 of 255,
// which 180 and 255 pass; 0.8 stands for 204, which only 255 passes. At 0 the fully clear pixel
// still fails, while 1 turns the test off and lets even that one through.
TEST(ClippingNode, AlphaThresholdAndInversion) {
    struct Case {
        float threshold;
        bool inverted;
        std::vector<bool> shown;
    } cases[] = {
        {1.0f, false, {true, true, true, true}},  // no alpha test: the stencil's whole shape
        {0.5f, false, {false, false, true, true}}, {0.8f, false, {false, false, false, true}},
        {0.8f, true, {true, true, true, false}},   {0.0f, false, {false, true, true, true}},
    };
    for (const Case& c : cases) {
        auto clip = clippedRow();
        clip->setAlphaThreshold(c.threshold);
        clip->setInverted(c.inverted);
        EXPECT_EQ(redPixels(drawFrame(*clip, 4, 1)), c.shown) << c.threshold << (c.inverted ? " inverted" : "");
    }
}

TEST(ClippingNode, KeepsWhatWasDrawnBeneathAndBlendsTheContent) {
    auto clip = clippedRow();
    clip->setAlphaThreshold(0.5f);
    clip->getChildren().front()->setOpacity(128);
    auto scene = Node::create();
    auto below = Sprite::createWithTexture(solidTexture(4, 1, kBlue));
    below->setAnchorPoint({0, 0});
    scene->addChild(below);
    scene->addChild(clip);
    const Image frame = drawFrame(*scene, 4, 1);
    EXPECT_EQ(pixel(frame, 0, 0), kBlue);
    // Red at 128 of 255 over blue leaves 255 - 128 = 127 of the blue; the tolerance of 2 absorbs
    // rounding.
    EXPECT_TRUE(near(pixel(frame, 3, 0), {128, 0, 127, 255}, 2));
}

// A missing stencil counts as an empty shape: nothing lies inside it and everything lies outside.
TEST(ClippingNode, WithoutStencilShowsChildrenOnlyWhenInverted) {
    auto clip = clippedRow();
    clip->setStencil(nullptr);
    EXPECT_EQ(redPixels(drawFrame(*clip, 4, 1)), std::vector<bool>(4, false));
    clip->setInverted(true);
    EXPECT_EQ(redPixels(drawFrame(*clip, 4, 1)), std::vector<bool>(4, true));
}

}  // namespace
}  // namespace eng::test
