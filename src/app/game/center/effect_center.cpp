/*
 * Makes visual effects from engine actions and nodes. The frame animation is only built and handed
 * back, while the shake and the mask are attached at once to the layers the game model holds, and
 * do nothing when that layer is null.
 */
#include "app/game/center/effect_center.h"

#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/ui/game_ui/game_hud.h"
#include "engine/core/director.h"
#include "morvix/frame_animation.h"
#include "native/mask_node.h"
#include "native/shake.h"

namespace {

// The spotlight's radii are given for a screen 640 pixels high.
constexpr float kRadiusScreenHeight = 640.0f;
constexpr float kMaskAlpha = 0.75f;
constexpr float kMaskFadeTime = 0.3f;
constexpr float kMaskSoftEdge = 0.5f;
constexpr float kMaskEdgeBrightness = 3.0f;

}  // namespace

std::shared_ptr<eng::Action> EffectCenter::getEffect(const std::string& pattern, int count, bool loop,
                                                     std::function<void()> callBack, float frameTime) const {
    return morvix::createFramesAni(pattern, count, loop, 1.0f, frameTime, false, std::move(callBack));
}

void EffectCenter::sceneShake(float duration, float amplitude) {
    GameLayer* world = g_gameModel->_gameLayer;
    if (world == nullptr || world->getActionByTag(kShakeTag) != nullptr) {
        return;
    }
    const auto shake = qn::Shake::create(duration, amplitude);
    // The tag is what the test above finds on the next call, so without it shakes would pile up on
    // the layer.
    shake->setTag(kShakeTag);
    world->runAction(shake);
}

std::shared_ptr<qn::MaskNode> EffectCenter::createMask(const eng::Vec2& pos, float radius,
                                                       std::optional<int> zorder) const {
    GameHud* hud = g_gameModel->_gameUILayer;
    if (hud == nullptr) {
        return nullptr;
    }
    const auto mask = qn::MaskNode::create();
    mask->setMaskCenter(pos);
    const float screenPixelsHigh = eng::Director::getInstance().getFrameSize().height;
    // The radius is scaled to the frame's real height: 100 on a frame 1280 pixels high becomes 100
    // * 1280 / 640 = 200.
    mask->setMaskParams(1.0f, radius * screenPixelsHigh / kRadiusScreenHeight, kMaskSoftEdge, kMaskEdgeBrightness);
    mask->setMaskColor({0.0f, 0.0f, 0.0f, kMaskAlpha});
    mask->setFadeAnimation(0.0f, kMaskAlpha, kMaskFadeTime);
    // The HUD holds the mask from here on; the returned pointer lets the caller reach it.
    hud->addChild(mask, zorder.value_or(kMaskZorder));
    return mask;
}
