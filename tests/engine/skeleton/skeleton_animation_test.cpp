/*
 * Plays the sample skeleton's animations through the director's main loop and checks bone
 * positions, current animation names and listener calls after a known amount of time. The fixture
 * puts one skeleton on a running scene; tests start or queue animations on track 0, advance time
 * with step, and compare poses through expectBone. Time moves only when step runs, so the expected
 * positions follow from the frame lengths. One test draws through the software renderer instead,
 * and the loading test works without a scene.
 */
#include "engine/skeleton/skeleton_animation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/director.h"
#include "engine/render/image.h"
#include "engine/render/software_renderer.h"
#include "engine/scene/scene.h"

namespace eng {
namespace {

class SkeletonAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The director is one shared object, so it is reset before and after a test to keep a
        // scene from leaking into the next.
        Director::getInstance().reset();
        scene = Node::create<Scene>("test");
        Director::getInstance().runWithScene(scene);
        skeleton = SkeletonAnimation::createWithFile(fixture("skel_sample.json"), fixture("skel_sample.atlas"));
        // A fatal failure here makes gtest skip the test body, so the tests can use the skeleton
        // without checking it.
        ASSERT_TRUE(skeleton);
        scene->addChild(skeleton);
    }
    void TearDown() override { Director::getInstance().reset(); }

    static std::string fixture(const std::string& name) { return std::string(FZ_TEST_FIXTURES) + "/skeleton/" + name; }
    static void step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Director::getInstance().mainLoop(dt);
        }
    }
    // Positions are in the skeleton's own space, so moving the node does not change them. The bone
    // must exist: value() on an empty result ends the test.
    void expectBone(const char* bone, Vec2 expected) {
        const Vec2 p = skeleton->getBonePosition(bone).value();
        EXPECT_NEAR(p.x, expected.x, 1e-3f) << bone;
        EXPECT_NEAR(p.y, expected.y, 1e-3f) << bone;
    }

    std::shared_ptr<Scene> scene;
    std::shared_ptr<SkeletonAnimation> skeleton;
};

TEST_F(SkeletonAnimationTest, ListsAnimationsAndDurations) {
    auto names = skeleton->getAnimationNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"idle", "spin", "wave"}));
    EXPECT_FLOAT_EQ(skeleton->getDuration("idle"), 2.0f);
    EXPECT_FLOAT_EQ(skeleton->getDuration("none"), 0.0f);
}

TEST_F(SkeletonAnimationTest, SetAnimationGivesTheAuthoredLengthWhateverTheTimeScale) {
    skeleton->setTimeScale(2.0f);
    // The returned length ignores the scale, so a caller who waits for the end has to divide by
    // it: here wave takes 0.5 s.
    EXPECT_FLOAT_EQ(skeleton->setAnimation(0, "wave", false), 1.0f);
    // Twice as fast: 0.25 s of frames reach the animation's half-way pose.
    step(0.125f, 2);
    expectBone("hand", {70, 100});
    // An unknown name returns 0 and leaves the running animation in place instead of stopping it.
    EXPECT_FLOAT_EQ(skeleton->setAnimation(0, "missing", true), 0.0f);
    EXPECT_EQ(skeleton->getCurrentAnimation(), "wave");
}

TEST_F(SkeletonAnimationTest, CompletesOnceOrEveryPass) {
    std::vector<std::string> completed;
    std::vector<std::string> events;
    skeleton->setCompleteListener([&](int, const std::string& name) { completed.push_back(name); });
    skeleton->setEventListener([&](int, const std::string& name) { events.push_back(name); });
    skeleton->setAnimation(0, "wave", false);
    // Nine steps reach 0.9 s, short of wave's 1 s, so the event has fired but the play has not
    // completed. Five more go to 1.4 s, and an unlooped play must report its end just once.
    step(0.1f, 9);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(events, (std::vector<std::string>{"wave_top"}));
    step(0.1f, 5);
    EXPECT_EQ(completed, (std::vector<std::string>{"wave"}));
    expectBone("hand", {150, 70});  // holds the last pose

    completed.clear();
    events.clear();
    skeleton->setAnimation(0, "wave", true);
    // 0.25 is exact in binary, so the steps add up to 2.5 s without rounding. Passes end at 1 s
    // and 2 s, giving two completions, while the event is met once in each full pass and again in
    // the half pass.
    step(0.25f, 10);  // two and a half passes
    EXPECT_EQ(completed.size(), 2u);
    EXPECT_EQ(events.size(), 3u);
    expectBone("hand", {70, 100});
}

TEST_F(SkeletonAnimationTest, QueuedAnimationFollowsTheCurrentOne) {
    std::vector<std::string> completed;
    skeleton->setCompleteListener([&](int, const std::string& name) { completed.push_back(name); });
    skeleton->setAnimation(0, "wave", false);
    // The return value is the queued animation's own length, not the time until it starts.
    EXPECT_FLOAT_EQ(skeleton->addAnimation(0, "spin", false), 0.6f);
    // Exactly 1 s is the end of wave, and the change to spin happens in that same frame, not one
    // later.
    step(0.5f, 2);
    EXPECT_EQ(skeleton->getCurrentAnimation(), "spin");
    step(0.3f);
    EXPECT_EQ(completed, (std::vector<std::string>{"wave"}));
    // 0.3 s into spin the arm points right again, and the body is back at its set-up place.
    expectBone("hand", {50, 70});
}

