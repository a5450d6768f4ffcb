/*
 * Registers the new layer with g_gameModel, which must already exist.
 */
#include "app/game/bg_layer.h"

#include "app/game/game_model.h"

BgLayer::BgLayer() {
    g_gameModel->_BgLayer = this;
}
