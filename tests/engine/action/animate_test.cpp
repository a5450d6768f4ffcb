/*
 * Plays a three-frame animation on a sprite and compares the frame it shows with the expected one
 * by pointer. The fixture builds the frames, a separate original frame and the sprite, and
 * animation() wraps the frames with the loop count and restore flag a test asks for.
 */
#include "engine/action/animate.h"

#include <gtest/gtest.h>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "engine/support/engine_fixture.h"

namespace eng {
namespace {

using testing::EngineTest;

class FrameAnimation : public EngineTest {
protected:
    void SetUp() override {
        // Must come first, since the sprite is added to the scene below.
        EngineTest::SetUp();
        const auto texture = Texture::createTarget(8, 8);
        for (int i = 0; i < 3; ++i) {
            frames.push_back(SpriteFrame::create(texture, {static_cast<float>(i), 0.0f, 1.0f, 1.0f}));
        }
        // A frame distinct from the three played ones, set before any action runs, so a restore
        // can be told from holding the last frame.
        original = SpriteFrame::create(texture);
        sprite = Node::create<Sprite>();
        sprite->setSpriteFrame(original);
        scene->addChild(sprite);
    }

    std::shared_ptr<Animation> animation(unsigned loops, bool restore) const {
        auto a = std::make_shared<Animation>();
        // Copies the pointers, not the frames, so the tests can compare against the fixture's own
        // list.
        a->frames = frames;
        a->delayPerUnit = 0.1f;
        a->loops = loops;
        a->restoreOriginalFrame = restore;
        return a;
    }

    std::vector<std::shared_ptr<SpriteFrame>> frames;
    std::shared_ptr<SpriteFrame> original;
    std::shared_ptr<Sprite> sprite;
};

TEST_F(FrameAnimation, ShowsEachFrameForItsDelayAndHoldsTheLast) {
    sprite->runAction(Animate::create(animation(2, false)));
    // Sampled half-way through each frame's time: 0.05 s, 0.15 s, ... and once past the end.
    const int expected[] = {0, 1, 2, 0, 1, 2, 2};
    // Starting half a frame in keeps the samples away from the frame changes, where rounding could
    // pick either neighbour. Two loops last 0.6 s, so the seventh sample, at 0.65 s, sees the held
    // frame 2.
    step(0.05f);
    for (const int index : expected) {
        EXPECT_EQ(sprite->getSpriteFrame(), frames[static_cast<std::size_t>(index)]);
        step(0.1f);
    }
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(FrameAnimation, RestoresTheOriginalFrameWhenAskedAndFinishesInASequence) {
    int done = 0;
    sprite->runAction(Sequence::create({Animate::create(animation(1, true)), CallFunc::create([&] { ++done; })}));
    step(0.15f);
    EXPECT_EQ(sprite->getSpriteFrame(), frames[1]);
    // Brings the time to the full 0.3 s: the restore and the call after it must both happen in
    // this step.
    step(0.15f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(sprite->getSpriteFrame(), original);
}

}  // namespace
}  // namespace eng
