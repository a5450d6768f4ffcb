/*
 * Picks a board and a message by type, and gives both buttons handlers that end in the same answer
 * step. That step lets one press through, runs its callback and then takes the box off the screen.
 */
#include "app/ui/game_ui/confirm_layer.h"

#include "app/global_var.h"
#include "app/ui/game_ui/ui_sound.h"

namespace {

struct Board {
    const char* file;
    const char* confirmButton;
    const char* confirmLabel;
    int confirmText;
};

Board boardOf(int tp) {
    switch (tp) {
        case ConfirmLayer::kVitLacking:
            return {"tiaozhuan_2_ui.ExportJson", "btn_goumai", "label_goumai", 60};
        case ConfirmLayer::kPearlsLacking:
            return {"tiaozhuan_1_ui.ExportJson", "btn_queren", "label_queren", 1};
        // Restart and return share this board, as does any type not listed.
        default:
            return {"tiaozhuan_4.ExportJson", "btn_queren", "label_queren", 1};
    }
}

std::string messageOf(int tp) {
    switch (tp) {
        case ConfirmLayer::kRestart:
            return g_getStr(5);
        case ConfirmLayer::kReturn:
            return g_getStr(6);
        case ConfirmLayer::kVitLacking:
            return g_getStr(7);
        default:
            return g_langConfig != nullptr ? std::string(g_langConfig->TipsContentConfig[1].asString()) : std::string();
    }
}

}  // namespace

void ConfirmLayer::setType(int tp, std::function<void()> okfunc, std::function<void()> nofunc) {
    const Board board = boardOf(tp);
    _rootwidget = modal::addCentredBoard(*this, board.file);
    // Without a board no button is wired, so neither callback will run.
    if (!_rootwidget) return;
    modal::setText(*_rootwidget, "miaoshu", messageOf(tp));
    if (tp == kRestart || tp == kReturn) modal::setText(*_rootwidget, "miaoshu_tips", g_getStr(8));
    modal::setText(*_rootwidget, board.confirmLabel, g_getStr(board.confirmText));
    const std::function<void()>& onConfirm = tp == kPearlsLacking ? nofunc : okfunc;
    // The handlers capture the callbacks by value, since the parameters are gone by the time a
    // button is pressed.
    modal::onTouchUp(*_rootwidget, board.confirmButton, [this, onConfirm] { answer(onConfirm); });
    modal::onTouchUp(*_rootwidget, "turnoff", [this, nofunc] { answer(nofunc); });
}

void ConfirmLayer::answer(const std::function<void()>& callback) {
    // Both buttons share this flag, so a second press, even one made while the callback runs, does
    // nothing.
    if (!_valid) return;
    _valid = false;
    playUiSound("sound_btn");
    // The box stays alive through its own removal, which may come from inside the callback.
    const std::shared_ptr<eng::Node> keep = shared_from_this();
    if (callback) callback();
    removeFromParent();
}

void ConfirmLayer::onEnter() {
    modal::ModalLayer::onEnter();
    GameUiTouchFix(true);
}

void ConfirmLayer::onExit() {
    // Undone in the reverse order of onEnter; the true and false calls must stay paired.
    GameUiTouchFix(false);
    modal::ModalLayer::onExit();
}
