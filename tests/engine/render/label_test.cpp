/*
 * Checks the three ways a Label gets its glyphs: text drawn with a system font into a texture, a
 * bitmap font, and a strip of equal cells. Real fonts differ in their measures, so the system-font
 * tests compare labels with each other instead of with fixed sizes. The other two use small
 * fixture pictures whose glyphs can be checked pixel by pixel.
 */
#include "engine/scene/label.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "render_test_support.h"

namespace eng::test {
namespace {

TEST(TtfLabel, OutlineWidensTheTextByItsWidthOnEachSide) {
    auto plain = Label::createWithSystemFont("Fizzle 42", "Arial", 40);
    auto outlined = Label::createWithSystemFont("Fizzle 42", "Arial", 40);
    outlined->enableOutline({115, 46, 32, 255}, 4);
    ASSERT_GT(plain->getContentSize().width, 0.0f);
    EXPECT_EQ(outlined->getContentSize().width, plain->getContentSize().width + 8);
    EXPECT_EQ(outlined->getContentSize().height, plain->getContentSize().height + 8);
    outlined->disableEffect();
    EXPECT_EQ(outlined->getContentSize(), plain->getContentSize());
}

TEST(TtfLabel, WrapsAtTheBoxWidth) {
    // Measured with the same font and size as the cases below, so the box widths fit whatever font
    // is in use.
    const float phrase = Label::createWithSystemFont("one two three", "", 40)->getContentSize().width;
    const float glyph = Label::createWithSystemFont("危", "", 40)->getContentSize().width;
    struct Case {
        const char* text;
        float width;
        std::size_t lines;
    } cases[] = {
        {"one two three one two three", 0, 1},
        {"one two three one two three", phrase + 2, 2},
        {"one two three one two three", phrase - 2, 3},
        {"危险路径危险路径危险路径", glyph * 2 + 1, 6},  // CJK breaks between any two characters
        {"first\nsecond", 0, 2},
    };
    // Width 0 means no wrapping, only the breaks in the text. Two units more than the phrase holds
    // "one two three" on each of two lines; two units less forces "one two", "three one", "two
    // three". Twelve CJK characters at two a line make six lines.
    for (const Case& c : cases) {
        auto label = Label::createWithSystemFont(c.text, "", 40, Size(c.width, 0));
        EXPECT_EQ(label->getStringNumLines(), c.lines) << c.text;
        if (c.width > 0) {
            // With a box given, the label is as wide as the box and not as its longest line.
            EXPECT_EQ(label->getContentSize().width, c.width) << c.text;
        }
    }
}

TEST(TtfLabel, DrawsCjkGlyphsInItsColour) {
    auto label = Label::createWithSystemFont("危险", "", 40);
    label->setTextColor({255, 0, 0, 255});
    const auto& image = label->getTextTexture()->getImage();
    int red = 0, other = 0;
    for (const std::uint32_t p : image.pixels) {
        // Only nearly opaque pixels are judged, since the smoothed edges are partly clear. The
        // conditional picks the counter to raise; a single solid pixel of another colour fails the
        // test.
        if (channel(p, 3) > 200) (channel(p, 0) > 200 && channel(p, 1) < 50 ? red : other)++;
    }
    EXPECT_GT(red, 100);
    EXPECT_EQ(other, 0);
}

TEST(TtfLabel, UnchangedTextIsNotDrawnAgain) {
    auto label = Label::createWithSystemFont("0%", "", 40);
    // Holding the first texture keeps it alive, so a newly made one cannot land at the same
    // address and pass for it.
    const std::shared_ptr<Texture> before = label->getTextTexture();
    label->setString("0%");
    label->setTextColor(label->getTextColor());
    drawFrame(*label, 64, 64);
    EXPECT_EQ(label->getTextTexture(), before);
    label->setString("10%");
    EXPECT_NE(label->getTextTexture(), before);
    EXPECT_EQ(label->getDescriptionText(), "10%");
}

TEST(BitmapFontLabel, LaysGlyphsOutByAdvanceAndKerning) {
    auto label = Label::createWithBMFont(fixture("font.fnt"), "AB");
    // A advances 4, the pair AB kerns by -1, B advances 3.
    EXPECT_EQ(label->getContentSize(), Size(6, 5));
    label->setAnchorPoint({0, 0});
    const Image frame = drawFrame(*label, 6, 5);
    EXPECT_EQ(pixel(frame, 0, 1), kWhite);  // A's top row, one below the line's top
    EXPECT_EQ(pixel(frame, 0, 0), kBlack);
    EXPECT_EQ(pixel(frame, 3, 2), kGreen);  // B starts at 3 after the kerning
}

TEST(BitmapFontLabel, MissingFontLeavesAnEmptyLabel) {
    testing::internal::CaptureStderr();
    auto label = Label::createWithBMFont(fixture("no_such.fnt"), "12");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no_such.fnt"), std::string::npos);
    EXPECT_EQ(label->getContentSize(), Size());
    // Drawing a label that has no font must do no harm.
    drawFrame(*label, 4, 4);
}

// Cells are 2 x 3 and the strip starts at '0', so a character's cell is its distance from '0'. The
// reds expected here follow 10 + 20 times the digit: 190 for 9, 10 for 0 and 150 for 7, each read
// from its own two columns of the label.
TEST(CharMapLabel, PicksCellsFromTheStrip) {
    auto label = Label::createWithCharMap(fixture("digits.png"), 2, 3, U'0');
    label->setString("907");
    label->setAnchorPoint({0, 0});
    EXPECT_EQ(label->getContentSize(), Size(6, 3));
    const Image frame = drawFrame(*label, 6, 3);
    EXPECT_TRUE(near(pixel(frame, 0, 1), {190, 0, 0, 255}, 1));
    EXPECT_TRUE(near(pixel(frame, 2, 1), {10, 0, 0, 255}, 1));
    EXPECT_TRUE(near(pixel(frame, 5, 1), {150, 0, 0, 255}, 1));
}

}  // namespace
}  // namespace eng::test
