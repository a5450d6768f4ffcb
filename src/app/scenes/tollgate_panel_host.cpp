/*
 * Passes each panel request on to the top bar or the chapter map through their global pointers. A
 * request whose target is null is dropped silently, so callers get no sign that nothing happened.
 */
#include "app/scenes/tollgate_panel_host.h"

#include "app/ui/tollgate_ui/tollgate_layer.h"
#include "app/ui/tollgate_ui/up_panel_layer.h"

// Each call finds the bar or the map again: a panel may outlive the screens it was opened over.

void TollgatePanelHost::setReturnCbk(ReturnHandler handler) {
    // The handler is moved only if the bar exists; otherwise it is discarded when the call ends.
    if (g_upPanelUI != nullptr) g_upPanelUI->setReturnCbk(std::move(handler));
}

void TollgatePanelHost::showUnrelatedBtn(bool show) {
    if (g_upPanelUI != nullptr) g_upPanelUI->showUnrelatedBtn(show);
}

void TollgatePanelHost::enableAllBtn() {
    if (g_upPanelUI != nullptr) g_upPanelUI->enableAllBtn();
}

void TollgatePanelHost::uiAct(bool open) {
    if (g_upPanelUI != nullptr) g_upPanelUI->uiAct(open);
}

void TollgatePanelHost::setBarVisible(bool visible) {
    if (g_upPanelUI != nullptr) g_upPanelUI->setVisible(visible);
}

void TollgatePanelHost::updateRD() {
    if (g_upPanelUI != nullptr) g_upPanelUI->updateRD();
}

void TollgatePanelHost::setMapReturnCbk() {
    // Goes to the map rather than the bar, and takes no handler.
    if (g_tollgatelUI != nullptr) g_tollgatelUI->setReturnCbk();
}

void TollgatePanelHost::updataUnlockBtnStatus() {
    if (g_tollgatelUI != nullptr) g_tollgatelUI->updataUnlockBtnStatus();
}
