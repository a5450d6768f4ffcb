/*
 * Puts a message box on the stage and takes it off again, running the caller's function, if there
 * is one, on the way out. create attaches the layer and setData then fills it, so a caller needs
 * both calls in that order. Entering and leaving the stage drive touchFix and onLeave, whatever
 * removed the box.
 */
#include "app/ui/tollgate_ui/tips_box.h"

#include "app/game/config/lang_config.h"
#include "app/ui/tollgate_ui/modal_kit.h"
#include "app/ui/tollgate_ui/modal_parent.h"

namespace {
constexpr int kConfirmTextId = 1;
}

std::shared_ptr<TipsBox> TipsBox::create() {
    return attachTo<TipsBox>(modal::messageBoxParent());
}

void TipsBox::setData(const std::string& text, std::function<void()> okFunc, std::function<void()> closeFunc) {
    _tips = text;
    _okFunc = std::move(okFunc);
    _closeCbk = std::move(closeFunc);
    _rootwidget = modal::addCentredBoard(*this, kBoard);
    // Without its board (the layout's fault is printed) the box could never be closed: it closes at once.
    if (!_rootwidget) {
        closeBox();
        return;
    }
    modal::setText(*_rootwidget, "miaoshu", _tips);
    modal::setText(*_rootwidget, "label_queren", g_getStr(kConfirmTextId));
    modal::onTouchUp(*_rootwidget, "turnoff", [this] { closeBox(); });
    modal::onTouchUp(*_rootwidget, "btn_queren", [this] { confirm(); });
}

void TipsBox::closeBox() {
    const auto keepAlive = shared_from_this();
    if (_closeCbk) _closeCbk();
    removeFromParent();
}

// With okFunc set, closeFunc does not run; without it, confirm goes through closeBox, so closeFunc
// does.
void TipsBox::confirm() {
    if (!_okFunc) {
        closeBox();
        return;
    }
    // okFunc may itself take the box off the stage; the extra reference keeps it alive until
    // removeFromParent has run.
    const auto keepAlive = shared_from_this();
    _okFunc();
    removeFromParent();
}

void TipsBox::onEnter() {
    modal::ModalLayer::onEnter();
    if (touchFix) touchFix(true);
}

void TipsBox::onExit() {
    modal::ModalLayer::onExit();
    if (touchFix) touchFix(false);
    if (onLeave) onLeave();
}
