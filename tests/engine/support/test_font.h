// Engine tests draw text with the system's CJK font (Debian's fonts-wqy-microhei), which the game's own set-up
// names and the engine alone does not know: installed for every test binary that includes this.
#pragma once

#include "engine/render/ttf_text.h"

namespace engine_test {

inline const bool kTestFontInstalled = [] {
    eng::setDefaultFontFiles({"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"});
    return true;
}();

}  // namespace engine_test
