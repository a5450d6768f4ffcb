/*
 * Watches the one cell in front of the tower and punches when an enemy comes near its centre.
 * calNo derives that cell and the one beyond it from the facing, and has to run again whenever the
 * facing changes. A strike puts the skill on cooldown at once and starts the fist's action
 * sequence, which calls hit at full reach; update meanwhile counts the cooldown and then brings
 * back the idle pulse.
 */
#include "app/game/skill/push_attack.h"

#include <cmath>
#include <vector>

#include "app/game/center/audio_center.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/object/object.h"
#include "app/game/object/skin/push_ta_skin.h"
#include "app/game/other/state_data.h"
#include "app/game/other/support_function.h"
#include "app/ui/wdiget/map_cells.h"
#include "engine/action/actions.h"
#include "engine/action/ease_actions.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"

namespace {

constexpr float kBreathTime = 0.3f;
constexpr float kBreathScale = 1.1f;
constexpr float kStrikeScale = 1.3f;
constexpr float kStrikeEase = 5.0f;

}  // namespace

void PushAttack::construct(Object* owner, const morvix::Value& data) {
    SkillBase::construct(owner, data);
    const float g = g_gameModel->_gridSize.width;
    if (auto* skin = dynamic_cast<PushTaSkin*>(owner->_skin)) {
        _qt = skin->_quantou;
        _sz = skin->_ganzi;
        _jdt = skin->_progressor;
    }
    if (_qt) {
        _qtPos = _qt->getPosition();
        // One cell down in the fist's parent coordinates; the target is worked out once, from the
        // rest position.
        _toPos = _qtPos - eng::Vec2(0.0f, g);
    }
    // The stretch that makes the rod one cell long: a rod 20 high in a grid 80 wide gets 4. A
    // height of zero would divide by zero, so the scale then stays 1.
    if (_sz && _sz->getContentSize().height > 0.0f) _szSclY = g / _sz->getContentSize().height;
    calNo();
}

void PushAttack::init(const morvix::Value& data) {
    SkillBase::init(data);
    _skillState = SkillState::onAttack;
    runBreathAct();
    joinDecFrame();
}

void PushAttack::setDir(Direction dir) {
    _dir = dir;
    calNo();
}

// A tower at a row's end has no front cell that way: the punch does not reach into the next row.
void PushAttack::calNo() {
    _tNo = map_cells::neighbour(g_supFunction->getNoByPoint(_object->getPosition()), _dir).value_or(0);
    _toNo = map_cells::neighbour(_tNo, _dir).value_or(0);
}

void PushAttack::update(float dt) {
    if (!_isWork) return;
    if (_skillState == SkillState::onCD) {
        _elapse += dt;
        // With 1.5 seconds of a 6 second cooldown gone, the ring shows 25.
        if (_jdt) _jdt->setPercentage(static_cast<float>(100.0 * _elapse / _attackCd));
        if (_elapse >= _attackCd) {
            _skillState = SkillState::onAttack;
            _elapse = 0.0;
            runBreathAct();
            if (_jdt) _jdt->setPercentage(100.0f);
        }
    }
    if (_skillState == SkillState::onAttack && isDecFrame()) strikeWhenEnemyInFront();
}

void PushAttack::strikeWhenEnemyInFront() {
    if (_tNo == 0) return;
    const eng::Vec2 centre = g_supFunction->getCenterPointByNo(_tNo);
    for (const auto& [id, enemy] : g_gameModel->queryEnemyByNo(_tNo)) {
        if (!isFreeOnGround(*enemy)) continue;
        const eng::Vec2 d = enemy->getPosition() - centre;
        // The trigger zone is a square with open edges: an offset of (29, -29) sets the punch off,
        // (30, 0) does not.
        if (std::abs(d.x) < kTriggerReach && std::abs(d.y) < kTriggerReach) {
            // Changed at the trigger and not at the fist's return, so the next scan cannot strike
            // again and the cooldown includes the fist's flight.
            _skillState = SkillState::onCD;
            runAct();
            return;
        }
    }
}

void PushAttack::runAct() {
    if (_inAct || !_qt) return;
    _inAct = true;
    stopBreathAct();
    // The blow lands after the 0.08 seconds out, and _inAct falls after another 0.4 back. The
    // callbacks hold the life token because the sprite may outlive the skill.
    _qt->runAction(eng::Sequence::create(
        {eng::Spawn::create({eng::EaseIn::create(eng::MoveTo::create(kOutTime, _toPos), kStrikeEase),
                             eng::EaseIn::create(eng::ScaleTo::create(kOutTime, kStrikeScale), kStrikeEase)}),
         eng::CallFunc::create(_life.guard([this] { hit(); })),
         eng::Spawn::create({eng::MoveTo::create(kInTime, _qtPos), eng::ScaleTo::create(kInTime, 1.0f)}),
         eng::CallFunc::create(_life.guard([this] { _inAct = false; }))}));
    // The rod runs a sequence of its own with the fist's times and easing, which keeps the two
    // together.
    if (_sz) {
        _sz->runAction(
            eng::Sequence::create({eng::EaseIn::create(eng::ScaleTo::create(kOutTime, 1.0f, _szSclY), kStrikeEase),
                                   eng::ScaleTo::create(kInTime, 1.0f)}));
    }
}

void PushAttack::hit() {
    if (g_audioCenter != nullptr) g_audioCenter->playSound("sound_quantou");
    // The cell is read anew at the blow: whoever is free in it now is pushed, even far from the
    // centre. Collecting first keeps the walk apart from anything addWaitStatus may do to the
    // cell's list.
    std::vector<Object*> pushed;
    for (const auto& [id, enemy] : g_gameModel->queryEnemyByNo(_tNo)) {
        if (isFreeOnGround(*enemy)) pushed.push_back(enemy);
    }
    for (Object* enemy : pushed) {
        const morvix::Value data = morvix::Value::newTable();
        data.set("dir", enumValue(_dir));
        data.set("tNo", _toNo);
        // No receiver is named, as the cooldown runs whatever becomes of the push.
        enemy->_logicCtrl->addWaitStatus(createStateData("push", "PushCtrl", data));
    }
}

void PushAttack::runBreathAct() {
    if (!_qt) return;
    _qt->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::ScaleTo::create(kBreathTime, kBreathScale), eng::ScaleTo::create(kBreathTime, 1.0f)})));
}

void PushAttack::stopBreathAct() {
    // The pulse carries no tag, so everything on the fist is stopped; this must therefore come
    // before the strike is started, or it would stop that too.
    if (_qt) _qt->stopAllActions();
}

void PushAttack::clear() {
    _qt.reset();
    _sz.reset();
    _jdt.reset();
    SkillBase::clear();
}
