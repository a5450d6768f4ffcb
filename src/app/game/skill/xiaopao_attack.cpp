/*
 * Runs a cannon through a cycle of cooldown, choice, aim and shot, held in _skillState.
 * chooseTarget moves it from active to onAttack, onAttack returns it to onCD after firing, and
 * rotBarrel returns it to active when the target is gone. The target link outlives the shot, so
 * the barrel goes on following the same enemy during the cooldown.
 */
#include "app/game/skill/xiaopao_attack.h"

#include <cmath>
#include <numbers>

#include "app/game/center/object_center.h"
#include "app/game/ctrl/support/state_show.h"
#include "app/game/object/skin/skin_base.h"
#include "app/game/other/value_point.h"
#include "app/game/skill/barrel_turn.h"
#include "engine/action/actions.h"
#include "engine/action/composite_actions.h"
#include "engine/scene/node.h"
#include "morvix/common_math.h"

namespace {

constexpr float kRecoilScale = 1.2f;
constexpr float kRecoilOut = 0.1f;
constexpr float kRecoilBack = 0.07f;

}  // namespace

void XiaoPaoTaAttack::init(const morvix::Value& data) {
    SkillBase::init(data);
    _skillState = SkillState::onCD;
    joinDecFrame();
}

void XiaoPaoTaAttack::update(float dt) {
    SkillBase::update(dt);
    CD(dt);
    if (isDecFrame()) chooseTarget(dt);
    // The shot comes before the turn because rotBarrel clears and recomputes _aimAt; a barrel that
    // comes into line now fires on the next update at the earliest.
    onAttack(dt);
    rotBarrel(dt);
}

void XiaoPaoTaAttack::clear() {
    _attackTarget.reset();
    SkillBase::clear();
}

void XiaoPaoTaAttack::CD(float dt) {
    if (cooledDown(dt)) _cdTimeCount = 0.0;
}

void XiaoPaoTaAttack::chooseTarget(float) {
    if (_skillState != SkillState::active || _object == nullptr) return;
    // A held target that left the range or is no longer free is dropped first, so a replacement
    // can be taken in the same call.
    if (const Object* held = target(); held != nullptr && !(isFreeOnGround(*held) && inRange(*held)))
        _attackTarget.reset();
    if (target() == nullptr) _attackTarget.set(firstTargetInRange());
    if (target() != nullptr) _skillState = SkillState::onAttack;
    breathAct(target() == nullptr);
}

void XiaoPaoTaAttack::onAttack(float) {
    const Object* aimed = target();
    if (_skillState != SkillState::onAttack || !_aimAt || aimed == nullptr || !isFreeOnGround(*aimed)) return;
    state_show::sound("sound_xiaopaota");
    // The status holds degrees, while cos and sin need radians. At 90 the muzzle lies 48 above the
    // cannon's position.
    const double a = _object->getStatus(StatusSlot::curAngle).asNumber(0.0) * std::numbers::pi / 180.0;
    const eng::Vec2 muzzle =
        _object->getPosition() +
        eng::Vec2{static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))} * kMuzzleLength;
    morvix::Value shell = morvix::Value::newTable();
    shell.set("pos", value_point::pointValue(muzzle));
    shell.set("target", aimed->_objectId);
    shell.set("attack", _attack);
    g_objectCenter->create(TypeInfo::get("xptBullet"), shell);
    _skillState = SkillState::onCD;
    // Tested after the shell is made, so a cannon without a skin body still fires, just without
    // the recoil.
    if (_object->_skin == nullptr || !_object->_skin->_body) return;
    _object->_skin->_body->runAction(eng::Sequence::create(
        {eng::ScaleTo::create(kRecoilOut, kRecoilScale), eng::ScaleTo::create(kRecoilBack, 1.0f)}));
}

void XiaoPaoTaAttack::rotBarrel(float dt) {
    _aimAt = false;
    const Object* aimed = target();
    if (aimed != nullptr && _object != nullptr) {
        double c = _object->getStatus(StatusSlot::curAngle).asNumber(0.0);
        const double t = morvix::commonMath::getAngle(_object->getPosition(), aimed->getPosition());
        _aimAt = barrel_turn::step(c, t, dt);
        if (!_aimAt) _object->setStatus(StatusSlot::curAngle, c, true);
    } else if (_skillState == SkillState::onAttack) {
        // The target vanished before the shot: going back to active instead of onCD keeps the
        // charge for the next enemy.
        _skillState = SkillState::active;
        _attackTarget.reset();
    }
}
