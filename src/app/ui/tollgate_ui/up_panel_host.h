// What a panel over the level map asks of the screens around it: the top bar (its back button, its panel
// buttons, its drop-in, its red points) and the chapter map (the back button handed back, the unlock marks).
// The level-select scene installs the real one; while none is installed every call does nothing, so a panel
// also works on a bare stage.
#pragma once

#include <functional>

namespace eng::ui {
class Widget;
}

class UpPanelHost {
public:
    // Runs on the back button's touch-up; the sender is null when the bar runs it itself.
    using ReturnHandler = std::function<void(eng::ui::Widget* sender)>;

    virtual ~UpPanelHost() = default;

    // The installed host, or one that does nothing.
    static UpPanelHost& get();

    /* THE TOP BAR */
    virtual void setReturnCbk(ReturnHandler /*handler*/) {}
    virtual void showUnrelatedBtn(bool /*show*/) {}
    virtual void enableAllBtn() {}
    // The bar's drop-in.
    virtual void uiAct(bool /*open*/) {}
    virtual void setBarVisible(bool /*visible*/) {}
    virtual void updateRD() {}

    /* THE CHAPTER MAP */
    // Gives the back button back to the map, which takes taps again.
    virtual void setMapReturnCbk() {}
    // Redoes the map's marks of the chapters that can be unlocked (after pearls were spent).
    virtual void updataUnlockBtnStatus() {}
};

// The host of the level-select scene while it runs; it must outlive its installation.
inline UpPanelHost* g_upPanelHost = nullptr;
