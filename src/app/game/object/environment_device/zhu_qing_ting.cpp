/*
 * Waits as a bobbing bubble until the hero stands in its cell, then queues a "speedUp" state on
 * him with the potion's values and dies. The gain is handed over before the device dies and its
 * icon floats up.
 */
#include "app/game/object/environment_device/zhu_qing_ting.h"

#include "app/game/center/config_center.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/object/roles/test_player.h"
#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

namespace {

constexpr float kFloatHeight = 20.0f;
constexpr float kBob = 10.0f;
constexpr float kBobTime = 0.8f;
constexpr double kHeight = 0.4;  // grid heights
// The speed potion, whose speed-up the dragonfly lends.
constexpr int kSpeedPotion = 102;

}  // namespace

void ZhuQingTing::construct(Object* owner, const morvix::Value& args) {
    EnvDeviceBase::construct(owner, args);
    // Its cell is the one under its place before it floats up.
    _pos.y += kFloatHeight;
    // Taken after the lift, so it holds the raised place.
    _locPos = _pos;
    // For a grid height of 50 this gives 20.
    _h = kHeight * g_gameModel->_gridSize.height;
    addToWorld(0);
    _node->setTag(kPlaysWhilePaused);
    auto bubble = morvix::pFactory::spriteCreate("shuipao.png");
    auto icon = morvix::pFactory::spriteCreate("speedup_icon.png");
    icon->setScale(_spScl);
    icon->setPosition(bubble->getContentSize().width / 2.0f, bubble->getContentSize().height / 2.0f);
    bubble->addChild(icon);
    // Tagged as well as its parent, since the bob runs on the bubble itself.
    bubble->setTag(kPlaysWhilePaused);
    // Equal moves up and down bring the bubble back to its start every 1.6 s, so it does not
    // drift.
    bubble->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::MoveBy::create(kBobTime, {0.0f, kBob}), eng::MoveBy::create(kBobTime, {0.0f, -kBob})})));
    _node->addChild(bubble);
}

void ZhuQingTing::update(float dt) {
    EnvDeviceBase::update(dt);
    // A dragonfly that is no longer live, or is in its flight, lends nothing even with the hero in
    // its cell.
    if (!_isLive || _inFlyAct || !heroStandsHere()) return;
    const morvix::Value potion = g_configCenter->getTrapData(kSpeedPotion, 1)["properties"]["data"];
    morvix::Value data = morvix::Value::newTable();
    // The state's speed and time come from the potion's increment and span, so changing the
    // potion's data changes this pickup too.
    data.set("speed", potion["increment"]);
    data.set("time", potion["span"]);
    g_gameModel->_player->_logicCtrl->addWaitStatus(createStateData("speedUp", "SpeedUpCtrl", data));
    die();
    floatUp(*this, "speedup_icon.png", _spScl);
}
