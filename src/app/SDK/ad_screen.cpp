/*
 * Passes spinner calls to JuhuaLayer and opens a TipsBox per message.
 */
#include "app/SDK/ad_screen.h"

#include "app/ui/game_ui/juhua_layer.h"
#include "app/ui/tollgate_ui/tips_box.h"

void GameAdScreen::showBusySpinner() {
    JuhuaLayer::show();
}

void GameAdScreen::removeBusySpinner() {
    JuhuaLayer::remove();
}

void GameAdScreen::showTips(const std::string& text, std::function<void()> okFunc) {
    // If create gives no box, okFunc is never run.
    if (const auto box = TipsBox::create()) box->setData(text, std::move(okFunc));
}
