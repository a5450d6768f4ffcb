/*
 * Sets up the hero and reports its death to the game. init makes the skin, places the node and
 * then fills the statuses from the properties, after which the level's own hit points may replace
 * them. Each update lets Actor act first and then works out the cell again from the position
 * reached. die doesn't call the base version, so it leaves _isLive set and doesn't itself fire the
 * live event.
 */
#include "app/game/object/roles/test_player.h"

#include "app/game/center/config_center.h"
#include "app/game/center/object_center.h"
#include "app/game/center/property_to_status_center.h"
#include "app/game/center/task_center.h"
#include "app/game/ctrl/listener/hp_listener.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "engine/scene/sprite.h"

namespace {

// Above the map's pieces until the draw-order rule takes over at the first update.
constexpr int kStartOrder = 100;

}  // namespace

void TestPlayer::init(const morvix::Value& data) {
    _fsmTable = &getFsmTable(true);
    _group = Group::Player;
    GameModel& model = *g_gameModel;
    model._player = this;
    g_objectCenter->create(TypeInfo::get("NormalSkin"), *this, data["skin"]);
    if (GameLayer* world = model._gameLayer) world->addChild(_node, kStartOrder);
    _node->setPosition(startPoint());
    setStatus(StatusSlot::curBehaviourState, "breath");
    propertyToStatus(*this);
    _fullHp = getPropValue("hp").asNumber(0.0);
    if (const morvix::Value playerHp = g_configCenter->getMainData(model._tollgateId)["playerHP"];
        playerHp.isNumber()) {
        _fullHp = playerHp.asNumber();
        // Stored after propertyToStatus so that the level's number is the one that stays, and
        // stored plainly because hit points are an amount, not a value with holders.
        setStatus(StatusSlot::curHp, playerHp, true);
        if (_hpListerner != nullptr) _hpListerner->hideNow();
    }
    // Needs the position set above; from here on update keeps the cell current.
    _posNo = g_supFunction->getNoByPoint(getPosition());
}

eng::Vec2 TestPlayer::startPoint() const {
    const morvix::Value& start = g_configCenter->_tiledDataHash["player"]["objects"][1];
    return g_supFunction->getTieldObjPos(TiledRect::of(start));
}

void TestPlayer::update(float dt) {
    Actor::update(dt);
    _posNo = g_supFunction->getNoByPoint(getPosition());
}

void TestPlayer::die() {
    _hasLive = false;
    const bool limitLevel = g_gameModel->_lvType == enumValue(LvType::LimitLv);
    // On a LimitLv level, a death with 2 stars wins and one with 0 stars loses. Without a task
    // center, or on another level type, death loses.
    if (limitLevel && g_taskCenter != nullptr && g_taskCenter->getXxNum().stars > 0) {
        g_gameCtrl->gameWin();
    } else {
        g_gameCtrl->gameOver();
    }
}
