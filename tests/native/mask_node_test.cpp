// The spotlight mask drawn by the software renderer: clear in its hole, a soft ramp across its edge, the cover's
// colour at its alpha beyond, and a fade in of its own.
#include "native/mask_node.h"

#include <gtest/gtest.h>

#include "engine/action/action_manager.h"
#include "engine/core/director.h"
#include "engine/render/render_test_support.h"

namespace {

using eng::test::drawFrame;
using eng::test::pixel;

TEST(MaskNode, TheHoleIsClearItsEdgeSoftAndTheRestCovered) {
    eng::Director::getInstance().reset();
    const auto mask = qn::MaskNode::create();
    mask->setContentSize({100.0f, 100.0f});
    mask->setMaskCenter({50.0f, 50.0f});
    mask->setMaskParams(1.0f, 20.0f, 0.5f, 3.0f);
    mask->setMaskColor({0.0f, 0.0f, 0.0f, 0.75f});
    const eng::Image frame = drawFrame(*mask, 100, 100, eng::test::kWhite);
    const auto grey = [&frame](int x) { return static_cast<int>(pixel(frame, x, 50).r); };
    EXPECT_EQ(grey(50), 255) << "the centre";
    EXPECT_EQ(grey(69), 255) << "just inside the radius";
    EXPECT_NEAR(grey(99), 64, 2) << "black at 0.75 over white";
    EXPECT_NEAR(pixel(frame, 0, 0).r, 64, 2) << "the far corner";
    // Across the edge (20 to 30 px from the centre) the cover grows without a step.
    int last = 255;
    for (int x = 71; x <= 79; ++x) {
        EXPECT_LE(grey(x), last);
        EXPECT_GT(grey(x), 64);
        last = grey(x);
    }
}

// The rings' quads must meet without a gap wherever the hole stands, or a line of the bright scene shows through:
// a whole screen, with holes at the tutorial's places and in every corner, has no uncovered pixel outside the edge.
TEST(MaskNode, ItsCoverHasNoSeamAtAnyHolePosition) {
    eng::Director::getInstance().reset();
    constexpr int kWidth = 1920, kHeight = 1080;
    constexpr float kRadius = 100.0f, kEdge = 50.0f;
    const eng::Vec2 holes[] = {{1340.0f, 360.0f}, {960.0f, 540.0f},   {150.0f, 1000.0f},  {1800.0f, 120.0f},
                               {70.0f, 60.0f},    {1850.0f, 1010.0f}, {1234.5f, 987.25f}, {333.3f, 444.4f}};
    for (const eng::Vec2& hole : holes) {
        SCOPED_TRACE(testing::Message() << hole.x << "," << hole.y);
        const auto mask = qn::MaskNode::create();
        mask->setContentSize({static_cast<float>(kWidth), static_cast<float>(kHeight)});
        mask->setMaskCenter(hole);
        mask->setMaskParams(1.0f, kRadius, kEdge / kRadius, 3.0f);
        mask->setMaskColor({0.0f, 0.0f, 0.0f, 0.75f});
        const eng::Image frame = drawFrame(*mask, kWidth, kHeight, eng::test::kWhite);
        int uncovered = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const eng::Vec2 at{x + 0.5f, kHeight - y - 0.5f};
                if (at.distance(hole) > kRadius + kEdge + 2.0f && pixel(frame, x, y).r > 70) ++uncovered;
            }
        }
        EXPECT_EQ(uncovered, 0);
        EXPECT_EQ(pixel(frame, static_cast<int>(hole.x), kHeight - 1 - static_cast<int>(hole.y)).r, 255) << "the hole";
    }
}

TEST(MaskNode, ItFadesInByItself) {
    eng::Director& director = eng::Director::getInstance();
    director.reset();
    const auto mask = qn::MaskNode::create();
    mask->onEnter();
    mask->setMaskColor({0.0f, 0.0f, 0.0f, 0.75f});
    mask->setFadeAnimation(0.0f, 0.75f, 0.3f);
    EXPECT_EQ(mask->getOpacity(), 0);
    director.getActionManager().update(0.15f);
    EXPECT_NEAR(mask->getOpacity(), 96, 1);
    director.getActionManager().update(0.15f);
    EXPECT_EQ(mask->getOpacity(), 191);
    mask->onExit();
}

}  // namespace
