/*
 * Puts a turning picture on a modal layer above the running scene and tracks it in one global
 * pointer. The scene owns the layer; show sets the pointer and onExit clears it, so a later show
 * works however the layer left the scene.
 */
#include "app/ui/game_ui/juhua_layer.h"

#include "engine/action/actions.h"
#include "engine/core/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

namespace {

// Each repeated turn lasts one second, so a full circle takes four.
constexpr float kDegreesPerSecond = 90.0f;

}  // namespace

void JuhuaLayer::show() {
    eng::Scene* scene = eng::Director::getInstance().getRunningScene();
    if (g_juhuaLayerUI != nullptr || scene == nullptr) return;
    auto layer = eng::Node::create<JuhuaLayer>();
    if (auto spinner = morvix::pFactory::spriteCreate("juhua.png")) {
        spinner->setPosition(modal::screenCentre());
        spinner->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, kDegreesPerSecond)));
        layer->addChild(spinner, 1);
    }
    scene->addChild(layer, kZOrder);
    g_juhuaLayerUI = layer.get();
}

void JuhuaLayer::remove() {
    if (g_juhuaLayerUI != nullptr) g_juhuaLayerUI->removeFromParent();
}

void JuhuaLayer::onExit() {
    if (g_juhuaLayerUI == this) g_juhuaLayerUI = nullptr;
    modal::ModalLayer::onExit();
}
