// The one-button message box every screen uses to tell the player something: a text, a confirm button and a
// close button, each with an optional function, over a dimmed backdrop that takes every touch.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/ui/tollgate_ui/modal_kit.h"
#include "morvix/widget.h"

class TipsBox : public modal::ModalLayer {
public:
    static constexpr const char* kBoard = "tiaozhuan_1_ui.ExportJson";

    // Switches the battle map's touches off while a box is on the stage and back on after it (true on entering,
    // false on leaving); set by start-up, nothing while unset.
    static inline std::function<void(bool enter)> touchFix;

    /* CONSTRUCTION */
    // The box with its backdrop, attached at the prompt layer to the running scene; null when no scene runs.
    // The board shows once setData follows.
    static std::shared_ptr<TipsBox> create();
    TipsBox() = default;
    std::string_view getClassName() const override { return "TipsBox"; }

    // Shows `text` as given. Confirm runs `okFunc` (when given, else it closes like the close button), close runs
    // `closeFunc`; either then removes the box.
    void setData(const std::string& text, std::function<void()> okFunc = {}, std::function<void()> closeFunc = {});

    /* LIFECYCLE */
    void onEnter() override;
    void onExit() override;

    // Runs whenever the box leaves the stage: closed, confirmed, or taken away with its scene.
    std::function<void()> onLeave;

    /* STATE, read by tests and callers */
    std::string _tips;
    std::function<void()> _okFunc;
    std::function<void()> _closeCbk;
    std::optional<morvix::widget> _rootwidget;

private:
    void closeBox();
    void confirm();
};
