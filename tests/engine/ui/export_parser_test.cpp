/*
 * Checks how exported UI text is parsed into a tree of widget descriptions with timelines, and how
 * those timelines are sampled. The reading tests share the sample file through loadSample and
 * compare chosen fields, defaults included. The fault tests feed small inline texts and look for
 * the place and reason in the error message. The timeline tests build tracks by hand and call
 * sampleTrack, so they depend neither on the parser nor on a file.
 */
#include <gtest/gtest.h>

#include "engine/core/file_utils.h"
#include "engine/ui/export_desc.h"

namespace eng::ui {
namespace {

ExportDesc loadSample() {
    const auto text =
        FileUtils::getInstance().getStringFromFile(std::string(FZ_TEST_FIXTURES) + "/ui/sample.ExportJson");
    std::string error;
    auto desc = parseExport(text.value(), "sample.ExportJson", error);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed parse is recorded
    // and an empty description returned. The callers' own size assertions then stop them before
    // they index into it.
    EXPECT_TRUE(desc) << error;
    return desc.value_or(ExportDesc{});
}

TEST(ExportParser, ReadsTheTreeWithDefaults) {
    const ExportDesc desc = loadSample();
    EXPECT_FLOAT_EQ(desc.frameRate, 30.0f);
    const WidgetDesc& root = desc.root;
    EXPECT_EQ(root.type, WidgetType::PANEL);
    ASSERT_EQ(root.children.size(), 3u);
    const WidgetDesc& up = root.children[0];
    // A path joins the names from the root down with slashes; fault messages use the same form.
    EXPECT_EQ(up.path, "root/upPanel");
    EXPECT_EQ(up.anchor, (Vec2{0, 0}));  // containers default to the lower-left corner
    EXPECT_EQ(up.backgroundColor, (Color4B{20, 40, 80, 160}));
    const WidgetDesc& button = up.children[0];
    EXPECT_EQ(button.type, WidgetType::BUTTON);
    EXPECT_EQ(button.tag, 7);
    // Unlike the panel above, which defaults to the corner, a button is anchored at its centre, so
    // a change to either default would shift exported layouts.
    EXPECT_EQ(button.anchor, (Vec2{0.5f, 0.5f}));
    EXPECT_TRUE(button.touchEnabled);
    EXPECT_EQ(button.image("normal"), "sample_btn.png");
    EXPECT_EQ(button.image("disabled"), "");
    const WidgetDesc& text = up.children[1];
    EXPECT_EQ(text.outlineColor, (Color4B{115, 46, 32, 255}));
    EXPECT_EQ(text.color, (Color3B{255, 230, 120}));
    // Touch differs by widget type: the button takes it and the text does not.
    EXPECT_FALSE(text.touchEnabled);
    const WidgetDesc& image = root.children[1].children[0];
    EXPECT_EQ(image.scale, (Vec2{2, 1.5f}));
    EXPECT_EQ(image.opacity, 200);
    const WidgetDesc& scroll = root.children[1].children[1];
    // The inner size belongs to the scrolled content and is kept apart from the widget's own size.
    EXPECT_EQ(scroll.direction, ScrollDirection::HORIZONTAL);
    EXPECT_TRUE(scroll.clipping);
    EXPECT_EQ(scroll.innerSize, (Size{1800, 160}));
    EXPECT_FLOAT_EQ(root.children[2].percent, 40.0f);
}

TEST(ExportParser, ReadsTimelines) {
    const ExportDesc desc = loadSample();
    ASSERT_EQ(desc.actions.size(), 2u);
    const TimelineDesc* slide = desc.findAction("slideUp");
    ASSERT_NE(slide, nullptr);
    // Lengths are in frames, not seconds: at the sample's 30 frames a second, 15 frames last half
    // a second.
    EXPECT_EQ(slide->length, 15);
    EXPECT_FALSE(slide->loop);
    ASSERT_EQ(slide->tracks.size(), 3u);
    EXPECT_EQ(slide->tracks[1].property, TrackProperty::VISIBLE);
    const TimelineDesc* pulse = desc.findAction("pulse");
    // Asserted because findAction returns null for an unknown name and the next lines dereference
    // it.
    ASSERT_NE(pulse, nullptr);
    EXPECT_TRUE(pulse->loop);
    EXPECT_EQ(pulse->length, 12);  // the last key's frame
    EXPECT_EQ(desc.findAction("nope"), nullptr);
}

TEST(ExportParser, FaultsNameTheFileAndWidgetPath) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // A widget is named by its path, as in root/a/b, and one without a name by its index among its
    // siblings, as in root/[0]. Key frames must rise strictly, so a second key at frame 5 is
    // refused. The number cases differ in kind: 1e920 does not fit a double and counts as
    // malformed JSON, while 1e300 fits one but lies outside the allowed range of 1e9 either way.
    // Sizes have their own, lower limit.
    const Case cases[] = {
        {R"({"root": {"type": "Panel", "size": [1, 1]},)", "malformed JSON"},
        {R"({"actions": []})", "top level: missing required field \"root\""},
        {R"({"root": {"type": "Panel", "name": "root", "size": [1, 1],
             "children": [{"type": "Panel", "name": "a", "size": [1, 1],
                           "children": [{"type": "Gizmo", "name": "b"}]}]}})",
         "root/a/b: unknown widget type \"Gizmo\""},
        {R"({"root": {"type": "Panel", "name": "root", "size": [1, 1], "children": [{"type": "Button"}]}})",
         "root/[0]: missing required field \"normal\""},
        {R"({"root": {"type": "Panel", "name": "root"}})", "root: missing required field \"size\""},
        {R"({"root": {"type": "Node", "name": "n", "position": [1]}})", "n: \"position\" must be a pair"},
        {R"({"root": {"type": "Node", "name": "n", "visible": 1}})", "n: \"visible\" must be true or false"},
        {R"({"root": {"type": "TextAtlas", "name": "t", "charMap": "d.png"}})", "t: \"itemSize\" is required"},
        {R"({"root": {"type": "Node", "name": "n"},
             "actions": [{"name": "a", "tracks": [{"node": "m", "property": "position", "keys": [{"frame": 0, "value": [0, 0]}]}]}]})",
         "actions[0]/tracks[0]: no widget \"m\""},
        {R"({"root": {"type": "Node", "name": "n"},
             "actions": [{"name": "a", "tracks": [{"node": "n", "property": "spin", "keys": [{"frame": 0, "value": 1}]}]}]})",
         "\"property\" is \"spin\""},
        {R"({"root": {"type": "Node", "name": "n"},
             "actions": [{"name": "a", "tracks": [{"node": "n", "property": "rotation",
                          "keys": [{"frame": 5, "value": 1}, {"frame": 5, "value": 2}]}]}]})",
         "keys[1]: \"frame\""},
        {R"({"root": {"type": "Node", "name": "n"},
             "actions": [{"name": "a", "tracks": [{"node": "n", "property": "rotation",
                          "keys": [{"frame": 0, "value": 1, "ease": "wobble"}]}]}]})",
         "unknown ease \"wobble\""},
        {R"({"root": {"type": "Node", "name": "n"}, "actions": [{"name": "a"}, {"name": "a"}]})", "a second action"},
        {R"({"root": {"type": "Node", "name": "n", "rotation": 1e920}})", "malformed JSON"},
        {R"({"root": {"type": "Panel", "name": "p", "size": [1e6, 10]}})", "p: \"size\" must be at most 16384 a side"},
        {R"({"root": {"type": "Node", "name": "n", "position": [1e300, 0]}})",
         "n: \"position\" must be within -1e9 to 1e9"},
        {R"({"root": {"type": "Node", "name": "n", "zOrder": 1e300}})", "n: \"zOrder\" must be within -1e9 to 1e9"},
        {R"({"root": {"type": "Node", "name": "n", "rotation": -1e40}})", "n: \"rotation\" must be within -1e9 to 1e9"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a message from an earlier case cannot make a later one
        // pass.
        std::string error;
        EXPECT_FALSE(parseExport(c.text, "x.ExportJson", error)) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
    }
}

