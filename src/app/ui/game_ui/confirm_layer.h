// The battle's question and notice box: restart, return to the level map, vitality lacking or pearls lacking. It
// takes every touch while open, answers through whichever button is pressed first, and then removes itself.
#pragma once

#include <functional>
#include <optional>

#include "app/ui/tollgate_ui/modal_kit.h"
#include "morvix/widget.h"

class ConfirmLayer : public modal::ModalLayer {
public:
    static constexpr int kRestart = 1;
    static constexpr int kReturn = 2;
    static constexpr int kVitLacking = 3;
    static constexpr int kPearlsLacking = 4;

    ConfirmLayer() = default;
    std::string_view getClassName() const override { return "ConfirmLayer"; }

    // Loads the board of the type and wires its buttons; the pearls notice runs nofunc from both buttons.
    void setType(int tp, std::function<void()> okfunc = {}, std::function<void()> nofunc = {});

    void onEnter() override;
    void onExit() override;

    bool _valid = true;
    std::optional<morvix::widget> _rootwidget;

private:
    void answer(const std::function<void()>& callback);
};