TEST_F(SkeletonAnimationTest, QueuedAfterAFinishedPlayStartsAtOnce) {
    skeleton->setAnimation(0, "spin", false);
    step(5.0f);
    skeleton->addAnimation(0, "wave", false);
    step(0.25f);
    EXPECT_EQ(skeleton->getCurrentAnimation(), "wave");
    // 0.25 s into wave, not 4.6 s: the finished play held its end instead of running on.
    const Vec2 hand = skeleton->getBonePosition("hand").value();
    // A quarter of the way through, the body has moved 25, the arm sits 20 further, and the 30
    // long arm points up at 45 degrees, adding about 21.2: x is about 66.2.
    EXPECT_NEAR(hand.x, 25.0f + 20.0f + 30.0f * std::sqrt(0.5f), 1e-3f);
}

// The delay counts from the start of the current play and is not rounded to a pass. Idle comes in
// at 1.5 s, inside spin's third pass, which runs from 1.2 to 1.8 s; the passes ending at 0.6 and
// 1.2 s must not trigger it.
TEST_F(SkeletonAnimationTest, QueuedWithADelayLongerThanALoopWaitsForIt) {
    skeleton->setAnimation(0, "spin", true);  // 0.6 s a pass
    skeleton->addAnimation(0, "idle", false, 1.5f);
    step(0.5f, 2);
    EXPECT_EQ(skeleton->getCurrentAnimation(), "spin");
    step(0.5f);
    EXPECT_EQ(skeleton->getCurrentAnimation(), "idle");
}

TEST_F(SkeletonAnimationTest, ClearAndSetupPose) {
    skeleton->setAnimation(0, "wave", false);
    step(0.5f);
    // The set-up pose is back as soon as the track is cleared, before another frame runs, and
    // later frames leave it alone.
    skeleton->clearTrack(0);
    EXPECT_EQ(skeleton->getCurrentAnimation(), "");
    expectBone("hand", {50, 70});
    step(0.5f);
    expectBone("hand", {50, 70});
}

TEST_F(SkeletonAnimationTest, PausesWithItsNode) {
    skeleton->setAnimation(0, "wave", false);
    skeleton->pause();
    step(0.5f);
    expectBone("hand", {50, 70});
    skeleton->resume();
    step(0.5f);
    // Only the 0.5 s after resume counts. Had the paused time been added, wave would be at its end
    // with the hand at 150, 70.
    expectBone("hand", {70, 100});
}

TEST_F(SkeletonAnimationTest, MirroringBySkewFlipsWorldBonePositions) {
    skeleton->setPosition(500, 300);
    EXPECT_EQ(skeleton->getBoneWorldPosition("hand").value(), (Vec2{550, 370}));
    // A skew of 180 degrees turns the x axis round and leaves y alone, so the hand's 50 becomes
    // -50: 500 - 50 = 450. The cosine and sine are not exact at this angle, hence the tolerance.
    skeleton->setRotationSkewY(180.0f);
    const Vec2 mirrored = skeleton->getBoneWorldPosition("hand").value();
    EXPECT_NEAR(mirrored.x, 450.0f, 1e-3f);
    EXPECT_NEAR(mirrored.y, 370.0f, 1e-3f);
    EXPECT_FALSE(skeleton->getBoneWorldPosition("tail"));
}

// Unlike the skew above, flipping changes the bone positions in the skeleton's own space, and it
// shows without stepping a frame.
TEST_F(SkeletonAnimationTest, FlipMirrorsAboutTheOrigin) {
    skeleton->setFlippedX(true);
    expectBone("hand", {-50, 70});
    skeleton->setFlippedY(true);
    expectBone("hand", {-50, -70});
}

TEST_F(SkeletonAnimationTest, DrawsAttachmentsTintedAndFaded) {
    SoftwareRenderer renderer(256, 256);
    skeleton->setPosition(100, 100);
    // Draws a new frame for each pixel asked for, so a change of colour or opacity made between
    // two calls is seen. The opaque black background makes a red of 0 mean that nothing red was
    // drawn there.
    const auto pixelAt = [&](int x, int y) {
        renderer.beginFrame({0, 0, 0, 255});
        scene->visit(renderer, AffineTransform::identity());
        renderer.endFrame();
        const Image& frame = renderer.getFrame();
        // Frame rows are stored from the top while y counts up from the bottom: in a 256 high
        // frame, y 160 is row 95.
        return frame.pixels[static_cast<std::size_t>(frame.height - 1 - y) * frame.width + x];
    };
    // The body picture covers 80-120 across and 130-190 up.
    std::uint32_t body = pixelAt(100, 160);
    EXPECT_EQ(channel(body, 0), 220);
    EXPECT_EQ(channel(body, 1), 60);
    EXPECT_EQ(channel(pixelAt(100, 120), 0), 0);
    skeleton->setColor({0, 255, 255});
    // The tint multiplies the picture's colour, so a red of 0 takes the body's 220 to 0.
    EXPECT_EQ(channel(pixelAt(100, 160), 0), 0);
    skeleton->setColor({255, 255, 255});
    skeleton->setOpacity(0);
    EXPECT_EQ(channel(pixelAt(100, 160), 0), 0);
}

TEST(SkeletonLoading, BrokenFilesGiveNothing) {
    const std::string dir = std::string(FZ_TEST_FIXTURES) + "/skeleton/";
    EXPECT_FALSE(SkeletonAnimation::createWithFile(dir + "missing.json", dir + "skel_sample.atlas"));
    EXPECT_FALSE(SkeletonAnimation::createWithFile(dir + "skel_broken.json", dir + "skel_sample.atlas"));
    // The skeleton file is good here and a broken file stands in for the atlas, so a failure of
    // either one must leave the caller with nothing, not with a half-built skeleton.
    EXPECT_FALSE(SkeletonAnimation::createWithFile(dir + "skel_sample.json", dir + "skel_broken.json"));
}

}  // namespace
}  // namespace eng
