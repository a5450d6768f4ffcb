/*
 * Runs five states that act on an actor for a time. In general init() makes the state ready,
 * begin() applies the statuses, update() moves a clock that asks for the finish, and finish()
 * gives back what the state holds before calling the base. The revival differs: it does its work
 * in init(), has no clock of its own, and posts a speed-up to the hero's logic as a separate
 * waiting state.
 */
#include "app/game/ctrl/state/timed_states.h"

#include <cmath>
#include <vector>

#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/ctrl/support/battle_cells.h"
#include "app/game/ctrl/support/state_show.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/manager/damage_mgr.h"
#include "app/game/manager/speed_mgr.h"
#include "app/game/object/actor/actor.h"
#include "app/game/object/roles/test_player.h"
#include "app/game/other/support_function.h"
#include "engine/action/actions.h"
#include "morvix/assert.h"

namespace {

using battle_cells::onRoad;
using morvix::Value;

// Used when a speed-up comes without a time: 99999 s is more than 27 hours, so in practice
// something else ends it.
constexpr double kNoEnd = 99999.0;

// Callers pass a name to show a behaviour and false to take it off; setJob below follows the same
// convention.
void setBehaviour(Object& actor, const Value& behaviour) {
    actor.setStatus(StatusSlot::curBehaviourState, behaviour);
}
void setJob(Object& actor, const Value& job) {
    actor.setStatus(StatusSlot::curJob, job);
}

}  // namespace

/* HOLD */

void ImprisonCtrl::init(const Value& data) {
    FZ_ASSERT(_object != nullptr && _object->_isLive, "ImprisonCtrl:init: obj is error!");
    _time = data["time"].asNumber();
    setState(StateType::ready);
    const eng::Vec2 p = _object->getPosition();
    const eng::CellCoord cell = g_supFunction->getCoordByPoint(p);
    const eng::Vec2 c = g_supFunction->getCenterPointByXY(cell.x, cell.y);
    _sp = eng::Sprite::createWithSpriteFrameName("tool_bushoujia_1_fold.png");
    // The picture takes its x from the actor but its y from the cell's centre: an actor at (130,
    // 95) in a cell centred on (120, 100) gets it at (130, 100).
    _sp->setPosition(p.x, c.y);
    g_gameModel->_gameLayer->addChild(_sp, -1);
    // This behaviour lasts only until begin() replaces it with "breath".
    setBehaviour(*_object, "jingkong_da");
    state_show::sound("sound_jianjiao");
}

void ImprisonCtrl::begin() {
    // The clock starts with the hold itself, so time spent between init() and begin() does not
    // shorten it.
    _useTime = 0.0;
    setBehaviour(*_object, "breath");
    setJob(*_object, "imprison");
    setState(StateType::running);
}

void ImprisonCtrl::update(float dt) {
    _useTime += dt;
    if (_useTime >= _time) setState(StateType::finish);
}

// A lure meeting the hold refreshes it without a time; only a trap's own time lengthens the hold.
void ImprisonCtrl::refresh(const Value& data) {
    // With _time 3 and _useTime 2, a further trap of 3 s makes _time 6, which leaves 4 s to stand.
    if (data["time"].isNumber()) _time += data["time"].asNumber();
}

void ImprisonCtrl::finish() {
    setJob(*_object, false);
    removePicture();
    setBehaviour(*_object, "breath");
    Control::finish();
}

void ImprisonCtrl::checkDead() {
    removePicture();
    Control::checkDead();
}

// Both finish() and checkDead() come here, possibly one after the other; dropping the pointer
// makes the second call do nothing.
void ImprisonCtrl::removePicture() {
    if (_sp) _sp->removeFromParent();
    _sp.reset();
}

/* PUZZLEMENT */

void YiWeningCtrl::init(const Value&) {
    FZ_ASSERT(_object != nullptr && _object->_isLive, "YiWeningCtrl:init: obj is error!");
    setState(StateType::ready);
}

void YiWeningCtrl::begin() {
    // The second of puzzlement counts from here, not from when the state was posted.
    _useTime = 0.0;
    setBehaviour(*_object, "yiwen");
    setJob(*_object, "yiWening");
    setState(StateType::running);
    state_show::sound("sound_yiwen");
}

void YiWeningCtrl::update(float dt) {
    _useTime += dt;
    if (_useTime >= _time) setState(StateType::finish);
}

// "yiwen" stays on until the job that resumes sets its own behaviour.
void YiWeningCtrl::finish() {
    setJob(*_object, false);
    Control::finish();
}

/* SPEED-UP */

void SpeedUpCtrl::init(const Value& data) {
    FZ_ASSERT(_object != nullptr && _object->_isLive, "SpeedUpCtrl:init: data is error!");
    _speed = data["speed"].asNumber();
    _time = data["time"].asNumber(kNoEnd);
    setState(StateType::ready);
    state_show::sound("sound_jiasu");
}

void SpeedUpCtrl::begin() {
    setSpeedUp(true);
    setState(StateType::running);
    _aniSp = state_show::glow("zhujue_jiasu_%d.png");
    // A sprite 100 px high is placed at y = 50 - 20 = 30 in the actor's own coordinates.
    _aniSp->setPosition(0.0f, _aniSp->getContentSize().height / 2.0f - 20.0f);
    // As a child of the actor's node the glow follows it, so finish() has to remove it explicitly.
    _object->_node->addChild(_aniSp, 10);
    const auto frames = state_show::animation("zhujue_jiasu_%d.png", 6, 0.1f);
    // With no frames there is nothing to repeat, and the sprite gets no action.
    if (!frames->frames.empty()) _aniSp->runAction(eng::RepeatForever::create(eng::Animate::create(frames)));
}

