// The level start panel: the level's name, its three star conditions, the badge of a luck or limit level and, from
// level 3 on, the four bonus cards to choose or buy for this battle. Its start button applies the cards, shows what
// the level costs in vitality and hands on to the introduction cards, or ends the briefing itself.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/scene/layer.h"
#include "morvix/value.h"
#include "morvix/widget.h"

class LevelIntroduceWdiget : public eng::Layer {
public:
    static constexpr const char* kCardsExport = "start_ui.ExportJson";
    static constexpr const char* kPlainExport = "start_ui_0.ExportJson";
    static constexpr int kSlots = 4;
    // The goods of the card slots 1 to 4: gold, speed, gold-shell and quadruple-pearl card.
    static constexpr std::array<int, kSlots> goodsId{11, 12, 4, 5};
    static constexpr int kDialogZ = 1000;

    LevelIntroduceWdiget();
    std::string_view getClassName() const override { return "LevelIntroduceWdiget"; }

    /* THE BRIEFING */
    // On the HUD already: fills the panel for the level and plays its opening.
    void start(int level);
    void initGood();
    void UIAct();
    // The level's vitality cost rising from the start button; the charge itself comes later in the battle.
    void useVitAct();

    /* STATE */
    int _lv = 0;
    bool _uiInAct = true;  // the cards and the start button refuse touches until the opening has ended
    bool _valid = true;    // false once the start button has been accepted
    bool _showCard = false;
    std::string _uiJsonName;
    morvix::Value _taskIds;
    morvix::Value _taskDatas;
    std::optional<morvix::widget> _rootwidget;

private:
    void fillTexts(const morvix::Value& row);
    void showBadge(int type);
    void touchSlot(int slot);
    void toggle(int slot);
    void buy(int slot);
    void bought(int slot);
    void startGame();
    eng::Node* slotPart(const char* prefix, int slot) const;

    morvix::Value _introduce;
    std::array<bool, kSlots> _inStock{};  // a touch toggles a card in stock and offers one that is not
};
