// What the battle core and the battle widgets ask of the battle HUD: its frame, the pause and start handlers, the
// pause frame, the coin, item and undo displays, the bar hit tests, the award display, the revival offer and the
// result screen. It is a layer of the battle scene above the world, whose actions a battle pause does not freeze.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/base/vec2.h"
#include "engine/scene/layer.h"
#include "morvix/value.h"

class GameHud : public eng::Layer {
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
    // Once, when the briefing panels before the battle have closed.
    virtual void showDescribe() {}

    // The bar slot (1 to 5) under a screen point: an item slot with stock, any tower slot.
    virtual std::optional<int> getTouchItemIdx(const eng::Vec2&) const { return std::nullopt; }
    virtual std::optional<int> getTouchTowerIdx(const eng::Vec2&) const { return std::nullopt; }
    // Frames a slot of the item bar (type 1) or the tower bar (type 2); without a type it hides the frame.
    virtual void showSelectBuild(std::optional<int> = std::nullopt, int = 0) {}
    // The stage counter, the effect of a cleared stage, and the stage's ready countdown (hidden without seconds).
    virtual void setUpShowStage() {}
    virtual void stageFinishEff() {}
    virtual void showReadyTime(std::optional<int>) {}

    // The enemy bar's share of the level's enemies still to come; the shells' display and where a shell flies to.
    virtual void setCurEnemyPercentage() {}
    virtual eng::Vec2 getShellPos() const { return {}; }
    virtual void updateShellNum() {}
    // The frame of ice round the screen that marks a paused battle; the screen bomb hides it during its show.
    virtual void showPauseCloud(bool) {}

    // A widget of the HUD's layout by name ("startBtn", "goldLabel", "tower_icon_1", "item_icon_1"), which the
    // tutorial points at; null when the layout has none.
    virtual eng::Node* seekWidget(std::string_view) const { return nullptr; }

    int _uiState = 1;             // 0 the paused look, 1 the running look
    bool _valid = true;           // false while a back or restart question is open and from the result on
    bool _gameIsCanStart = true;  // false while a facing must be chosen
};
