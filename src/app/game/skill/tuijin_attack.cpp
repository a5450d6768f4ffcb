/*
 * Scans the enemy pool on every update and hands a wind state to living ground enemies inside a
 * rectangular strip. The strip follows from the fan's position, direction and range, so a turn
 * recomputes it before the drawing that shows its corners. The list of caught ids is shared with
 * the wind through removeTriggerObj, which makes an enemy catchable again.
 */
#include "app/game/skill/tuijin_attack.h"

#include <algorithm>

#include "app/game/center/object_center.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/object/object.h"
#include "app/game/other/state_data.h"
#include "engine/scene/draw_node.h"

namespace {

constexpr eng::Color4F kWindFill{0.55f, 0.85f, 1.0f, 0.25f};
constexpr eng::Color4F kWindBorder{0.85f, 0.95f, 1.0f, 0.6f};
constexpr float kWindBorderWidth = 5.0f;

}  // namespace

void TuiJinAttack::init(const morvix::Value& data) {
    SkillBase::init(data);
    _dir = Direction::Left;
    // The record's attack value serves as the wind's speed.
    _speed = _attack;
    initP12();
}

void TuiJinAttack::setDir(Direction dir) {
    _dir = dir;
    initP12();
    DrawEffect();
}

void TuiJinAttack::initP12() {
    _strip = AttackStrip(_object->getPosition(), _dir, static_cast<float>(_attackRange), g_gameModel->_gridSize.width);
}

// One drawing per fan, redrawn on each turn and taken away with the fan.
void TuiJinAttack::DrawEffect() {
    if (!_effect) {
        _effect = eng::Node::create<eng::DrawNode>();
        g_gameModel->_gameLayer->addChild(_effect, kEffectZOrder);
    }
    _effect->clear();
    const eng::Vec2& p1 = _strip._p1;
    const eng::Vec2& p2 = _strip._p2;
    // p1 and p2 are opposite corners, listed here round the edge: (0,0) and (300,80) give (0,0),
    // (0,80), (300,80), (300,0).
    _effect->drawPolygon({p1, {p1.x, p2.y}, p2, {p2.x, p1.y}}, kWindFill, kWindBorderWidth, kWindBorder);
}

void TuiJinAttack::update(float dt) {
    chooseTarget(dt);
}

void TuiJinAttack::chooseTarget(float) {
    for (auto [item, object] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
        auto& enemy = static_cast<Object&>(*object);
        if (!enemy._isLive || !enemy._spaceZ.ground || !chkAttRange(enemy.getPosition())) continue;
        // Without this test an enemy standing in the strip would be given a new state every frame.
        if (std::find(_hasTriggerObj.begin(), _hasTriggerObj.end(), enemy._objectId) != _hasTriggerObj.end()) continue;
        const morvix::Value wind = morvix::Value::newTable();
        wind.set("speed", _speed);
        wind.set("tobj", _objectId);
        enemy._logicCtrl->addWaitStatus(createStateData("tuiJin", "TuiJinCtrl", wind));
        _hasTriggerObj.push_back(enemy._objectId);
    }
}

void TuiJinAttack::removeTriggerObj(Object& actor) {
    std::erase(_hasTriggerObj, actor._objectId);
}

void TuiJinAttack::checkDead() {
    // The drawing leaves the map here, but the pointer is kept until clear.
    SkillBase::checkDead();
    if (_effect) _effect->removeFromParent();
}

void TuiJinAttack::clear() {
    if (_effect) _effect->removeFromParent();
    _effect.reset();
    SkillBase::clear();
}
