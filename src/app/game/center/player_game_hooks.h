// The player record's hooks as the running game answers them: analytics and rewarded videos through the service
// centre, notices through the message box, the counters through the level map's top bar. Each call finds its listener
// at the time of the call, so the hooks may be made before the listeners exist.
#pragma once

#include "app/game/center/player_data_hooks.h"

class PlayerGameHooks : public PlayerDataHooks {
public:
    void updateZhenZhu() override;
    void updateVit() override;
    void showTips(int textId) override;
    void playAdVideo(int sceneType, std::function<void()> reward) override;
    void buyGoods(int goodsId, int count, int price) override;
    void useItem(int goodsId, int count) override;
    void buyDress(int dressId, int price) override;
};
