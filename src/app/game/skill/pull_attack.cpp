/*
 * Runs the hook as a chain of states: active looks for an enemy, ready turns onto it and requests
 * the pull, onAttack throws, and onCD waits. The request and the throw both need _aimAt, which
 * rotBarrel sets at the end of a frame for the next one. The throw itself is an action sequence on
 * the hook sprite, whose callbacks start the enemy's flight and then the cooldown. The pull is
 * remembered by its object id, since it may end while the hook is in the air.
 */
#include "app/game/skill/pull_attack.h"

#include <cmath>
#include <numbers>

#include "app/game/center/audio_center.h"
#include "app/game/center/object_center.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/ctrl/state/forced_moves.h"
#include "app/game/ctrl/support/pool_lookup.h"
#include "app/game/game_model.h"
#include "app/game/object/object.h"
#include "app/game/object/skin/pull_ta_skin.h"
#include "app/game/other/type_info.h"
#include "app/game/other/value_point.h"
#include "app/game/skill/barrel_turn.h"
#include "engine/action/actions.h"
#include "engine/action/ease_actions.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "morvix/common_math.h"
#include "morvix/frame_animation.h"

namespace {

using morvix::commonMath::getAngle;
using morvix::commonMath::getRotationAngle;

constexpr int kBreathFrames = 4;
constexpr float kBreathFrameTime = 0.1f;
constexpr float kThrowEase = 5.0f;
// A shark is dropped farther out, so its long body lands clear of the tower.
constexpr double kSharkDrop = 1.75;

// Degrees counted anticlockwise from the right; the default case serves Left, the facing the skill
// starts with.
double facingAngle(Direction dir) {
    switch (dir) {
        case Direction::Right:
            return 0.0;
        case Direction::Up:
            return 90.0;
        case Direction::Down:
            return -90.0;
        default:
            return -180.0;
    }
}

}  // namespace

void PullAttack::construct(Object* owner, const morvix::Value& data) {
    SkillBase::construct(owner, data);
    calData();
    // The record gives the full opening, and half is kept because it is compared with the
    // deviation to either side: 90 becomes 45.
    _angleRange = data["attackRange"]["angle"].asNumber() * 0.5;
    _oRidius = g_gameModel->_gridSize.height;
    _nRidius = kSharkDrop * _oRidius;
    // With a skin of another type these pointers stay null, which is why the methods below test
    // them before use.
    if (auto* skin = dynamic_cast<PullTaSkin*>(owner->_skin)) {
        _gz = skin->_gouzi;
        _sz = skin->_zhengzi;
        _szSz = skin->_zhengziSpSz;
        _jdt = skin->_progressor;
    }
    // Taken once: the sector and the drop point are measured from here, while distances use the
    // owner's current position.
    myPos = owner->getPosition();
    if (_gz) _gzPos = _gz->getPosition();
}

void PullAttack::init(const morvix::Value& data) {
    SkillBase::init(data);
    // Starts in active, so the first hook after switching on needs no cooldown.
    _skillState = SkillState::active;
    runBreathAct();
    joinDecFrame();
}

void PullAttack::setDir(Direction dir) {
    _dir = dir;
    calData();
}

void PullAttack::calData() {
    _dirAngle = facingAngle(_dir);
}

double PullAttack::aim() const {
    return _object->getStatus(StatusSlot::curAngle).asNumber();
}

void PullAttack::setAim(double angle) {
    _object->setStatus(StatusSlot::curAngle, angle, true);
}

void PullAttack::dropTarget() {
    // Returns to the search without a cooldown, as no hook was thrown for this target.
    _skillState = SkillState::active;
    _attackTarget.reset();
}

void PullAttack::update(float dt) {
    if (!_isWork) return;
    // Runs first, so a cooldown that ends in this frame lets the search below run in the same
    // frame.
    CD(dt);
    if (isDecFrame()) chooseTarget(dt);
    // The pull and the throw go by the aim of the frame before.
    ready(dt);
    onAttack(dt);
    rotBarrel(dt);
    updateSz(dt);
}

void PullAttack::CD(float dt) {
    if (_skillState != SkillState::onCD) return;
    if (_jdt) _jdt->setPercentage(static_cast<float>(100.0 * _elapse / _attackCd));
    _elapse += dt;
    if (_elapse < _attackCd) return;
    _elapse = 0.0;
    _skillState = SkillState::active;
    runBreathAct();
    if (_jdt) _jdt->setPercentage(100.0f);
}

// The farthest enemy of the sector; the first of equals in pool order, and never one on the tower itself.
void PullAttack::chooseTarget(float) {
    if (_skillState != SkillState::active) return;
    Object* farthest = nullptr;
    double farthestSqr = 0.0;
    for (auto [item, object] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
        auto& enemy = static_cast<Object&>(*object);
        if (!isFreeOnGround(enemy)) continue;
        const eng::Vec2 d = enemy.getPosition() - _object->getPosition();
        const double distSqr = d.dot(d);
        if (distSqr >= _attackRangeSqr || distSqr <= farthestSqr) continue;
        // Facing up at 90 with a half opening of 45, an enemy at 130 deviates by 40 and passes;
        // one at 135 is already outside.
        if (std::abs(getRotationAngle(_dirAngle, getAngle(myPos, enemy.getPosition()))) >= _angleRange) continue;
        farthestSqr = distSqr;
        farthest = &enemy;
    }
    // Set even when nothing was found, which empties the link; the state then stays active and the
    // next decimation frame searches again.
    _attackTarget.set(farthest);
    if (farthest != nullptr) _skillState = SkillState::ready;
}

