/*
 * Runs a map panel from claiming the slot to leaving the stage. Closing passes from returnFunc
 * through uiAct(false) and timelineEnded to removeFromParent, which leads to onExit. _valid lets
 * closing begin once, and _uiInAct keeps timelines from overlapping.
 */
#include "app/ui/tollgate_ui/map_panel.h"

#include "app/scenes/title_shell.h"
#include "app/ui/tollgate_ui/up_panel_host.h"

void MapPanel::build() {
    if (!claim()) return;
    modal::swallowTouches(*this, [this] { returnFunc(false); });
    modal::addBackdrop(*this);
    setReturnCbk();
    _rootwidget = modal::addCentredBoard(*this, _names.exportFile);
    // The content comes before uiAct, which at once calls disenableBtn on the panel's controls.
    if (_rootwidget) initContent();
    uiAct(true);
    UpPanelHost& host = UpPanelHost::get();
    host.showUnrelatedBtn(false);
    host.enableAllBtn();
    host.uiAct(true);
}

void MapPanel::playClick() {
    TitleShell::instance().playSound(kButtonSound);
}

void MapPanel::setReturnCbk() {
    // The bar keeps the handler after the panel has gone, until the map takes its button back.
    const std::weak_ptr<MapPanel> self = std::static_pointer_cast<MapPanel>(shared_from_this());
    UpPanelHost::get().setReturnCbk([self](eng::ui::Widget* sender) {
        // A null sender means the bar runs the handler itself, and the panel then closes without
        // the click.
        if (const std::shared_ptr<MapPanel> panel = self.lock()) panel->returnFunc(sender == nullptr);
    });
}

void MapPanel::returnFunc(bool isNoSound) {
    if (!_valid || _uiInAct) return;
    _valid = false;
    if (!isNoSound) playClick();
    UpPanelHost& host = UpPanelHost::get();
    host.setBarVisible(false);
    uiAct(false);
    host.setMapReturnCbk();
}

void MapPanel::uiAct(bool open) {
    if (_uiInAct) return;
    _uiInAct = true;
    disenableBtn();
    modal::playTimeline(_rootwidget, _names.exportFile, open ? _names.openTimeline : _names.closeTimeline,
                        [this, open] { timelineEnded(open); });
}

void MapPanel::timelineEnded(bool open) {
    if (open) {
        _uiInAct = false;
        enableBtn();
        return;
    }
    // _uiInAct stays true on this path, so no timeline can start again on a panel that is leaving.
    UpPanelHost& host = UpPanelHost::get();
    host.uiAct(true);
    host.setBarVisible(true);
    host.showUnrelatedBtn(true);
    const auto keepAlive = shared_from_this();
    removeFromParent();
}

void MapPanel::onExit() {
    if (!isBuilt()) {
        UpLayer::onExit();
        return;
    }
    // Forgotten before the finish callback can run, so the next panel does not find the global
    // still pointing here.
    _record.forget();
    UpPanelHost& host = UpPanelHost::get();
    if (_redPointsFirst) host.updateRD();
    // Clears the open-panel slot and runs the finish callback, which may open the next panel.
    UpLayer::onExit();
    if (!_redPointsFirst) host.updateRD();
}
