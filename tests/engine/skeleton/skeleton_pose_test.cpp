/*
 * Checks how an animation sampled at a given time becomes bone positions, slot attachments and
 * slot colours, without a scene or a clock. The fixture parses the sample skeleton once per test;
 * a pose is built from that data, apply sets it for an animation and a time, and
 * updateWorldTransforms then chains the bones through their parents. Bone results are read after
 * that second step, whereas slot results are read straight after apply.
 */
#include "engine/skeleton/skeleton_pose.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/file_utils.h"
#include "engine/skeleton/skeleton_data.h"

namespace eng::skel {
namespace {

class SkeletonPoseTest : public testing::Test {
protected:
    SkeletonPoseTest() {
        std::string error;
        // Both value() calls throw if the file is missing or does not parse, so no test runs on
        // empty data.
        const auto text =
            FileUtils::getInstance().getStringFromFile(std::string(FZ_TEST_FIXTURES) + "/skeleton/skel_sample.json");
        data = parseSkeletonData(text.value(), error).value();
    }

    // Builds a new pose per call, so one sample cannot affect the next. The animation must exist
    // in the sample file, since findAnimation gives null for an unknown name and the result is
    // dereferenced here.
    Vec2 boneAt(const char* animation, float time, const char* bone) {
        SkeletonPose pose(data);
        pose.apply(*data.findAnimation(animation), time);
        pose.updateWorldTransforms();
        return pose.getBonePosition(data.findBone(bone));
    }

    SkeletonData data;
};

TEST_F(SkeletonPoseTest, SetupPoseChainsParents) {
    SkeletonPose pose(data);
    // No apply or update has run: a new pose already has its world positions worked out. The hand
    // lies 30 to the right of the arm.
    EXPECT_EQ(pose.getBonePosition(data.findBone("arm")), (Vec2{20, 70}));
    EXPECT_EQ(pose.getBonePosition(data.findBone("hand")), (Vec2{50, 70}));
    EXPECT_EQ(pose.getSlotAttachment(data.findSlot("arm")), 0);
}

TEST_F(SkeletonPoseTest, BonePositionsAtAndBetweenKeys) {
    struct Case {
        float time;
        const char* bone;
        Vec2 expected;
    };
    // The arm is 30 long, so at 45 degrees the hand is about 21.2 across and up from it. At 0.25 s
    // the body has moved 25, which puts the arm at 45, 70 and the hand near 66.2, 91.2.
    const float h = 30.0f * std::sqrt(0.5f);
    const Case cases[] = {
        {0.0f, "hand", {50, 70}},
        // Arm turned a quarter counter-clockwise, body halfway along its move.
        {0.5f, "hand", {70, 100}},
        {0.25f, "hand", {45 + h, 70 + h}},
        {1.0f, "hand", {150, 70}},
        // Past the end the last keys hold.
        {3.0f, "hand", {150, 70}},
        // Stepped: holds the first value until the second key, then jumps.
        {0.49f, "head", {49, 100}},
        {0.5f, "head", {50, 110}},
    };
    for (const Case& c : cases) {
        const Vec2 p = boneAt("wave", c.time, c.bone);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f) << c.bone << " at " << c.time;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f) << c.bone << " at " << c.time;
    }
}

TEST_F(SkeletonPoseTest, ScaleKeysMultiplyTheRestScale) {
    SkeletonPose pose(data);
    pose.apply(*data.findAnimation("wave"), 1.0f);
    pose.updateWorldTransforms();
    const AffineTransform& head = pose.getBoneWorldTransform(data.findBone("head"));
    // With no rotation in the matrix, a and d are the x and y scale. If keys replaced the rest
    // scale instead of multiplying it, a would be 0.5.
    EXPECT_NEAR(head.a, 1.0f, 1e-5f);  // rest 2 times key 0.5
    EXPECT_NEAR(head.d, 2.0f, 1e-5f);
}

TEST_F(SkeletonPoseTest, RotationTakesTheShortWayRound) {
    // 350 to 10 degrees over 0.6 s: at half time the arm points at 0 degrees, so the hand is straight right.
    const Vec2 hand = boneAt("spin", 0.3f, "hand");
    EXPECT_NEAR(hand.x, 50.0f, 1e-3f);
    EXPECT_NEAR(hand.y, 70.0f, 1e-3f);
}

TEST_F(SkeletonPoseTest, SlotAttachmentAndColourKeys) {
    const int arm = data.findSlot("arm");
    SkeletonPose pose(data);
    pose.apply(*data.findAnimation("wave"), 0.6f);
    EXPECT_EQ(pose.getSlotAttachment(arm), data.slots[arm].findAttachment("fist"));
    pose.apply(*data.findAnimation("wave"), 0.8f);
    // -1 means the slot shows nothing at this time, so an attachment index has to be checked
    // before use.
    EXPECT_EQ(pose.getSlotAttachment(arm), -1);
    // Time goes back from 0.8 to 0.5 on the same pose; the result depends on the time given, not
    // on what was applied before.
    pose.apply(*data.findAnimation("wave"), 0.5f);
    EXPECT_EQ(pose.getSlotColor(arm), (Color4B{255, 128, 128, 155}));
    // Another animation starts again from the set-up pose.
    pose.apply(*data.findAnimation("idle"), 0.5f);
    EXPECT_EQ(pose.getSlotAttachment(arm), 0);
    EXPECT_EQ(pose.getSlotColor(arm), (Color4B{255, 255, 255, 255}));
}

}  // namespace
}  // namespace eng::skel
