#include "app/ui/tollgate_ui/title_panel.h"

#include "app/scenes/start_scene.h"
#include "app/ui/tollgate_ui/modal_kit.h"
#include "engine/ui/timeline_player.h"
#include "engine/ui/ui_loader.h"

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
    const std::string& timeline = open ? _names.openTimeline : _names.closeTimeline;
    const bool playing =
        _rootwidget && eng::ui::TimelinePlayer::play(**_rootwidget, eng::ui::loadExportDesc(_names.exportFile),
                                                     timeline, [this, open] { timelineEnded(open); }) != nullptr;
    // A layout without the timeline (its fault already printed) must not leave the panel stuck.
    if (!playing) timelineEnded(open);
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
    if (g_curPanelLayerUI == this) g_curPanelLayerUI = nullptr;
    if (_forget) _forget();
}