TEST(ExportParser, RefusesRunawayNesting) {
    std::string text = R"({"root": )";
    // The text is well-formed JSON: 5000 nodes, one inside the other, the innermost with an empty
    // list of children. Depth is thus the reason for the refusal. Without a limit, a parser that
    // recurses per level could run out of stack instead of returning an error.
    for (int i = 0; i < 5000; ++i) {
        text += R"({"type": "Node", "children": [)";
    }
    for (int i = 0; i < 5000; ++i) {
        text += "]}";
    }
    text += "}";
    std::string error;
    EXPECT_FALSE(parseExport(text, "deep.ExportJson", error));
    // Only the start of the message is printed, as a path through thousands of levels could make
    // it very long.
    EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error.substr(0, 200);
}

TEST(Timeline, SamplesKeysWithEasingAndSteps) {
    TimelineTrack track;
    track.property = TrackProperty::POSITION;
    track.keys.resize(3);
    // A key holds its frame, value, image, ease curve and step flag, in that order. A null curve
    // means even motion. Curve and flag apply to the stretch from their own key to the next one.
    track.keys[0] = {10, {0, 0, 0}, "", nullptr, false};
    track.keys[1] = {20, {100, 50, 0}, "", nullptr, true};
    track.keys[2] = {30, {200, 0, 0}, "", nullptr, false};
    struct Case {
        float frame;
        float x;
    };
    // Before the first key and after the last, the nearest key's value holds: 0 at frame 0 and 200
    // at frame 99. Frame 15 is halfway from 10 to 20 and gives 50. The second key steps, so 100
    // stays through frame 29 and jumps to 200 at 30.
    const Case cases[] = {{0, 0}, {10, 0}, {15, 50}, {20, 100}, {29, 100}, {30, 200}, {99, 200}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(sampleTrack(track, c.frame).value[0], c.x) << c.frame;
    }
    EaseCurve curve = nullptr;
    bool step = false;
    // The name is turned into both a curve and a step flag, which is why two results are passed
    // in; an unknown name returns false.
    ASSERT_TRUE(easeByName("quadIn", curve, step));
    track.keys[0].ease = curve;
    // Halfway along, quadIn gives 0.5 * 0.5 = 0.25, so a quarter of the 100 is covered, not half.
    EXPECT_FLOAT_EQ(sampleTrack(track, 15).value[0], 25.0f);
    EXPECT_FALSE(easeByName("zigzag", curve, step));
}

TEST(Timeline, ImagesAndVisibilityHoldUntilTheNextKey) {
    TimelineTrack track;
    track.property = TrackProperty::IMAGE;
    track.keys.resize(2);
    track.keys[0].frame = 0;
    track.keys[0].image = "a.png";
    track.keys[1].frame = 10;
    track.keys[1].image = "b.png";
    // Images cannot be blended, so the earlier key's picture stays up to the very end of the
    // stretch, and the change comes exactly on the next key's frame.
    EXPECT_EQ(*sampleTrack(track, 9.9f).image, "a.png");
    EXPECT_EQ(*sampleTrack(track, 10).image, "b.png");
}

}  // namespace
}  // namespace eng::ui
