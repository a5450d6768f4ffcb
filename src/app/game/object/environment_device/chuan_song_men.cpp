/*
 * Posts a teleport request to the hero who stands on the portal. construct reads the target cell
 * and builds the request once, update hands over that same packet, and clear takes away the marker
 * at the target.
 */
#include "app/game/object/environment_device/chuan_song_men.h"

#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/ctrl/support/state_show.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/object/roles/test_player.h"
#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "morvix/frame_animation.h"
#include "morvix/package_factory.h"

namespace {

// The hero's teleport of the portal kind (the item's is the other).
constexpr int kPortal = 2;

}  // namespace

void ChuanSongMen::construct(Object* owner, const morvix::Value& args) {
    EnvDeviceBase::construct(owner, args);
    _locPos = _pos;
    addToWorld(0);
    _node->addChild(morvix::pFactory::spriteCreate("tool_chuansongmen_di.png"));
    const std::optional<int> target = targetCell("takes no one");
    // Without a target only the base picture shows: _targetNo stays 0, update posts nothing, and
    // neither glow nor marker is made.
    if (!target) return;
    _targetNo = *target;
    _targetPos = g_supFunction->getCenterPointByNo(_targetNo);
    std::shared_ptr<eng::Sprite> glow = state_show::glow("tool_chuansongmen_%d.png");
    glow->setTag(kPlaysWhilePaused);
    glow->runAction(morvix::createFramesAni("tool_chuansongmen_%d.png", 14, true));
    _node->addChild(glow, 1);
    _targetMarker = morvix::pFactory::spriteCreate("tool_chuansongmen_zhongdian.png");
    _targetMarker->setPosition(_targetPos);
    // The marker is a child of the world layer, not of the portal's node, so removing that node
    // would leave it behind; clear has to remove it separately.
    if (GameLayer* world = g_gameModel->_gameLayer) world->addChild(_targetMarker, -1);
    morvix::Value data = morvix::Value::newTable();
    data.set("pos", pointValue(_targetPos));
    data.set("type", kPortal);
    _packet = createStateData("chuanSong", "ChuanSongCtrl", data);
}

void ChuanSongMen::update(float dt) {
    EnvDeviceBase::update(dt);
    // Posted on every frame the hero stands here: the hero's table drops it while a teleport runs.
    if (_targetNo != 0 && heroStandsHere()) g_gameModel->_player->_logicCtrl->addWaitStatus(_packet);
}

void ChuanSongMen::clear() {
    if (_targetMarker) _targetMarker->removeFromParent();
    _targetMarker.reset();
    EnvDeviceBase::clear();
}
