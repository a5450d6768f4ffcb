/*
 * Checks the two parsers that turn skeleton and atlas text into plain data, with no scene or
 * renderer involved. Good input comes from the sample files and is compared field by field; bad
 * input is written inline, one fault to a case. A parser returns an empty result on failure and
 * puts a message in the error string, and the fault tests look for the part of it that names the
 * place or the reason.
 */
#include "engine/skeleton/skeleton_data.h"

#include <gtest/gtest.h>

#include "engine/core/file_utils.h"
#include "engine/skeleton/atlas_data.h"

namespace eng::skel {
namespace {

// A missing file ends the test at value(), so it cannot be mistaken for a parse error.
std::string fixture(const std::string& name) {
    return FileUtils::getInstance().getStringFromFile(std::string(FZ_TEST_FIXTURES) + "/skeleton/" + name).value();
}

TEST(SkeletonData, LoadsBonesSlotsAndAnimations) {
    std::string error;
    const auto data = parseSkeletonData(fixture("skel_sample.json"), error);
    ASSERT_TRUE(data) << error;
    ASSERT_EQ(data->bones.size(), 5u);
    // Bones refer to their parent by index into the same list, and -1 marks the root, which comes
    // first. Code that follows parents has to stop at -1 before indexing.
    EXPECT_EQ(data->bones[data->findBone("hand")].parent, data->findBone("arm"));
    EXPECT_EQ(data->bones[0].parent, -1);
    ASSERT_EQ(data->slots.size(), 3u);
    EXPECT_EQ(data->slots[0].name, "body");
    EXPECT_TRUE(data->slots[2].additive);
    const SlotData& arm = data->slots[data->findSlot("arm")];
    // The sizes are asserted, not just expected, because the lines after them index into the
    // lists.
    ASSERT_EQ(arm.attachments.size(), 2u);
    // An attachment's name and the atlas region it draws are separate: fist uses the picture
    // called arm. Look up slots by attachment name and the atlas by region name.
    EXPECT_EQ(arm.attachments[arm.findAttachment("fist")].region, "arm");
    // The set-up attachment is an index into the slot's own attachments, not a name.
    EXPECT_EQ(arm.setupAttachment, arm.findAttachment("arm"));

    ASSERT_NE(data->findAnimation("wave"), nullptr);
    EXPECT_FLOAT_EQ(data->findAnimation("wave")->duration, 1.0f);
    EXPECT_FLOAT_EQ(data->findAnimation("idle")->duration, 2.0f);
    // Without a duration the last key sets the length.
    EXPECT_FLOAT_EQ(data->findAnimation("spin")->duration, 0.6f);
    EXPECT_EQ(data->findAnimation("walk"), nullptr);
    ASSERT_EQ(data->findAnimation("wave")->events.size(), 1u);
    EXPECT_EQ(data->findAnimation("wave")->events[0].name, "wave_top");
}

TEST(SkeletonData, FaultsNameTheirPlace) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Indexes in the messages count from 0, so bones[1] is the second bone. A bone without a
    // parent is accepted only in first place, and key times may not run backwards: 1 followed by
    // 0.5 is reported at the second key.
    const Case cases[] = {
        {R"({"bones": [)", "malformed JSON"},
        {R"({"slots": []})", "missing required field \"bones\""},
        {R"({"bones": []})", "at least one bone"},
        {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}]})", "bones[1]: parent \"c\""},
        {R"({"bones": [{"name": "a"}, {"name": "b"}]})", "bones[1]: only the first bone"},
        {R"({"bones": [{"name": "a", "x": "left"}]})", "bones[0]: \"x\" must be a number"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "z"}]})", "slots[0]: bone \"z\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "q"}]})", "attachment \"q\""},
        {R"({"bones": [{"name": "a"}], "animations": {"run": {"bones": {"a": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
         "animations/run/bones/a/rotate[1]: key times"},
        {R"({"bones": [{"name": "a"}], "animations": {"run": {"bones": {"zz": {}}}}})", "bone \"zz\" does not exist"},
        {R"({"bones": [{"name": "a"}], "animations": {"run": {"bones": {"a": {"rotate": [{"time": 0, "curve": "bezier"}]}}}}})",
         "expected one of linear, stepped"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so that a message left from the one before cannot satisfy
        // the search.
        std::string error;
        EXPECT_FALSE(parseSkeletonData(c.text, error)) << c.text;
        // Only part of the message is compared, so its wording around that part may change freely.
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
    }
}

TEST(AtlasData, LoadsRegionsWithTrimming) {
    std::string error;
    const auto atlas = parseAtlasData(fixture("skel_sample.atlas"), error);
    ASSERT_TRUE(atlas) << error;
    ASSERT_EQ(atlas->pages.size(), 1u);
    EXPECT_EQ(atlas->pages[0].file, "skel_sample#0.png");
    const AtlasRegion* arm = atlas->findRegion("arm");
    ASSERT_NE(arm, nullptr);
    // The rect is the trimmed picture on the page. With the offset it fits back into the original
    // size: 2 + 24 leaves 2 of 28 across, and 1 + 12 leaves 1 of 14 up.
    EXPECT_EQ(arm->rect, (Rect{40, 0, 24, 12}));
    EXPECT_EQ(arm->offset, (Vec2{2, 1}));
    EXPECT_EQ(arm->originalSize, (Size{28, 14}));
    // Untrimmed regions are their own original size.
    EXPECT_EQ(atlas->findRegion("body")->originalSize, (Size{40, 60}));
}

TEST(AtlasData, FaultsNameTheirPlace) {
    // The last case puts the same region name on two pages. Names must be unique over the whole
    // atlas because findRegion takes a name and no page. A rect needs all four numbers, so three
    // are refused.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"pages": []})", "at least one page"},
        {R"({"pages": [{"regions": {}}]})", "pages[0]: missing required field \"file\""},
        {R"({"pages": [{"file": "a.png", "regions": {"r": {"rect": [0, 0, 4]}}}]})", "pages[0]/regions/r: \"rect\""},
        {R"({"pages": [{"file": "a.png", "regions": {"r": {"rect": [0, 0, 4, 4]}}},
                       {"file": "b.png", "regions": {"r": {"rect": [0, 0, 4, 4]}}}]})",
         "defined twice"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(parseAtlasData(text, error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << "got: " << error;
    }
}

}  // namespace
}  // namespace eng::skel
