// What the battle core asks of the battle HUD: its frame, the pause and start handlers, the pause frame, the coin,
// item and undo displays, the award display, the revival offer and the result screen. It is a layer of the battle
// scene above the world, whose actions a battle pause does not freeze.
#pragma once

#include <functional>
#include <optional>

#include "engine/base/vec2.h"
#include "engine/scene/layer.h"
#include "morvix/value.h"

class GameUiLayer : public eng::Layer {
public:
    // The handlers as if their button were released: the HUD applies its own guards, then pauses or resumes.
    virtual void pauseCallback(bool noSound) = 0;
    virtual void startCallback(bool noSound) = 0;
    virtual void PauseUiAct(bool on) = 0;
    virtual void refreshItem() = 0;
    virtual void setCurMoney(int money) = 0;
    virtual void setCXbtnShow(bool show) = 0;
    // award {id, num, pos}; boxPos where it is shown first, above the hero when absent.
    virtual void addShowAward(const morvix::Value& award, std::optional<eng::Vec2> boxPos) = 0;
    virtual void gameEnd(bool isWin) = 0;
    virtual void showReborn(std::function<void()> okFunc, std::function<void()> closeFunc) = 0;
};

inline GameUiLayer* g_gameUiLayer = nullptr;
