/*
 * Shows where the hero is headed and which cells can still take a tower. The marker is a child of
 * the world layer, where its draw order follows its y, while the tip hangs under this layer. For
 * the tip, the free cells are read from the battle model once and handed to a mask shader as
 * centre coordinates. A flag keeps tips from piling up, and hideBuildTowerTip has to clear it
 * before fresh places can be shown.
 */
#include "app/game/fg_layer.h"

#include <vector>

#include "app/game/center/zorder_center.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "engine/core/director.h"
#include "engine/scene/sprite.h"
#include "morvix/frame_animation.h"
#include "morvix/package_factory.h"
#include "native/shader_sprite.h"

namespace {

constexpr int kOverlayZ = 10;
constexpr std::uint8_t kMarkerOpacity = 180;
constexpr int kMarkerFrames = 6;
constexpr float kMarkerFrameTime = 0.1f;
constexpr int kTowerPlace = 2;
constexpr int kSpecialTowerPlace = 4;
// The clear rectangle around a free place is this much larger than a cell.
constexpr float kPlaceMargin = 10.0f;
constexpr float kTipAlpha = 0.4f;

}  // namespace

FgLayer::FgLayer() {
    GameModel& model = *g_gameModel;
    model._FgLayer = this;
    setScale(model._layerScale);
    _playerDestSp = morvix::pFactory::spriteCreate("tips_1.png");
    _playerDestSp->setVisible(false);
    _playerDestSp->setOpacity(kMarkerOpacity);
    model._gameLayer->addChild(_playerDestSp, kOverlayZ);
    _BuildTowerTipNode = eng::Node::create();
    addChild(_BuildTowerTipNode, kOverlayZ);
}

void FgLayer::setPlayerDest(const eng::Vec2& pos) {
    _playerDestSp->setPosition(pos);
    _playerDestSp->setLocalZOrder(g_zorderCenter->getZorder(pos.y, kOverlayZ));
    _playerDestSp->setVisible(true);
    // Without this, each new destination would add another frame animation to the one already
    // running on the sprite.
    _playerDestSp->stopAllActions();
    _playerDestSp->runAction(morvix::createFramesAni("tips_%d.png", kMarkerFrames, true, 1.0f, kMarkerFrameTime));
}

void FgLayer::setPlayerDestShow(bool show) {
    _playerDestSp->setVisible(show);
}

eng::Vec2 FgLayer::getPlayerDest() const {
    return _playerDestSp->getPosition();
}

void FgLayer::showBuildTowerTip(int idx) {
    // A call with a different idx is ignored as well while a tip is up.
    if (_isShowBuildTowerTip) {
        return;
    }
    _isShowBuildTowerTip = true;
    const GameModel& model = *g_gameModel;
    const int mark = idx == 1 ? kSpecialTowerPlace : kTowerPlace;
    std::vector<float> xs;
    std::vector<float> ys;
    for (int no = 1; no <= model.cellCount(); ++no) {
        // A place is free when its mark fits the kind of tower and no tower stands on it.
        if (model.markAt(no) == mark && !model.queryTower(no)) {
            const eng::Vec2 centre = g_supFunction->getCenterPointByNo(no);
            xs.push_back(centre.x);
            ys.push_back(centre.y);
        }
    }
    const eng::Director& director = eng::Director::getInstance();
    const eng::Size& visible = director.getVisibleSize();
    auto tip = qn::ShaderSprite::create("blank.png");
    tip->setShader("rect_mask.vsh", "rect_mask.fsh");
    const eng::Size& picture = tip->getContentSize();
    // Stretches the picture over the visible area: 2 by 2 on 960 by 640 gives scales of 480 and
    // 320. The test keeps an empty picture from dividing by zero.
    if (picture.width > 0.0f && picture.height > 0.0f) {
        tip->setScale(visible.width / picture.width, visible.height / picture.height);
    }
    tip->setPosition(director.getVisibleOrigin() + eng::Vec2{visible.width / 2.0f, visible.height / 2.0f});
    tip->setUniformVec2("size", {visible.width, visible.height});
    tip->setUniformVec4("maskColor", {0.0f, 0.0f, 0.0f, 1.0f});
    tip->setUniformFloat("alpha", kTipAlpha);
    // The count and both arrays belong together: entry i of each is one cell's centre, pushed as a
    // pair above.
    tip->setUniformInt("rectPosSize", static_cast<int>(xs.size()));
    tip->setUniformFloatArray("rectPosX", xs, xs.size());
    tip->setUniformFloatArray("rectPosY", ys, ys.size());
    // An 80 by 80 cell gets a 90 by 90 rectangle.
    tip->setUniformVec2("rectWH", {model._gridSize.width + kPlaceMargin, model._gridSize.height + kPlaceMargin});
    _BuildTowerTipNode->addChild(tip);
}

void FgLayer::hideBuildTowerTip() {
    _isShowBuildTowerTip = false;
    _BuildTowerTipNode->removeAllChildren();
}
