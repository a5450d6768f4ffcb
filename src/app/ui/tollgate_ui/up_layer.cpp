/*
 * Fills and frees the single open-panel slot; onExit empties it before the finish callback runs,
 * so that callback can claim it.
 */
#include "app/ui/tollgate_ui/up_layer.h"

bool UpLayer::claim() {
    if (g_curUpLayerUI != nullptr) return false;
    g_curUpLayerUI = this;
    _built = true;
    _valid = true;
    _uiInAct = false;
    return true;
}

void UpLayer::onExit() {
    eng::Layer::onExit();
    if (g_curUpLayerUI != this) return;
    g_curUpLayerUI = nullptr;
    if (const std::function<void()> finish = std::move(_finishCbk)) finish();
}
