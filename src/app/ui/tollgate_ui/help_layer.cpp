#include "app/ui/tollgate_ui/help_layer.h"

#include "app/game/config/lang_config.h"
#include "app/scenes/title_shell.h"
#include "app/ui/tollgate_ui/modal_kit.h"
#include "app/ui/tollgate_ui/watch_button.h"

namespace {
constexpr int kCreditsTextId = 68;
}

HelpLayer::HelpLayer() : TitlePanel({"bangzhu_ui.ExportJson", "bangzhu_open", "bangzhu_close"}) {}

void HelpLayer::initContent() {
    recordIn(g_helpLayerUI);
    modal::setText(*_rootwidget, "miaoshu_label", modal::padded(g_getStr(kCreditsTextId)));
    modal::onTouchUp(*_rootwidget, watch_button::kName, [this] { watchOpening(); });
}

void HelpLayer::watchOpening() {
    if (!_valid) return;
    // The panel stays until the scene change takes it away.
    _valid = false;
    TitleShell::instance().playSound("sound_outbtn");
    TitleShell::instance().enterScene("opening_scene");
}

void HelpLayer::enableBtn() {
    watch_button::setTouchable(_rootwidget, true);
}

void HelpLayer::disenableBtn() {
    watch_button::setTouchable(_rootwidget, false);
}
