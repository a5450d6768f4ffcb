/*
 * Plays frame animations built from a name pattern on a real sprite and compares the frames shown
 * with the expected order. The fixture puts three numbered frames into the shared frame cache
 * before each test and takes them out afterwards. One test samples the sprite in the middle of
 * each frame to read the order, and the other steps time by hand to see when passes end and
 * callbacks run.
 */
#include "morvix/frame_animation.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/action/action.h"
#include "engine/core/sprite_frame_cache.h"
#include "engine/render/image.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"

namespace morvix {
namespace {

constexpr int kFrames = 3;

class FrameAnimationTest : public ::testing::Test {
protected:
    // Each frame is a 4 x 4 square of a 12 x 4 texture: frame 1 starts at x = 0, frame 2 at 4 and
    // frame 3 at 8. Names count from 1, as the pattern expects.
    void SetUp() override {
        auto texture = std::make_shared<eng::Texture>(eng::Image(kFrames * 4, 4));
        for (int n = 1; n <= kFrames; ++n) {
            frames_.push_back(eng::SpriteFrame::create(texture, eng::Rect(static_cast<float>(n - 1) * 4, 0, 4, 4)));
            eng::SpriteFrameCache::getInstance().addSpriteFrame(frames_.back(), name(n));
        }
    }
    // The cache is a singleton, so frames left in it would be visible to later tests.
    void TearDown() override {
        for (int n = 1; n <= kFrames; ++n) {
            eng::SpriteFrameCache::getInstance().removeSpriteFrameByName(name(n));
        }
    }
    static std::string name(int n) { return "morvix_fx_" + std::to_string(n) + ".png"; }

    // Steps the action by half frames and records the frame shown in the middle of each frame, up to `count`
    // frames or until the action ends.
    std::vector<int> play(eng::Action& action, float frameTime, int count) {
        auto sprite = eng::Node::create<eng::Sprite>();
        action.startWithTarget(sprite.get());
        std::vector<int> shown;
        // Half a frame of offset keeps the samples away from the frame borders, where rounding
        // could decide which frame is seen. With 0.1 s frames the samples fall at 0.05, 0.15, 0.25
        // and so on.
        action.advance(frameTime / 2);
        while (static_cast<int>(shown.size()) < count) {
            shown.push_back(indexOf(sprite->getSpriteFrame()));
            action.advance(frameTime);
            // A finished action stops the recording: three plain frames last 0.3 s, so the step to
            // 0.35 s ends it after 1, 2, 3. A looped action does not finish, and count cuts it
            // off.
            if (action.isDone()) {
                break;
            }
        }
        return shown;
    }
    // Frames are matched by pointer, and the number returned is the one in the frame's name. 0
    // stands for a frame that is not from the fixture.
    int indexOf(const std::shared_ptr<eng::SpriteFrame>& frame) const {
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            if (frames_[i] == frame) {
                return static_cast<int>(i) + 1;
            }
        }
        return 0;
    }

    std::vector<std::shared_ptr<eng::SpriteFrame>> frames_;
};

TEST_F(FrameAnimationTest, FrameOrders) {
    const std::string pattern = "morvix_fx_%d.png";
    struct Case {
        const char* name;
        std::shared_ptr<eng::Action> action;
        std::vector<int> shown;
    } cases[] = {
        {"there and back", createFramesAni(pattern, kFrames, false, 1, 0.1f, false, {}, true), {1, 2, 3, 3, 2, 1}},
        {"ends on the first frame", createFramesAni(pattern, kFrames, false, 1, 0.1f, true), {1, 2, 3, 1}},
        {"looped ignores atFirst", createFramesAni(pattern, kFrames, true, 1, 0.1f, true), {1, 2, 3, 1, 2, 3, 1}},
        {"plain", createFramesAni(pattern, kFrames), {1, 2, 3}},
        {"reversed ends on its first frame",
         createReverseFramesAni(pattern, kFrames, false, 1, 0.1f, true),
         {3, 2, 1, 3}},
        {"reversed looped", createReverseFramesAni(pattern, kFrames, true), {3, 2, 1, 3, 2, 1, 3}},
    };
    // Returning to the first frame takes a frame time of its own, which is why it is sampled as a
    // fourth entry in 1, 2, 3, 1.
    for (const Case& c : cases) {
        EXPECT_EQ(play(*c.action, 0.1f, 7), c.shown) << c.name;
    }
}

TEST_F(FrameAnimationTest, TimingAndCallbacks) {
    int passes = 0;
    // Twice as fast with frames of 0.2 s: each pass lasts 3 x 0.2 / 2 = 0.3 s.
    auto looped = createFramesAni("morvix_fx_%d.png", kFrames, true, 2.0f, 0.2f, false, [&passes] { ++passes; });
    auto sprite = eng::Node::create<eng::Sprite>();
    looped->startWithTarget(sprite.get());
    // Ten steps of 0.1 s make 1.0 s, and passes end at 0.3, 0.6 and 0.9 s, so the callback has run
    // three times and a fourth pass is under way.
    for (int step = 0; step < 10; ++step) {
        looped->advance(0.1);
    }
    EXPECT_EQ(passes, 3);
    EXPECT_FALSE(looped->isDone());

    int ended = 0;
    auto once = createFramesAni("morvix_fx_%d.png", kFrames, false, 1.0f, 0.0f, false, [&ended] { ++ended; });
    once->startWithTarget(sprite.get());
    // Three frames of 0.1 s end at 0.3 s: 0.29 s is just short of that, and the next step reaches
    // 0.31 s.
    once->advance(0.29);  // an empty dt means 0.1 s a frame
    EXPECT_EQ(ended, 0);
    once->advance(0.02);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(once->isDone());
}

}  // namespace
}  // namespace morvix
