#include "app/game/ctrl/state/forced_moves.h"

#include <algorithm>
#include <cmath>

#include "app/game/ctrl/state/road_walk.h"
#include "app/game/ctrl/support/battle_cells.h"
#include "app/game/ctrl/support/pulling_hook.h"
#include "app/game/ctrl/support/state_show.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/manager/damage_mgr.h"
#include "app/game/object/actor/actor.h"
#include "app/game/object/enemy/enemy_base.h"
#include "app/game/object/roles/test_player.h"
#include "app/game/other/support_function.h"
#include "app/game/other/type_info.h"
#include "engine/action/actions.h"
#include "engine/scene/particle_system.h"
#include "morvix/assert.h"

namespace {

using morvix::Value;

void release(Object& actor, StatusSlot slot) {
    actor.setStatus(slot, false);
}

// A landing off the road takes the actor out at once, without its death; an enemy leaves the level's count with it,
// or the stage waiting for it would never end.
void removeOffRoad(Object& actor) {
    if (auto* enemy = dynamic_cast<EnemyBase*>(&actor)) enemy->countOut();
    actor.die();
}

}  // namespace

/* THE MOVES' COMMON GROUND */

std::function<void()> ForcedMove::whileAlive(std::function<void()> then) {
    return [life = std::weak_ptr<int>(_life), then = std::move(then)] {
        if (!life.expired()) then();
    };
}

void ForcedMove::setAirborne(bool airborne) {
    _object->_spaceZ.ground = !airborne;
    _object->_spaceZ.low = airborne;
}

/* PUSH AND PULL */

void SeaMove::moveThenTest(const eng::Vec2& to) {
    _object->_node->runAction(eng::Sequence::create({eng::MoveTo::create(static_cast<float>(_actTime), to),
                                                     eng::CallFunc::create(whileAlive([this] { checkIsInSea(); }))}));
}

void SeaMove::checkIsInSea() {
    if (!_isLive || !_object->_isLive || road_walk::isRoad(_object->getPosition())) {
        setState(StateType::finish);
        return;
    }
    _inSea = true;
    _object->setStatus(StatusSlot::curBehaviourState, "jingkong_da");
    const double shown = static_cast<const Actor&>(*_object)._curAniTime;
    const double wait = (shown > 0.0 ? shown : 1.0) - _deathTime;
    state_show::sound("sound_canjiao");
    _object->_node->runAction(eng::Sequence::create(
        {eng::DelayTime::create(static_cast<float>(wait)), eng::CallFunc::create(whileAlive([this] {
             if (_object != nullptr) g_damageMgr->onDamage(_object, _object, 99999999, DamageType::InSea);
             setState(StateType::finish);
         }))}));
}

void PushCtrl::construct(Object* owner, const Value& args) {
    Control::construct(owner, args);
    _dir = static_cast<Direction>(static_cast<int>(args["dir"].asNumber()));
    const bool shark = owner->_typeinfo->typeInfoName() == "Shayu";
    const float length = g_gameModel->_gridSize.width * (shark ? 0.25f : 1.0f);
    _tPos = owner->getPosition() + battle_cells::unitOf(_dir) * length;
}

void PushCtrl::init(const Value&) {
    FZ_ASSERT(_object != nullptr, "PushCtrl:init: data is error!");
    setState(StateType::ready);
    _object->setStatus(StatusSlot::inStruggle, true, true);
}

void PushCtrl::begin() {
    _object->setStatus(StatusSlot::curBehaviourState, "jingkong_xiao");
    _object->setStatus(StatusSlot::curJob, "push");
    setState(StateType::running);
    moveThenTest(_tPos);
}

// An enemy that fell stays in struggle until its death.
void PushCtrl::finish() {
    if (_object->_isLive) {
        if (!_inSea) {
            release(*_object, StatusSlot::curBehaviourState);
            _object->setStatus(StatusSlot::inStruggle, false, true);
        }
        release(*_object, StatusSlot::curJob);
    }
    Control::finish();
}

void PullCtrl::init(const Value& data) {
    FZ_ASSERT(_object != nullptr && _object->_isLive, "PullCtrl:init: data is error!");
    _lobj = static_cast<int>(data["lobj"].asNumber());
    const Value& drop = data["dropPoint"];
    _dropPoint = {static_cast<float>(drop["x"].asNumber()), static_cast<float>(drop["y"].asNumber())};
    // Without its hook the pull is refused and the enemy's job goes on.
    if (PullingHook::find(_lobj) == nullptr) return;
    setState(StateType::ready);
    _object->setStatus(StatusSlot::inStruggle, true, true);
}

void PullCtrl::begin() {
    setState(StateType::running);
    PullingHook::find(_lobj)->pullBegun(*this);
}

// A hook whose tower is gone before it arrives would hold its enemy for ever: the enemy goes back to its job.
void PullCtrl::update(float) {
    if (!_acting && PullingHook::find(_lobj) == nullptr) setState(StateType::finish);
}

void PullCtrl::startAct() {
    if (!_isLive || _acting) return;
    _acting = true;
    _object->setStatus(StatusSlot::curBehaviourState, "jingkong_xiao");
    _object->setStatus(StatusSlot::curJob, "pull");
    setAirborne(true);
    moveThenTest(_dropPoint);
}

// Unlike the push, the pull lets go of the struggle also after a fall.
void PullCtrl::finish() {
    if (_object->_isLive) {
        if (_acting) {
            if (!_inSea) release(*_object, StatusSlot::curBehaviourState);
            release(*_object, StatusSlot::curJob);
        }
        setAirborne(false);
        _object->setStatus(StatusSlot::inStruggle, false, true);
    }
    Control::finish();
}

