/*
 * Builds a complete enemy on top of the cell and count bookkeeping of EnemyBase::init. The skin
 * comes first, then the node's place in the world, the opening chase, the properties and the
 * skills. The level look works on the body the skin supplies, so it needs the skin to exist.
 */
#include "app/game/object/enemy/nor_enemy.h"

#include "app/game/center/object_center.h"
#include "app/game/center/property_to_status_center.h"
#include "app/game/center/skill_center.h"
#include "app/game/config/skin_scale_config.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/object/roles/test_player.h"
#include "app/game/object/skin/skin_base.h"
#include "engine/scene/node.h"

namespace {

constexpr eng::Color3B kHighLevelTint{255, 128, 128};

}  // namespace

void NorEnemy::init(const morvix::Value& data) {
    EnemyBase::init(data);
    g_objectCenter->create(TypeInfo::get("NormalSkin"), *this, data["skin"]);
    if (GameLayer* world = g_gameModel->_gameLayer) world->addChild(_node);
    _node->setPosition(static_cast<float>(data["pos"]["x"].asNumber(0.0)),
                       static_cast<float>(data["pos"]["y"].asNumber(0.0)));
    setStatus(StatusSlot::curBehaviourState, "breath");
    morvix::Value chase = morvix::Value::newTable();
    // The chase carries the hero's object id, not a pointer; with no hero the state is queued
    // without a target.
    if (_target != nullptr) chase.set("target", _target->_objectId);
    chase.set("moveType", "run");
    _logicCtrl->addWaitStatus(createStateData("chase", "ChaseCtrl", chase));
    _skillsData = morvix::Value::newTable();
    _skillsObjSet.clear();
    propertyToStatus(*this);
    if (g_skillCenter != nullptr) g_skillCenter->createSkill(*this);
    applyLevelLook(data["skin"]);
}

void NorEnemy::applyLevelLook(const morvix::Value& skin) {
    if (_skin == nullptr || !_skin->_body) return;
    const int level = static_cast<int>(skin["level"].asNumber(0.0));
    eng::Node& body = *_skin->_body;
    if (level > 5) body.setColor(kHighLevelTint);
    // The table's figure is added to the current scale, not multiplied: 0.5 with an entry of 0.1
    // gives 0.6, and a missing entry leaves the scale alone.
    const double add = SkinScale::find(SkinScale::key(getPropValue("name").asString(), level)).value_or(0.0);
    body.setScale(static_cast<float>(body.getScale() + add));
}
