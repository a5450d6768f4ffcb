// A panel over the level map that follows the panel protocol whole: it takes the open-panel slot (or stays an
// empty layer while another panel holds it), dims the map, closes at the release of a touch that none of its
// controls takes or by the top bar's back button, refuses to close while a timeline plays, and keeps the top
// bar's panel buttons hidden while it is open. The shop, the gold shells, the characters and the achievements.
#pragma once

#include <memory>
#include <optional>

#include "app/ui/tollgate_ui/modal_kit.h"
#include "app/ui/tollgate_ui/up_layer.h"
#include "morvix/widget.h"

class MapPanel : public UpLayer {
public:
    static constexpr int kZOrder = 1000;  // where the opener adds a panel on the level-select scene
    static constexpr const char* kButtonSound = "sound_outbtn";

    // The panel of type T; an empty layer that shows nothing and takes no touch while another panel is open.
    template <class T>
    static std::shared_ptr<T> make() {
        auto panel = eng::Node::create<T>();
        panel->build();
        return panel;
    }

    /* THE PROTOCOL */
    // Refused while a timeline plays or once closing has begun; the button sound plays unless isNoSound.
    void returnFunc(bool isNoSound) override;
    // Makes the top bar's back button close this panel: with the sound when pressed, silently when the bar runs
    // it itself (a panel replacing this one).
    void setReturnCbk();
    // Starts the opening (true) or closing timeline; refused while one plays.
    void uiAct(bool open);
    // The panel's own controls, untouchable while a timeline plays.
    virtual void enableBtn() {}
    virtual void disenableBtn() {}

    void onExit() override;

    /* STATE */
    std::optional<morvix::widget> _rootwidget;

protected:
    MapPanel(modal::PanelNames names, int panelIndex) : _names(std::move(names)), _panelIndex(panelIndex) {}
    int panelIndex() const override { return _panelIndex; }

    // Points the panel's own global at it until it leaves the stage.
    template <class T>
    void recordIn(T*& global) {
        _record.point(global, static_cast<T*>(this));
    }
    // The panel's own content, built after its export; it also records the panel in its own global.
    virtual void initContent() = 0;
    static void playClick();

    // The achievements refresh the top bar's red points before the next panel opens, the others after.
    bool _redPointsFirst = false;

private:
    void build();
    void timelineEnded(bool open);

    modal::PanelNames _names;
    int _panelIndex;
    modal::GlobalRecord _record;
};
