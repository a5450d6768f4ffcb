// The bitmap-font reader on broken glyph lines: ids that are no code point and glyphs off the page are dropped,
// the rest of the font stays usable.
#include "engine/render/bm_font.h"

#include <gtest/gtest.h>

#include "render_test_support.h"

namespace eng::test {
namespace {

TEST(BmFont, DropsGlyphsWithBrokenIdsOrOffThePage) {
    testing::internal::CaptureStderr();
    const auto font = BmFont::parse(
        "common lineHeight=5\npage id=0 file=\"font_page.png\"\n"
        "char id=65 x=0 y=0 width=3 height=4 xadvance=4\n"
        "char id=-5 x=0 y=0 width=1 height=1\nchar id=1e30 x=0 y=0 width=1 height=1\n"
        "char id=66 x=6 y=0 width=3 height=4\nchar id=67 x=0 y=-1 width=1 height=1\n"
        "kerning first=-1 second=65 amount=2\nkerning first=65 second=4294967296 amount=2\n",
        fixture("font.fnt"));
    const std::string printed = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->glyph(65));
    for (const char32_t dropped : {U'B', U'C'}) {
        EXPECT_FALSE(font->glyph(dropped));
        EXPECT_NE(printed.find("glyph " + std::to_string(dropped) + " lies outside its page"), std::string::npos)
            << printed;
    }
    EXPECT_EQ(font->kerning(65, 65), 0.0f);
}

}  // namespace
}  // namespace eng::test