void SpeedUpCtrl::update(float dt) {
    // Here _time itself is the time left and is used up, unlike the trap's hold, which counts up
    // towards a fixed limit.
    _time -= dt;
    if (_time <= 0.0) setState(StateType::finish);
}

void SpeedUpCtrl::finish() {
    setSpeedUp(false);
    if (_aniSp) _aniSp->removeFromParent();
    _aniSp.reset();
    Control::finish();
}

// The value stays when the speed-up ends; the speed rule reads it only while isIn holds.
void SpeedUpCtrl::setSpeedUp(bool isIn) {
    const Value record = Value::newTable();
    record.set("isIn", isIn);
    record.set("value", _speed);
    // The record must be in its slot before onSpeed runs, since the speed rule reads isIn and the
    // value from there.
    _object->setStatus(StatusSlot::speedUp, record, true);
    g_speedMgr->onSpeed(static_cast<Actor&>(*_object));
}

/* REVIVAL */

void RebornCtrl::init(const Value&) {
    setState(StateType::ready);
    eng::Node* const heroNode = _object->_node.get();
    auto effect = state_show::glow("zhiliao_%d.png");
    effect->setScale(2.0f);
    effect->setAnchorPoint({0.5f, 0.0f});
    const eng::Vec2 at = heroNode->getPosition();
    effect->setPosition(at.x, at.y - 100.0f);
    // The effect hangs on the hero's parent, so it stays where the hero fell even if the hero runs
    // off.
    heroNode->getParent()->addChild(effect, 10000);
    effect->runAction(eng::Sequence::create(
        {eng::Animate::create(state_show::animation("zhiliao_%d.png", 13, 0.08f)), eng::RemoveSelf::create()}));
    // The revival happens during init(), so the hero is already live again when begin() is called.
    reborn();
    state_show::sound("sound_lifeagain");
}

void RebornCtrl::reborn() {
    destroyEnemiesAround();
    auto& hero = static_cast<TestPlayer&>(*_object);
    // Half of the hp property is rounded down: 101 gives 50.
    hero.setStatus(StatusSlot::curHp, std::floor(hero.getPropValue("hp").asNumber() / 2.0), true);
    setBehaviour(hero, "breath");
    hero._hasLive = true;
    hero._isLive = true;
    const Value speed = Value::newTable();
    speed.set("speed", _addSpeed);
    speed.set("time", _addSpeedTime);
    // The boost runs as a state of its own with its own clock, so it does not depend on how long
    // this one lasts.
    hero._logicCtrl->addWaitStatus(createStateData("speedUp", "SpeedUpCtrl", speed));
    g_gameCtrl->_gameIsFinish = false;
    _pausePending = std::make_shared<bool>(true);
    // The callback holds only a weak reference. Once finish() or the destructor drops the one
    // strong pointer, the token expires and the delayed pause does nothing; the model is also
    // tested because the battle may be gone after the one second delay.
    const std::weak_ptr<bool> pending = _pausePending;
    hero.skeletonBody()->runAction(
        eng::Sequence::create({eng::DelayTime::create(1.0f), eng::CallFunc::create([pending] {
                                   if (pending.expired() || g_gameModel == nullptr || g_gameModel->_gameIsPause) return;
                                   g_gameCtrl->UIPause();
                               })}));
}

void RebornCtrl::destroyEnemiesAround() {
    const int heroCell = battle_cells::cellOf(*_object);
    // Targets are gathered before the first hit, because a dying enemy could change the per-cell
    // lists while they are being walked.
    std::vector<Object*> doomed;
    for (const int no : g_supFunction->getSearchNo(heroCell, _seachNum, onRoad)) {
        for (const auto& [id, enemy] : g_gameModel->queryEnemyByNo(no)) {
            if (enemy->_isLive) doomed.push_back(enemy);
        }
    }
    for (Object* enemy : doomed) g_damageMgr->onDamage(enemy, _object, 9999999, DamageType::Reborn);
}

void RebornCtrl::begin() {
    setState(StateType::running);
}

void RebornCtrl::finish() {
    _pausePending.reset();
    Control::finish();
}

/* BEHAVIOUR FOR A TIME */

void BehaviourCtrl::init(const Value& data) {
    _name = data["name"];
    _time = data["time"].asNumber();
    setState(StateType::ready);
}

void BehaviourCtrl::begin() {
    setBehaviour(*_object, _name);
    setState(StateType::running);
}

void BehaviourCtrl::update(float dt) {
    _time -= dt;
    // The test is strict, so a state with exactly 0 left lives for one more update: 0.5 s in steps
    // of 0.25 ends at the third update, where the trap's hold would end at the second.
    if (_time < 0.0) setState(StateType::finish);
}

void BehaviourCtrl::finish() {
    // A dead actor keeps whatever behaviour it has; only a live one has this state's behaviour
    // taken off.
    if (_object->_isLive) setBehaviour(*_object, false);
    Control::finish();
}
