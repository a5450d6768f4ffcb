/*
 * Fills the panel's texts from fixed facts and the shipped menu settings, and passes a press on
 * the watch button to the channel. initContent needs the loaded layout, as it uses _rootwidget
 * unchecked. enableBtn and disenableBtn switch that button's touch, while moreGames also checks
 * _valid itself.
 */
#include "app/ui/tollgate_ui/about_layer.h"

#include "app/game/center/sdk_center.h"
#include "app/scenes/title_shell.h"
#include "app/ui/tollgate_ui/menu_settings.h"
#include "app/ui/tollgate_ui/modal_kit.h"
#include "app/ui/tollgate_ui/watch_button.h"

AboutLayer::AboutLayer() : TitlePanel({"about_ui.ExportJson", "bangzhu_open", "bangzhu_close"}) {}

std::string AboutLayer::factsText() {
    return " 游戏名称：Quibbet\n 应用类型：单机游戏\n 公司名称：Norvane\n 客服电话：" +
           MenuSettings::shipped().servicePhone + "\n 版本号：1.0 ";
}

void AboutLayer::initContent() {
    recordIn(g_aboutLayerUI);
    modal::setText(*_rootwidget, "ms_label", factsText());
    modal::setText(*_rootwidget, "mz_label", modal::padded(MenuSettings::shipped().disclaimer));
    modal::onTouchUp(*_rootwidget, watch_button::kName, [this] { moreGames(); });
}

void AboutLayer::moreGames() {
    if (!_valid) return;
    TitleShell::instance().playSound("sound_outbtn");
    if (g_sdkCenter) g_sdkCenter->channelViewMoreGames();
}

void AboutLayer::enableBtn() {
    watch_button::setTouchable(_rootwidget, true);
}

void AboutLayer::disenableBtn() {
    watch_button::setTouchable(_rootwidget, false);
}