void PullAttack::ready(float) {
    if (_skillState != SkillState::ready || !_aimAt) return;
    Object* const enemy = target();
    // The choice may be several frames old by now: the enemy may have died, left the ground or
    // begun to struggle, and the barrel may point outside the sector.
    if (enemy == nullptr || !isFreeOnGround(*enemy) || std::abs(getRotationAngle(_dirAngle, aim())) >= _angleRange) {
        dropTarget();
        return;
    }
    const double drop = enemy->_typeinfo->typeInfoName() == "Shayu" ? _nRidius : _oRidius;
    const double rad = aim() * std::numbers::pi / 180.0;
    // With cells 80 high and the barrel at 90 degrees, the point lies 80 above the tower, or 1.75
    // * 80 = 140 for a shark.
    _tpos = myPos +
            eng::Vec2(static_cast<float>(std::cos(rad)), static_cast<float>(std::sin(rad))) * static_cast<float>(drop);
    const morvix::Value data = morvix::Value::newTable();
    data.set("dropPoint", value_point::pointValue(_tpos));
    data.set("lobj", _objectId);
    enemy->_logicCtrl->addWaitStatus(createStateData("pull", "PullCtrl", data, mesReceiver()));
}

void PullAttack::pullBegun(PullCtrl& pull) {
    // The throw hangs on this state, so the hook does not fly for a pull that was merely
    // requested.
    _skillState = SkillState::onAttack;
    _tobjLog = pull._objectId;
}

void PullAttack::onAttack(float) {
    if (_skillState == SkillState::onAttack && _aimAt) runAct();
}

void PullAttack::runAct() {
    // onAttack calls this each frame while the state lasts; the flag keeps a second throw from
    // starting on top of the first.
    if (_inAct || !_gz) return;
    _inAct = true;
    if (g_audioCenter != nullptr) g_audioCenter->playSound("sound_quantou");
    const Object* const enemy = target();
    // The distance becomes the hook's travel along its own y axis; without a living enemy it is 0
    // and the hook stays at rest while the sequence still runs to its end.
    const float reach = enemy != nullptr ? enemy->getPosition().distance(_object->getPosition()) : 0.0f;
    stopBreathAct();
    const auto arrive = [this] {
        // The token proves only that the skill object exists; _isLive also rules out a skill that
        // is dead but not yet destroyed. The id lookup gives null when the pull has ended
        // meanwhile.
        PullCtrl* const pull = _isLive ? findLive<PullCtrl>(PoolId::ctrl, _tobjLog) : nullptr;
        if (pull != nullptr && pull->_object->_isLive) pull->startAct();
        _tobjLog = 0;
    };
    // The cooldown counts from here, 0.1 + 0.25 = 0.35 seconds after the throw, and the cable is
    // cut to zero height because updateSz no longer runs once _inAct is false.
    const auto back = [this] {
        _inAct = false;
        _skillState = SkillState::onCD;
        if (_sz) _sz->setTextureRect({0.0f, 0.0f, _szSz.width, 0.0f});
    };
    _gz->runAction(eng::Sequence::create(
        {eng::EaseIn::create(eng::MoveTo::create(kOutActTime, {_gzPos.x, _gzPos.y - reach}), kThrowEase),
         eng::CallFunc::create(_life.guard(arrive)), eng::MoveTo::create(kInActTime, _gzPos),
         eng::CallFunc::create(_life.guard(back))}));
}

void PullAttack::rotBarrel(float dt) {
    if (_skillState == SkillState::onCD) return;
    _aimAt = false;
    double c = aim();
    if (const Object* enemy = target()) {
        // The angle c is written back only while the barrel is still turning; once aimed, it is
        // left as it was.
        _aimAt = barrel_turn::step(c, getAngle(_object->getPosition(), enemy->getPosition()), dt);
        if (!_aimAt) setAim(c);
        return;
    }
    // With no target the barrel drifts back to its facing, slower the nearer it gets: 90 degrees
    // off with dt 0.02, it turns 1.8 in this frame.
    const double delta = getRotationAngle(c, _dirAngle);
    if (std::abs(delta) > barrel_turn::kAimedWithin) c += delta * dt;
    setAim(c);
    // With _aimAt false, ready returns before its own checks, so a tower whose target has died
    // must be released here to search again.
    if (_skillState == SkillState::ready || _skillState == SkillState::onAttack) dropTarget();
}

void PullAttack::updateSz(float) {
    if (!_inAct || !_sz || !_gz) return;
    // The visible cable is as long as the hook's way from rest: rest at y 20 and hook at -100 show
    // 120. Never negative, should the hook stand above its rest point.
    _sz->setTextureRect({0.0f, 0.0f, _szSz.width, std::max(0.0f, _gzPos.y - _gz->getPositionY())});
}

void PullAttack::runBreathAct() {
    if (!_gz) return;
    auto breath = morvix::createFramesAni("tower_laqu_%d.png", kBreathFrames, true, 1.0f, kBreathFrameTime);
    breath->setTag(kBreathActionTag);
    _gz->runAction(breath);
}

// Stopping the animation leaves whichever frame it had reached, so the first picture is put back
// before the throw.
void PullAttack::stopBreathAct() {
    if (!_gz) return;
    _gz->stopActionByTag(kBreathActionTag);
    if (const std::shared_ptr<eng::SpriteFrame> rest = morvix::loadFrame("tower_laqu_1.png")) _gz->setSpriteFrame(rest);
}

void PullAttack::clear() {
    _attackTarget.reset();
    _gz.reset();
    _sz.reset();
    _jdt.reset();
    SkillBase::clear();
}
