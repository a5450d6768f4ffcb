/*
 * Waits in one cell, hands the first actor that qualifies a devour state, then dies. update looks
 * through the enemies filed under that cell before it tries the hero. init and trigger form a pair
 * on the frame centre: the object is added in one and taken off in the other.
 */
#include "app/game/object/environment_device/devour_device.h"

#include <cmath>

#include "app/game/center/dec_frame_center.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/object/enemy/enemy_base.h"
#include "app/game/object/roles/test_player.h"
#include "engine/scene/sprite.h"
#include "morvix/frame_animation.h"
#include "morvix/package_factory.h"

namespace {

constexpr int kWaterSwallow = 2;

}  // namespace

void DevourDevice::construct(Object* owner, const morvix::Value& args) {
    EnvDeviceBase::construct(owner, args);
    _locPos = _pos;
    _isBrick = true;
    addToWorld(-1);
    auto sprite = morvix::pFactory::spriteCreate("tool_xuanwo_1.png");
    sprite->runAction(morvix::createFramesAni("tool_xuanwo_%d.png", 4, true, 1.0f, 0.16f));
    _node->addChild(sprite);
}

void DevourDevice::init(const morvix::Value& args) {
    EnvDeviceBase::init(args);
    g_decFrameCenter->addObj(_objectId);
}

void DevourDevice::update(float dt) {
    EnvDeviceBase::update(dt);
    if (!_isLive || !g_decFrameCenter->objIsUpdate(_objectId)) return;
    const eng::Vec2 centre = g_supFunction->getCenterPointByNo(_posNo);
    for (const auto& [id, object] : g_gameModel->queryEnemyByNo(_posNo)) {
        const auto& enemy = static_cast<const EnemyBase&>(*object);
        const eng::Vec2 at = enemy.getPosition();
        // Both axes must be strictly under 20: an enemy 19 off on each is taken, one 20 off on
        // either is not.
        if (onGround(enemy) && std::abs(at.x - centre.x) < kCentreReach && std::abs(at.y - centre.y) < kCentreReach) {
            trigger(*object);
            // Leaving at once keeps it to one victim and skips the hero in the same frame.
            return;
        }
    }
    if (heroStandsHere()) trigger(*g_gameModel->_player);
}

void DevourDevice::trigger(Object& obj) {
    morvix::Value data = morvix::Value::newTable();
    data.set("type", kWaterSwallow);
    data.set("pos", pointValue(_pos));
    obj._logicCtrl->addWaitStatus(createStateData("devour", "DevourCtrl", data));
    die();
    g_decFrameCenter->decObj(_objectId);
}
