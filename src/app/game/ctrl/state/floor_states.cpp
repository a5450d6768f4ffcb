#include "app/game/ctrl/state/floor_states.h"

#include "app/game/ctrl/state/road_walk.h"
#include "app/game/ctrl/support/battle_cells.h"
#include "app/game/ctrl/support/state_show.h"
#include "app/game/game_model.h"
#include "app/game/manager/speed_mgr.h"
#include "app/game/object/actor/actor.h"
#include "app/game/other/support_function.h"
#include "engine/action/actions.h"
#include "morvix/assert.h"

namespace {

using battle_cells::cellOf;
using morvix::Value;

constexpr double kNanshouRefreshLimit = 0.5;
constexpr double kNanshouDur = 1.5;

void requireLiveActor(const Object* actor, const char* message) {
    FZ_ASSERT(actor != nullptr && actor->_isLive, message);
}

}  // namespace

void refreshDiscomfort(Object& actor) {
    if (actor.getStatus(StatusSlot::inOnDamage).truthy() &&
        actor.getStatus(StatusSlot::inNanShou).asNumber() <= kNanshouRefreshLimit) {
        state_show::sound("sound_nanshou");
        actor.setStatus(StatusSlot::inNanShou, kNanshouDur, true);
    }
}

/* GLUE */

void InGlueFloorCtrl::init(const Value& data) {
    requireLiveActor(_object, "InGlueFloorCtrl:init: data is error!");
    _percentSpend = data["percentSpend"].asNumber(1.0);
    setState(StateType::ready);
}

void InGlueFloorCtrl::begin() {
    setInGlue(true, _percentSpend);
    setState(StateType::running);
    _aniSp = eng::Sprite::createWithSpriteFrameName("fx_jiansu_1.png");
    _object->_node->addChild(_aniSp, 10);
    const auto frames = state_show::animation("fx_jiansu_%d.png", 3, 0.15f);
    if (!frames->frames.empty()) _aniSp->runAction(eng::RepeatForever::create(eng::Animate::create(frames)));
}

void InGlueFloorCtrl::update(float) {
    if (g_gameModel->getNoData(cellOf(*_object), "gluefloor") == nullptr) setState(StateType::finish);
    refreshDiscomfort(*_object);
}

void InGlueFloorCtrl::finish() {
    setInGlue(false, 0.0);
    if (_aniSp) _aniSp->removeFromParent();
    _aniSp.reset();
    Control::finish();
}

void InGlueFloorCtrl::setInGlue(bool isIn, double value) {
    const Value record = Value::newTable();
    record.set("isIn", isIn);
    record.set("value", value);
    _object->setStatus(StatusSlot::inGlueFloor, record, true);
    g_speedMgr->onSpeed(static_cast<Actor&>(*_object));
}

/* SPIKES */

void InSpikeCtrl::init(const Value& data) {
    FZ_ASSERT(_object != nullptr, "InSpikeCtrl:init: data is error!");
    _damage = data["damage"].asNumber();
    setState(StateType::ready);
}

void InSpikeCtrl::begin() {
    _willDead = _object->getStatus(StatusSlot::curHp).asNumber() <= _damage;
    _object->setStatus(StatusSlot::curBehaviourState, _willDead ? "dead_dc" : "tong");
    const double shown = static_cast<const Actor&>(*_object)._curAniTime;
    _duration = shown > 0.0 ? shown : 1.0;
    _object->setStatus(StatusSlot::curJob, "inSpike");
    setState(StateType::running);
    _object->setStatus(StatusSlot::inStruggle, true, true);
    state_show::sound("sound_canjiao");
    auto sting = eng::Sprite::createWithSpriteFrameName("fx_dici_1.png");
    sting->setPosition(0.0f, _object->_themeSize.height * 0.4f);
    _object->_node->addChild(sting, 10);
    sting->runAction(eng::Sequence::create(
        {eng::Animate::create(state_show::animation("fx_dici_%d.png", 5, 0.1f)), eng::RemoveSelf::create()}));
}

void InSpikeCtrl::update(float dt) {
    _elapse += dt;
    if (_elapse > _duration) setState(StateType::finish);
}

// A deadly sting leaves its death animation to the death that follows.
void InSpikeCtrl::finish() {
    if (_object->_isLive) {
        if (!_willDead) _object->setStatus(StatusSlot::curBehaviourState, false);
        _object->setStatus(StatusSlot::curJob, false);
        _object->setStatus(StatusSlot::inStruggle, false, true);
    }
    Control::finish();
}

/* ICE SLIDE */

void SlideCtrl::init(const Value& data) {
    requireLiveActor(_object, "SlideCtrl:init: data is error!");
    _slideSpeed = data["slideSpeed"].asNumber();
    _slideDir = static_cast<Direction>(static_cast<int>(data["slideDir"].asNumber()));
    _slideTime = _slideSpeed > 0.0 ? _slideGrid * g_supFunction->gridSize().width / _slideSpeed : 0.0;
    _slideTimeCount = _slideTime;
    setState(StateType::ready);
}

void SlideCtrl::begin() {
    _object->setStatus(StatusSlot::curJob, "slide");
    setState(StateType::running);
}

// A slide without speed would neither move nor end: it ends in its first frame.
void SlideCtrl::update(float dt) {
    _slideTimeCount -= dt;
    _object->setStatus(StatusSlot::curDir, static_cast<int>(_slideDir), true);
    const eng::Vec2 next =
        _object->getPosition() + battle_cells::unitOf(_slideDir) * static_cast<float>(_slideSpeed * dt);
    if (!road_walk::isRoad(next)) {
        setState(StateType::finish);
        return;
    }
    _object->_node->setPosition(next);
    if (g_gameModel->getNoData(cellOf(*_object), "smoothfloor") != nullptr) _slideTimeCount = _slideTime;
    if (_slideTimeCount <= 0.0) setState(StateType::finish);
}

void SlideCtrl::finish() {
    _object->setStatus(StatusSlot::curJob, false);
    Control::finish();
}
