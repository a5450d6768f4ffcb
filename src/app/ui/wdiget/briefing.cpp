/*
 * Puts briefing panels on the battle HUD, takes them off again and starts what follows the
 * briefing. Panels are not recorded anywhere: closeAll finds them by their z order, so a panel has
 * to be added through addToHud to be closed with the rest.
 */
#include "app/ui/wdiget/briefing.h"

#include <vector>

#include "app/game/center/novice_guide_center.h"
#include "app/game/game_model.h"
#include "app/ui/game_ui/game_hud.h"
#include "app/ui/tollgate_ui/modal_kit.h"

namespace briefing {

bool addToHud(const std::shared_ptr<eng::Node>& panel) {
    GameHud* hud = g_gameModel != nullptr ? g_gameModel->_gameUILayer : nullptr;
    if (hud == nullptr) return false;
    hud->addChild(panel, kPanelZ);
    return true;
}

std::shared_ptr<eng::Node> leave(eng::Node& panel) {
    // Taken before the removal, which may drop the last other reference.
    std::shared_ptr<eng::Node> keep = panel.shared_from_this();
    panel.removeFromParent();
    return keep;
}

std::optional<morvix::widget> addBoard(eng::Node& panel, const std::string& exportFile) {
    modal::addBackdrop(panel, modal::kBackdropOpacity, kBackdropZ);
    return modal::addCentredBoard(panel, exportFile);
}

void end() {
    if (g_gameModel != nullptr && g_gameModel->_gameUILayer != nullptr) g_gameModel->_gameUILayer->showDescribe();
    if (g_noviceGuideCenter != nullptr) g_noviceGuideCenter->exec();
}

void closeAll() {
    GameHud* hud = g_gameModel != nullptr ? g_gameModel->_gameUILayer : nullptr;
    if (hud == nullptr) return;
    // Collected first, because removing a panel changes the child list being walked.
    std::vector<std::shared_ptr<eng::Node>> panels;
    for (const auto& child : hud->getChildren())
        if (child->getLocalZOrder() == kPanelZ) panels.push_back(child);
    for (const auto& panel : panels) panel->removeFromParent();
}

}  // namespace briefing
