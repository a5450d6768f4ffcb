/*
 * Loads sprite sheets from property list files and checks the frames they yield, then draws
 * sprites made from them. The frame cache reads a sheet, gets its page picture through the texture
 * cache it was built on, and hands out frames by name. Later tests rely on the same route: a
 * sprite takes its rectangle, rotation and trim from the frame. Sheets or frames that cannot be
 * used are reported on stderr.
 */
#include "engine/core/sprite_frame_cache.h"

#include <gtest/gtest.h>

#include "engine/core/texture_cache.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/sprite.h"
#include "render_test_support.h"

namespace eng::test {
namespace {

// Every test gets fresh caches, so sheets loaded in one cannot be found in another.
class SpriteFrameCacheTest : public testing::Test {
protected:
    // Declared first because the frame cache is constructed from it: members are built in this
    // order and destroyed in reverse.
    TextureCache textures;
    SpriteFrameCache frames{textures};
};

TEST_F(SpriteFrameCacheTest, ReadsFramesOfFormatTwo) {
    ASSERT_TRUE(frames.addSpriteFramesWithFile(fixture("sheet_v2.plist")));
    const auto red = frames.getSpriteFrameByName("red.png");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->rect, Rect(0, 0, 4, 2));
    EXPECT_FALSE(red->rotated);
    // The page is the very texture object the texture cache holds under the picture's path, not a
    // second load.
    EXPECT_EQ(red->texture, textures.getTextureForKey(fixture("sheet.png")));

    const auto turned = frames.getSpriteFrameByName("turned.png");
    ASSERT_TRUE(turned);
    EXPECT_TRUE(turned->rotated);
    // A rotated frame keeps the width and height of the upright picture, 2 x 4, matching its
    // original size.
    EXPECT_EQ(turned->rect, Rect(4, 0, 2, 4));
    EXPECT_EQ(turned->originalSize, Size(2, 4));

    const auto trimmed = frames.getSpriteFrameByName("trimmed.png");
    ASSERT_TRUE(trimmed);
    EXPECT_EQ(trimmed->offset, Vec2(1, -1));
    EXPECT_EQ(trimmed->originalSize, Size(6, 6));
}

TEST_F(SpriteFrameCacheTest, ReadsFramesOfFormatThreeWithAliases) {
    ASSERT_TRUE(frames.addSpriteFramesWithFile(fixture("sheet_v3.plist")));
    const auto turned = frames.getSpriteFrameByName("v3_turned.png");
    ASSERT_TRUE(turned);
    EXPECT_TRUE(turned->rotated);
    EXPECT_EQ(turned->rect, Rect(4, 0, 2, 4));
    // An alias leads to the same frame object, not to an equal copy.
    EXPECT_EQ(frames.getSpriteFrameByName("v3_alias.png"), turned);
}

// The second sheet is there to show that removal takes only the frames of the named file.
TEST_F(SpriteFrameCacheTest, RemovesASheetWhole) {
    ASSERT_TRUE(frames.addSpriteFramesWithFile(fixture("sheet_v2.plist")));
    ASSERT_TRUE(frames.addSpriteFramesWithFile(fixture("sheet_v3.plist")));
    EXPECT_TRUE(frames.isSpriteFramesWithFileLoaded(fixture("sheet_v2.plist")));
    frames.removeSpriteFramesFromFile(fixture("sheet_v2.plist"));
    EXPECT_FALSE(frames.isSpriteFramesWithFileLoaded(fixture("sheet_v2.plist")));
    EXPECT_FALSE(frames.getSpriteFrameByName("red.png"));
    EXPECT_TRUE(frames.getSpriteFrameByName("v3_turned.png"));
}

// None of the three gives a sheet: one file is missing, one is a font description, and one is a
// property list without usable sheet data. Each call returns false and the test carries on.
TEST_F(SpriteFrameCacheTest, BadSheetsAreReportedAndSkipped) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(frames.addSpriteFramesWithFile(fixture("no_such.plist")));
    EXPECT_FALSE(frames.addSpriteFramesWithFile(fixture("font.fnt")));
    EXPECT_FALSE(frames.addSpriteFramesWithFile(fixture("sparks.plist")));
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("no_such.plist"), std::string::npos);
    EXPECT_NE(printed.find("sparks.plist"), std::string::npos);
}

TEST_F(SpriteFrameCacheTest, FramesOutsideTheirPageAreReportedAndSkipped) {
    testing::internal::CaptureStderr();
    // Loading still succeeds when single frames are bad; only those frames are left out, while the
    // good one stays available.
    ASSERT_TRUE(frames.addSpriteFramesWithFile(fixture("sheet_outside.plist")));
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(frames.getSpriteFrameByName("inside.png"));
    for (const char* name : {"past_the_edge.png", "turned_past_the_edge.png", "huge.png", "before_the_page.png"}) {
        EXPECT_FALSE(frames.getSpriteFrameByName(name)) << name;
        // The wording and the page size are matched exactly, so a change to the message has to be
        // made here too.
        EXPECT_NE(printed.find("frame " + std::string(name) + " lies outside its 8 x 8 page"), std::string::npos)
            << printed;
    }
}

TEST_F(SpriteFrameCacheTest, RotatedFramesDrawUpright) {
    ASSERT_TRUE(frames.addSpriteFramesWithFile(fixture("sheet_v2.plist")));
    auto sprite = Sprite::createWithSpriteFrame(frames.getSpriteFrameByName("turned.png"));
    sprite->getTexture()->setFilter(TextureFilter::NEAREST);
    EXPECT_EQ(sprite->getContentSize(), Size(2, 4));
    // The centre of a 2 x 4 picture, so the sprite covers the frame exactly with its default
    // anchor.
    sprite->setPosition(1, 2);
    Image frame = drawFrame(*sprite, 2, 4);
    EXPECT_EQ(pixel(frame, 0, 0), kGreen);
    EXPECT_EQ(pixel(frame, 1, 1), kGreen);
    EXPECT_EQ(pixel(frame, 0, 2), kBlue);
    EXPECT_EQ(pixel(frame, 1, 3), kBlue);

    // The flip acts along the height of the upright picture, swapping its green top and blue
    // bottom, whichever way the frame lies on the page.
    sprite->setFlippedY(true);
    frame = drawFrame(*sprite, 2, 4);
    EXPECT_EQ(pixel(frame, 0, 0), kBlue);
    EXPECT_EQ(pixel(frame, 0, 3), kGreen);
}

// The sprite takes the untrimmed size, so trimming does not disturb layout. The 2 x 2 remainder
// would be centred at (6 - 2) / 2 = 2 on both axes; the offset moves it to 2 + 1 = 3 and 2 - 1 =
// 1.
TEST_F(SpriteFrameCacheTest, TrimmedFramesSitAtTheirOffset) {
    ASSERT_TRUE(frames.addSpriteFramesWithFile(fixture("sheet_v2.plist")));
    auto sprite = Sprite::createWithSpriteFrame(frames.getSpriteFrameByName("trimmed.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(6, 6));
    // Centred in the 6 x 6 picture, moved by the offset (1, -1): x 3-5, y 1-3 (y up).
    EXPECT_EQ(sprite->pictureRect(), Rect(3, 1, 2, 2));
}

}  // namespace
}  // namespace eng::test
