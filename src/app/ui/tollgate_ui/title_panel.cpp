/*
 * Runs a title panel from build to removal. build claims the single global slot, adds the backdrop
 * and board and starts the opening timeline; close starts the closing one, and timelineEnded
 * either enables the buttons or takes the panel off the stage. _uiInAct turns away close and uiAct
 * while a timeline runs.
 */
#include "app/ui/tollgate_ui/title_panel.h"

#include "app/scenes/start_scene.h"
#include "app/ui/tollgate_ui/modal_kit.h"

void TitlePanel::build() {
    if (g_curPanelLayerUI != nullptr) return;
    _built = true;
    g_curPanelLayerUI = this;
    _valid = true;
    _uiInAct = false;
    modal::swallowTouches(*this, [this] { close(); });
    modal::addBackdrop(*this);
    _rootwidget = modal::addCentredBoard(*this, _names.exportFile);
    if (_rootwidget) initContent();
    uiAct(true);
}

void TitlePanel::close() {
    if (!_valid || _uiInAct) return;
    _valid = false;
    uiAct(false);
}

void TitlePanel::uiAct(bool open) {
    if (_uiInAct) return;
    _uiInAct = true;
    disenableBtn();
    if (g_startScene != nullptr) g_startScene->uiAct(open);
    modal::playTimeline(_rootwidget, _names.exportFile, open ? _names.openTimeline : _names.closeTimeline,
                        [this, open] { timelineEnded(open); });
}

void TitlePanel::timelineEnded(bool open) {
    if (open) {
        _uiInAct = false;
        enableBtn();
        return;
    }
    const auto keepAlive = shared_from_this();
    removeFromParent();
}

void TitlePanel::onExit() {
    eng::Layer::onExit();
    // A layer that build left empty also passes here and must not clear another panel's record.
    if (g_curPanelLayerUI == this) g_curPanelLayerUI = nullptr;
    _record.forget();
}
