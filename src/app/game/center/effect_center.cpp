#include "app/game/center/effect_center.h"

#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/ui/game_ui/game_hud.h"
#include "engine/core/director.h"
#include "native/mask_node.h"
#include "native/shake.h"

void EffectCenter::sceneShake(float duration, float amplitude) {
    GameLayer* world = g_gameModel->_gameLayer;
    if (world == nullptr || world->getActionByTag(kShakeTag) != nullptr) {
        return;
    }
    const auto shake = qn::Shake::create(duration, amplitude);
    shake->setTag(kShakeTag);
    world->runAction(shake);
}

std::shared_ptr<qn::MaskNode> EffectCenter::createMask(const eng::Vec2& pos, float radius, int zOrder) {
    GameHud* hud = g_gameModel->_gameUILayer;
    if (hud == nullptr) return nullptr;
    auto mask = qn::MaskNode::create();
    mask->setMaskCenter(pos);
    const float screenPixels = eng::Director::getInstance().getFrameSize().height;
    mask->setMaskParams(1.0f, radius * screenPixels / 640.0f, 0.5f, 3.0f);
    mask->setMaskColor({0.0f, 0.0f, 0.0f, 0.75f});
    mask->setFadeAnimation(0.0f, 0.75f, 0.3f);
    hud->addChild(mask, zOrder);
    return mask;
}
