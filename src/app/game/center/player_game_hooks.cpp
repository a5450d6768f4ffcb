/*
 * Forwards the player record's hooks to global listeners that are looked up again on every call:
 * the two counters go to g_upPanelUI, the videos and the goods and dress records to g_sdkCenter. A
 * null listener turns the call into nothing.
 */
#include "app/game/center/player_game_hooks.h"

#include "app/game/center/sdk_center.h"
#include "app/game/config/lang_config.h"
#include "app/ui/tollgate_ui/tips_box.h"
#include "app/ui/tollgate_ui/up_panel_layer.h"

void PlayerGameHooks::updateZhenZhu() {
    if (g_upPanelUI != nullptr) g_upPanelUI->updateZhenZhu();
}

void PlayerGameHooks::updateVit() {
    if (g_upPanelUI != nullptr) g_upPanelUI->updateVit();
}

void PlayerGameHooks::showTips(int textId) {
    if (const auto box = TipsBox::create()) {
        box->setData(g_getStr(textId));
    }
}

void PlayerGameHooks::playAdVideo(int sceneType, std::function<void()> reward) {
    // Without a service centre the reward is dropped unrun, so a caller must not rely on it to
    // finish its own work.
    if (g_sdkCenter != nullptr) {
        g_sdkCenter->playAdVideo(std::move(reward), sceneType);
    }
}

void PlayerGameHooks::buyGoods(int goodsId, int count, int price) {
    if (g_sdkCenter != nullptr) {
        g_sdkCenter->buyGoods(goodsId, count, price);
    }
}

void PlayerGameHooks::useItem(int goodsId, int count) {
    if (g_sdkCenter != nullptr) {
        g_sdkCenter->useItem(goodsId, count);
    }
}

void PlayerGameHooks::buyDress(int dressId, int price) {
    if (g_sdkCenter != nullptr) {
        g_sdkCenter->buyDress(dressId, price);
    }
}
