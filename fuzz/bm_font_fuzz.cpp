// Feeds arbitrary text to the bitmap-font reader, with the test font's page beside it, and lays out a line in what
// it accepts: nothing may crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/bm_font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto font = eng::BmFont::parse(std::string(reinterpret_cast<const char*>(data), size),
                                         FZ_SOURCE_DIR "/tests/fixtures/render/font.fnt");
    if (!font) return 0;
    const std::u32string line =
        eng::decodeUtf8(std::string(reinterpret_cast<const char*>(data), size < 64 ? size : 64));
    char32_t previous = 0;
    for (const char32_t code : line) {
        (void)font->glyph(code);
        (void)font->kerning(previous, code);
        previous = code;
    }
    return 0;
}