/* JUMP */

namespace {

double jumpFactor(double distanceSq) {
    const double w = g_gameModel->_gridSize.width;
    return std::min(distanceSq / (16.0 * w * w), 1.0);
}

}  // namespace

double JumpCtrl::height(double distanceSq, bool ill) {
    return (100.0 * jumpFactor(distanceSq) + 100.0) * (ill ? 0.4 : 1.0);
}

double JumpCtrl::duration(double distanceSq) {
    return 0.4 * jumpFactor(distanceSq) + 0.6;
}

void JumpCtrl::init(const Value& data) {
    const Value& target = data["target"];
    FZ_ASSERT(_object != nullptr && target.isTable(), "JumpCtrl:init: data is error!");
    _target = {static_cast<float>(target["x"].asNumber()), static_cast<float>(target["y"].asNumber())};
    _ill = data["ill"].truthy();
    _jumpInSea = data["jumpInSea"].truthy();
    setState(StateType::ready);
}

void JumpCtrl::begin() {
    _object->setStatus(StatusSlot::curBehaviourState, "tiao");
    _object->setStatus(StatusSlot::curJob, "jump");
    setAirborne(true);
    setState(StateType::running);
    const eng::Vec2 from = _object->getPosition();
    const double dx = _target.x - from.x;
    const double dy = _target.y - from.y;
    const double distanceSq = dx * dx + dy * dy;
    _object->_node->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.15f),
         eng::JumpTo::create(static_cast<float>(duration(distanceSq)), _target,
                             static_cast<float>(height(distanceSq, _ill)), 1),
         eng::DelayTime::create(0.15f), eng::CallFunc::create(whileAlive([this] { setState(StateType::finish); }))}));
}

void JumpCtrl::finish() {
    end(true);
}

// A stopped leap leaves the actor where the new job finds it.
void JumpCtrl::stop() {
    end(false);
}

// Off the road a flight's leap ends in the sea; any other leap removes the enemy at once, without its death.
void JumpCtrl::end(bool landed) {
    if (_object->_isLive) {
        release(*_object, StatusSlot::curBehaviourState);
        release(*_object, StatusSlot::curJob);
        setAirborne(false);
    }
    Control::finish();
    if (!landed || !_object->_isLive || road_walk::isRoad(_object->getPosition())) return;
    if (_jumpInSea) {
        g_damageMgr->onDamage(_object, _object, 9999999, DamageType::InSea);
    } else {
        removeOffRoad(*_object);
    }
}

/* THROW */

void ThrowCtrl::construct(Object* owner, const Value& args) {
    Control::construct(owner, args);
    _tNo = static_cast<int>(args["tNo"].asNumber());
    _tPos = g_supFunction->getCenterPointByNo(_tNo);
    _cNo = battle_cells::cellOf(*owner);
}

void ThrowCtrl::init(const Value&) {
    FZ_ASSERT(_object != nullptr && _object->_isLive, "ThrowCtrl:init: obj is error!");
    setState(StateType::ready);
    _object->_h += ThrowHigh;
    setAirborne(true);
}

void ThrowCtrl::begin() {
    _useTime = 0.0;
    const eng::Vec2 p0 = _object->getPosition();
    _curPos = p0;
    _object->setStatus(StatusSlot::curJob, "catapult");
    setState(StateType::running);
    // A throw straight up or down the screen lands beside the target, so the parabola has a width.
    if (std::abs(p0.x - _tPos.x) < 5.0f) _tPos.x += p0.x < _tPos.x ? 20.0f : -20.0f;
    const double a = std::min(std::abs(_tPos.y - p0.y), 360.0f);
    const double rise = 250.0 * (360.0 - a) / 360.0 + 100.0;
    const eng::Vec2 p1{(p0.x + _tPos.x) / 2.0f, static_cast<float>(std::max(p0.y, _tPos.y) + rise)};
    _curve = LagrangeFormula(p0, p1, _tPos);
    if (_object->_group == Group::Enemy) _object->setStatus(StatusSlot::curBehaviourState, "jingkong_xiao");
}

void ThrowCtrl::update(float dt) {
    _useTime += dt;
    const double rate = std::min(_useTime / _factor, 1.0);
    _curPos.x += static_cast<float>(rate * (_tPos.x - _curPos.x));
    _curPos.y = static_cast<float>(parabola(_curPos.x));
    _object->_node->setPosition(_curPos);
    if (std::abs(_tPos.x - _curPos.x) < 2.0f && std::abs(_tPos.y - _curPos.y) < 2.0f) setState(StateType::finish);
}

void ThrowCtrl::finish() {
    end(true);
}

// A stopped throw leaves the actor in mid-air for the job that stopped it.
void ThrowCtrl::stop() {
    end(false);
}

void ThrowCtrl::end(bool landed) {
    setAirborne(false);
    _object->_h -= ThrowHigh;
    release(*_object, StatusSlot::curJob);
    Control::finish();
    if (!landed) return;
    auto dust = eng::ParticleSystem::create("dust.plist");
    dust->setPosition(_curPos);
    g_gameModel->_gameLayer->addChild(dust, 999);
    dust->runAction(eng::Sequence::create({eng::DelayTime::create(0.4f), eng::RemoveSelf::create()}));
    const bool isHero = static_cast<const Object*>(g_gameModel->_player) == _object;
    if (!road_walk::isRoad(_object->getPosition())) {
        removeOffRoad(*_object);
        return;
    }
    if (isHero) {
        battle_cells::puzzleEnemiesLeftBehind(_cNo, _tNo);
    } else {
        _object->setStatus(StatusSlot::curBehaviourState, "breath");
    }
}
