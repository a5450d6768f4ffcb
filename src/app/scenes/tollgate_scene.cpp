#include "app/scenes/tollgate_scene.h"

#include "app/global_var.h"
#include "app/my_app.h"
#include "app/scenes/title_shell.h"
#include "app/ui/tollgate_ui/tips_panel.h"
#include "app/ui/tollgate_ui/tollgate_layer.h"
#include "app/ui/tollgate_ui/tujian_layer.h"
#include "app/ui/tollgate_ui/up_panel_layer.h"

void registerTollgateScene() {
    MyApp::registerScene(TollgateScene::kName,
                         [](const std::vector<std::string>&) { return eng::Node::create<TollgateScene>(); });
    UpPanelLayer::panelMakers[TujianLayer::kPanelIndex] = [] { return eng::Node::create<TujianLayer>(); };
    TipPanel::unlockChapterOnMap = [](int chapter) {
        if (g_tollgatelUI != nullptr) g_tollgatelUI->unlock(chapter, true);
    };
}

TollgateScene::TollgateScene() : eng::Scene(kName) {
    g_tollgatelScene = this;
    auto map = eng::Node::create<TollgateLayer>();
    g_tollgatelUI = map.get();
    addChild(map, g_tollgatelUIZorder);
    auto bar = eng::Node::create<UpPanelLayer>();
    g_upPanelUI = bar.get();
    addChild(bar, g_upPanelUIZorder);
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
    if (g_tollgatelScene == this) g_tollgatelScene = nullptr;
}
