// The introduction cards: after the level start panel, one card for each new tower, trap or item the level brings,
// with its picture, name and description, confirmed one by one; the last confirmation ends the briefing.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/layer.h"
#include "morvix/value.h"
#include "morvix/widget.h"

class IntroduceWdiget : public eng::Layer {
public:
    static constexpr const char* kExportFile = "introduce_trap_ui.ExportJson";
    static constexpr float kButtonFadeIn = 0.2f;

    IntroduceWdiget();
    std::string_view getClassName() const override { return "IntroduceWdiget"; }

    // On the HUD already: idList, the level's introduction ids in the order shown, at least one.
    void start(const morvix::Value& idList);
    void introduceUi();
    void UIAct();
    void setBtn();
    void okCallback();
    void introduceFinish();

    bool _uiInAct = false;  // true while a card's opening plays
    morvix::Value _idList;
    std::size_t _curIndex = 1;         // the card on screen, from 1
    std::shared_ptr<eng::Node> _node;  // holds the card's backdrop and board
    std::optional<morvix::widget> _rootwidget;
};
