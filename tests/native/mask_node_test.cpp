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
