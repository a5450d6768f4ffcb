/*
 * Registers the level-select scene with the panels and prompt hooks it needs, and builds the scene
 * itself. Registration fills static tables and hooks that outlast any one scene, so the hooks look
 * up the bar or map when they run. The scene owns the panel host and publishes it through
 * g_upPanelHost, which has to be withdrawn before the host is destroyed.
 */
#include "app/scenes/tollgate_scene.h"

#include "app/game/other/enum.h"
#include "app/global_var.h"
#include "app/my_app.h"
#include "app/scenes/title_shell.h"
#include "app/scenes/tollgate_panel_host.h"
#include "app/ui/tollgate_ui/achieve_layer.h"
#include "app/ui/tollgate_ui/map_panel.h"
#include "app/ui/tollgate_ui/player_layer.h"
#include "app/ui/tollgate_ui/shell_layer.h"
#include "app/ui/tollgate_ui/shop_layer.h"
#include "app/ui/tollgate_ui/tips_panel.h"
#include "app/ui/tollgate_ui/tollgate_layer.h"
#include "app/ui/tollgate_ui/tujian_layer.h"
#include "app/ui/tollgate_ui/up_panel_layer.h"

namespace {

// Stores the maker under the panel's own index, the same key that gotoUiLayer is given, so two
// panels must not share one.
template <class Panel>
void registerMapPanel() {
    UpPanelLayer::panelMakers[Panel::kPanelIndex] = [] { return MapPanel::make<Panel>(); };
}

// The shortage prompts that no screen raises today send the player on: short of level or of a dress to the
// characters panel, short of an item to the shop's items tab.
void openPanelForPrompt(int tipsType) {
    if (g_upPanelUI == nullptr) return;
    switch (static_cast<TipsType>(tipsType)) {
        case TipsType::lvLack:
        case TipsType::dressLack:
            g_upPanelUI->gotoUiLayer(PlayerLayer::kPanelIndex);
            break;
        case TipsType::daojuLack:
            g_upPanelUI->gotoUiLayer(ShopLayer::kPanelIndex, ShopLayer::kItemsTab);
            break;
        default:
            break;
    }
}

}  // namespace

void registerTollgateScene() {
    MyApp::registerScene(TollgateScene::kName,
                         [](const std::vector<std::string>&) { return eng::Node::create<TollgateScene>(); });
    // Built with Node::create rather than MapPanel::make, so it cannot go through
    // registerMapPanel.
    UpPanelLayer::panelMakers[TujianLayer::kPanelIndex] = [] { return eng::Node::create<TujianLayer>(); };
    registerMapPanel<AchieveLayer>();
    registerMapPanel<ShopLayer>();
    registerMapPanel<PlayerLayer>();
    registerMapPanel<ShellLayer>();
    TipPanel::openPanelFor = openPanelForPrompt;
    TipPanel::unlockChapterOnMap = [](int chapter) {
        if (g_tollgatelUI != nullptr) g_tollgatelUI->unlock(chapter, true);
    };
}

TollgateScene::TollgateScene() : eng::Scene(kName), _panelHost(std::make_unique<TollgatePanelHost>()) {
    g_tollgatelScene = this;
    // Set before the map and bar are created, so code run while they are built already finds the
    // host.
    g_upPanelHost = _panelHost.get();
    auto map = eng::Node::create<TollgateLayer>();
    g_tollgatelUI = map.get();
    addChild(map, g_tollgatelUIZorder);
    auto bar = eng::Node::create<UpPanelLayer>();
    g_upPanelUI = bar.get();
    addChild(bar, g_upPanelUIZorder);
    // Callbacks are connected only once both the map and the bar exist and their globals are set.
    map->setReturnCbk();
    bar->setCbk();
    TitleShell::instance().listenOnKey(*this);
}

void TollgateScene::onEnter() {
    eng::Scene::onEnter();
    if (!TitleShell::instance().isPlayingBGM()) TitleShell::instance().playBGM(kMusic);
}

void TollgateScene::onExit() {
    eng::Scene::onExit();
    // The comparison protects a successor: if another scene has already put itself in the global,
    // it stays.
    if (g_tollgatelScene == this) g_tollgatelScene = nullptr;
    if (g_upPanelHost == _panelHost.get()) g_upPanelHost = nullptr;
}

TollgateScene::~TollgateScene() {
    // Covers a scene destroyed without onExit; the global would otherwise point to a host that
    // dies with this object.
    if (g_upPanelHost == _panelHost.get()) g_upPanelHost = nullptr;
}
