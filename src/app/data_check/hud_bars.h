// The battle HUD's two bars as the player sees them on the design screen, read from the HUD's layout, and what of a
// picture on the map they hide.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/data_check/problem_log.h"
#include "engine/base/rect.h"

namespace fz::data_check {

class HudBars {
public:
    // Reads the screen size and the bars from the layout; a layout without them is reported and hides nothing.
    HudBars(const DataFile& layout, ProblemLog& log);

    // Why a picture at rect (screen coordinates, y up) cannot be seen: its centre under a bar, or a part of it off
    // the screen; empty when it is in plain view.
    std::string hiding(const eng::Rect& picture) const;
    float screenWidth() const { return _screen.size.width; }

private:
    eng::Rect _screen;
    std::vector<std::pair<std::string, eng::Rect>> _bars;  // widget name -> its rectangle on the screen
};

}  // namespace fz::data_check
