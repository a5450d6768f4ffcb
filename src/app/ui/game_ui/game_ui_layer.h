// The battle HUD: coins, gold shells, clock and stage counter, the item and tower bars, the pause, start, back,
// restart and undo buttons, the ice frame of a standing battle and the level's vitality charge. It owns the visible
// side of pausing; the panels and dialogs of the battle are its children.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/ui/game_ui/award_queue.h"
#include "app/ui/game_ui/game_hud.h"
#include "morvix/widget.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class GameUiLayer : public GameHud {
public:
    static constexpr const char* kExportFile = "game_ui.ExportJson";
    static constexpr int kSlots = 5;
    // The draw layers of the HUD's children (higher draws above).
    static constexpr int kTowerTargetZ = -20;
    static constexpr int kGhostZ = -10;
    static constexpr int kIceZ = -2;
    static constexpr int kSelectFrameZ = 2;
    static constexpr int kTrapTargetZ = 10;
    static constexpr int kFinishZ = 999;
    static constexpr int kDialogZ = 1000;

    // The battle model must hold the level: its type, tower list and item bag.
    GameUiLayer();
    std::string_view getClassName() const override { return "GameUiLayer"; }

    /* WHAT THE BATTLE ASKS */
    void update(float dt) override;
    void pauseCallback(bool noSound) override;
    void startCallback(bool noSound) override;
    void PauseUiAct(bool on) override;
    void refreshItem() override;
    void setCurMoney(int money) override;
    void setCXbtnShow(bool show) override;
    void addShowAward(const morvix::Value& award, std::optional<eng::Vec2> boxPos) override;
    void gameEnd(bool isWin) override;
    void showReborn(std::function<void()> okFunc, std::function<void()> closeFunc) override;
    std::optional<int> getTouchItemIdx(const eng::Vec2& pos) const override;
    std::optional<int> getTouchTowerIdx(const eng::Vec2& pos) const override;
    void showSelectBuild(std::optional<int> type = std::nullopt, int idx = 0) override;
    eng::Node* seekWidget(std::string_view name) const override;

    /* DISPLAYS */
    void showPauseCloud(bool on) override;
    void menuAct(bool on);
    void setUpShowStage() override;
    void showReadyTime(std::optional<int> seconds) override;
    void setRunTime(int seconds);
    void setStage(int stage);
    void setCurHp(int) {}
    void onExit() override;

    /* OFFERS */
    void bombCallback();
    void showBombCount();

    /* BONUS CARDS AND GOLD SHELLS */
    // Once, when the briefing panels close: schedules the chosen cards' start effects.
    void showDescribe() override;
    void runBuffAct();
    void updateShellNum() override;
    // Where a picked-up gold shell flies to, in world space.
    eng::Vec2 getShellPos() const override;

    /* THE BACK AND RESTART BUTTONS: each asks first */
    void backFlow();
    void restartFlow();

    // "m:s" without leading zeros.
    static std::string clockText(int seconds);

    /* STATE */
    bool _uiInAct = false;
    bool _uiIsInPause = false;
    bool _hasSubVit = false;
    bool _hasBack = false;
    std::shared_ptr<eng::Node> _finishUI;
    std::optional<morvix::widget> _rootwidget;
    std::shared_ptr<eng::Label> _readyTimeLabel;
    eng::Size _itemSz;
    eng::Size _frameSz;

private:
    struct IceSprite {
        std::shared_ptr<eng::Sprite> sprite;
        eng::Vec2 parked;
        eng::Vec2 shown;
        float travel = 1.0f;
    };

    void buildIceFrame();
    void buildTowerBar();
    void wireButtons();
    void openConfirm(int type, std::function<void()> ok, std::function<void()> no);
    // The pearls-lacking notice, a moment after the question has gone.
    void noticePearlsLacking(std::function<void()> closed);
    static void leaveToLevelMap();
    void chargeVitality();
    bool allowUiOpt() const;
    eng::Node* slotNode(const char* prefix, int slot) const;
    std::optional<int> slotUnder(const char* prefix, const eng::Vec2& pos, bool needStock) const;
    eng::Node* awardTarget(const morvix::Value& award) const;

    std::array<IceSprite, 3> _ice;
    std::shared_ptr<eng::Sprite> _showSelectBuild;
    eng::Node* _cxBtn = nullptr;
    int _lastShown = 0;
    AwardQueue _awards{*this, [this](const morvix::Value& award) { return awardTarget(award); }};
};
