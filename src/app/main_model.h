// What the game carries from scene to scene for the whole process: the level being played, how start-up shows
// itself, and the hints a battle leaves for the level map it returns to.
#pragma once

#include <string>

namespace eng {
struct Size;
}

class MainModel {
public:
    // Screens narrower than this (width over height, in design space after the fit rule) count as pads.
    static constexpr float kPadAspectBelow = 16.0f / 9.0f - 0.1f;

    // Reads the build language and the director's visible design size, so both must be set first.
    MainModel();
    void start() {}

    static bool isPadScreen(const eng::Size& visibleDesignSize);

    /* START-UP */
    std::string _resType = "png";  // image extension of sprite-sheet textures
    bool _hasGameCounsel = true;   // the health notice is shown
    bool _hasUpdateScene = false;  // the update step is shown

    /* THE BATTLE TO PLAY */
    int _tollgateId = 1;
    bool _isRePlay = false;

    /* RETURN HINTS for the level map; 0 is none and the level map sets each back to 0 once it acted on it */
    int _gotoLv = 0;           // level whose chapter page to open
    int _gotoShengDanLv = 0;   // holiday level whose page to open
    int _lvAllStarAct = 0;     // chapter whose all-stars animation to play
    int _vitIsLackRetBuy = 0;  // 1: open the shop on its vitality page

    /* SCREEN */
    bool _isPad = false;
};

inline MainModel* g_mainModel = nullptr;
