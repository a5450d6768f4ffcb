#include "app/game/center/effect_center.h"

#include "app/game/game_layer.h"
#include "app/game/game_model.h"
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
