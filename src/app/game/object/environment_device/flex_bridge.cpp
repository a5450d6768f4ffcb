/*
 * Hides the planks and blocks their cells for a fixed time, then brings both back. startChange
 * sets _isBusy, update counts only while it is set, and finishChange clears it and reopens the
 * cells listed in _roadNO at construction.
 */
#include "app/game/object/environment_device/flex_bridge.h"

#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/object/enemy/enemy_base.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

namespace {

constexpr int kPlankOrder = 999;

}  // namespace

void FlexBridge::construct(Object* owner, const morvix::Value& args) {
    BridgeBase::construct(owner, args);
    _initDir = static_cast<int>(_tiledData["dir"].asInt());
    // Any direction but 2 builds a vertical bridge.
    const bool horizontal = _initDir == 2;
    _roadNO = lineCells(horizontal);
    addToWorld(0);
    _bridge = eng::Node::create();
    const eng::Size grid = g_gameModel->_gridSize;
    for (int i = 1; i <= _length; ++i) {
        auto plank = morvix::pFactory::spriteCreate("env_rotatebridge_1.png");
        if (horizontal) {
            plank->setPosition(offsetOf(i, grid.width), 0.0f);
        } else {
            // The plank picture is made for a horizontal bridge, so a vertical one turns each
            // plank by a quarter.
            plank->setRotation(90.0f);
            plank->setPosition(0.0f, offsetOf(i, grid.height));
        }
        _bridge->addChild(plank);
    }
    _node->addChild(_bridge, kPlankOrder);
    changeRoadState(true);
}

void FlexBridge::changeRoadState(bool state) {
    markCells(_roadNO, state);
}

void FlexBridge::startChange() {
    _isBusy = true;
    changeRoadState(false);
    _bridge->setVisible(false);
    for (const int id : enemiesOn(_roadNO)) {
        EnemyBase* enemy = liveEnemy(id);
        // An id from the cells may no longer belong to a living enemy, and is then passed over.
        if (enemy == nullptr) continue;
        enemy->setMsg("DownFall", morvix::Value());
        enemy->_logicCtrl->addWaitStatus(createStateData("devour", "DevourCtrl", morvix::Value::newTable()));
    }
}

void FlexBridge::update(float dt) {
    BridgeBase::update(dt);
    if (!_isBusy) return;
    _hideTimeCount += dt;
    if (_hideTimeCount >= kHideTime) {
        // Starting again from zero gives the next change its full hiding time.
        _hideTimeCount = 0.0;
        finishChange();
    }
}

void FlexBridge::finishChange() {
    _isBusy = false;
    _bridge->setVisible(true);
    changeRoadState(true);
}
