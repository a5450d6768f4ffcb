// The panels over the title screen (sign-in, settings, help, about) share one protocol: one panel at a time, a dim
// backdrop whose touch closes the panel at its release, an opening and a closing timeline during which the panel
// refuses to close, and the title's own buttons hidden while it is open.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/ui/tollgate_ui/modal_kit.h"
#include "engine/scene/layer.h"
#include "morvix/widget.h"

class TitlePanel;

// The title panel that exists (opening, open or closing), or null.
inline TitlePanel* g_curPanelLayerUI = nullptr;

class TitlePanel : public eng::Layer {
public:
    using Names = modal::PanelNames;

    // The panel of type T; an empty layer that shows nothing and takes no touch while another panel exists.
    template <class T>
    static std::shared_ptr<T> make() {
        auto panel = eng::Node::create<T>();
        panel->build();
        return panel;
    }
    bool isBuilt() const { return _built; }

    /* THE PROTOCOL */
    // Refused while a timeline plays or once closing has begun.
    void close();
    // Starts the opening (true) or closing timeline; refused while one plays.
    void uiAct(bool open);
    // The panel's own buttons, untouchable while a timeline plays.
    virtual void enableBtn() {}
    virtual void disenableBtn() {}

    void onExit() override;

    /* STATE */
    bool _valid = false;
    bool _uiInAct = false;
    std::optional<morvix::widget> _rootwidget;

protected:
    explicit TitlePanel(Names names) : _names(std::move(names)) {}
    // Points the panel's own global at it until it leaves the stage.
    template <class T>
    void recordIn(T*& global) {
        _record.point(global, static_cast<T*>(this));
    }
    // The panel's own content, built after its export; it also records the panel in its own global.
    virtual void initContent() = 0;

private:
    void build();
    void timelineEnded(bool open);

    Names _names;
    bool _built = false;
    modal::GlobalRecord _record;
};
