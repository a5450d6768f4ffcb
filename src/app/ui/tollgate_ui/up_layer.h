// A panel over the level map (the level page, the shop, the characters panel, ...): at most one exists at a time,
// it owns the top bar's back button while open, and a panel waiting to replace it opens once it has left.
#pragma once

#include <functional>

#include "engine/scene/layer.h"

class UpLayer;

// The one open panel over the level map, from its construction until it leaves the stage.
inline UpLayer* g_curUpLayerUI = nullptr;

class UpLayer : public eng::Layer {
public:
    // Closes the panel; the sound plays unless isNoSound.
    virtual void returnFunc(bool isNoSound) = 0;
    // Opens one of the panel's tabs; panels without tabs ignore it.
    virtual void openTab(int /*tab*/) {}
    // The panel's index on the top bar (1 to 5; 6 for the level page).
    virtual int panelIndex() const = 0;
    // Runs once the panel has left the stage, replacing an earlier one.
    void setFinishCbk(std::function<void()> finish) { _finishCbk = std::move(finish); }
    // False for a panel made while another was open: it stays an empty layer.
    bool isBuilt() const { return _built; }

    void onExit() override;

    /* STATE */
    bool _valid = false;
    bool _uiInAct = false;

protected:
    // Takes the open-panel slot; false (nothing taken) while another panel holds it.
    bool claim();

private:
    std::function<void()> _finishCbk;
    bool _built = false;
};
