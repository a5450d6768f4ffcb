// What the player record tells the rest of the game when it changes: the audio switches, the level-select top
// bar's counters, the one-button notice, rewarded videos and the analytics records. Every hook does nothing by
// default, so the record works before (and without) the screens and services that listen.
#pragma once

#include <functional>

class PlayerDataHooks {
public:
    virtual ~PlayerDataHooks() = default;

    /* AUDIO AND SCREENS */
    virtual void setSwitch(bool /*music*/, bool /*sound*/) {}
    // The top bar's pearl and vitality counters, when the top bar exists.
    virtual void updateZhenZhu() {}
    virtual void updateVit() {}
    // A one-button message box with the text of that id.
    virtual void showTips(int /*textId*/) {}

    /* SERVICES */
    // Plays a rewarded video of the scene type; `reward` runs on the game thread once a video was watched to the
    // end, and never when there is no video service.
    virtual void playAdVideo(int /*sceneType*/, std::function<void()> /*reward*/) {}
    virtual void buyGoods(int /*goodsId*/, int /*count*/, int /*price*/) {}
    virtual void useItem(int /*goodsId*/, int /*count*/) {}
    virtual void buyDress(int /*dressId*/, int /*price*/) {}
};
