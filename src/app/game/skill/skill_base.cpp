/*
 * Ties a skill to its owner and gives the derived skills their shared tools for timing, range and
 * targets. The life cycle has two exits, checkDead when the owner's live event fires and clear,
 * and both pass through leaveOwner. After either one _object is null, so the range tests and
 * whatever else reads the owner may run only before that.
 */
#include "app/game/skill/skill_base.h"

#include "app/game/center/dec_frame_center.h"
#include "app/game/center/object_center.h"
#include "app/game/object/object.h"
#include "app/game/object/skin/skin_base.h"
#include "engine/action/actions.h"
#include "engine/action/composite_actions.h"
#include "engine/scene/node.h"

namespace {

constexpr float kBreathScale = 1.1f;
constexpr float kBreathHalf = 0.5f;

}  // namespace

void SkillBase::construct(Object* owner, const morvix::Value&) {
    _object = owner;
    if (owner != nullptr) {
        owner->liveEvent().connect(this, [this] { checkDead(); });
        _onLiveEvent = true;
    }
}

void SkillBase::init(const morvix::Value& data) {
    if (!data.isTable()) return;
    _attack = data["attack"].asNumber(0.0);
    _attackCd = data["attackCd"].asNumber(0.0);
    _cdTimeCount = 0.0;
    const morvix::Value& range = data["attackRange"];
    // A radius of 200 is kept as 40000 too, so the range tests need no square root.
    _attackRange = range.isTable() ? range[1].asNumber(0.0) : range.asNumber(0.0);
    _attackRangeSqr = _attackRange * _attackRange;
}

void SkillBase::clear() {
    Base::clear();
    leaveOwner();
}

void SkillBase::checkDead() {
    _isLive = false;
    // The flag limits the removal to skills that joined and makes a second call harmless.
    if (_inDecFrame && g_decFrameCenter != nullptr) g_decFrameCenter->decObj(_objectId);
    _inDecFrame = false;
    // An enemy's pool is swept before the skill pool, so the owner may be freed before this skill is cleared.
    leaveOwner();
}

void SkillBase::leaveOwner() {
    // Both exits may run one after the other; the flag lets only the first touch the owner, which
    // may be gone by the second.
    if (_onLiveEvent) {
        _object->liveEvent().disconnect(this);
        _onLiveEvent = false;
    }
    _object = nullptr;
}

/* FRAME DECIMATION */

void SkillBase::joinDecFrame() {
    g_decFrameCenter->addObj(_objectId);
    _inDecFrame = true;
}

bool SkillBase::isDecFrame() const {
    return g_decFrameCenter->objIsUpdate(_objectId);
}

/* COOLDOWN */

bool SkillBase::cooledDown(float dt) {
    if (_skillState != SkillState::onCD) return false;
    _cdTimeCount += dt;
    if (_cdTimeCount < _attackCd) return false;
    // The count is not reset here, so whoever enters onCD has to zero it: left at 2.01 with a
    // cooldown of 2, the next wait would end on its first frame.
    _skillState = SkillState::active;
    return true;
}

/* BREATHING */

void SkillBase::breathAct(bool isPlay) {
    // A repeated call changes nothing, so pulses never stack. Without a body the flag stays as it
    // is, and a later call can still start the pulse.
    if (isPlay == _isBreathAct || _object == nullptr || _object->_skin == nullptr || !_object->_skin->_body) return;
    _isBreathAct = isPlay;
    eng::Node& body = *_object->_skin->_body;
    if (!isPlay) {
        body.stopActionByTag(kBreathTag);
        return;
    }
    auto pulse = eng::RepeatForever::create(eng::Sequence::create(
        {eng::ScaleTo::create(kBreathHalf, kBreathScale), eng::ScaleTo::create(kBreathHalf, 1.0f)}));
    pulse->setTag(kBreathTag);
    body.runAction(pulse);
}

/* TARGETS */

bool SkillBase::isFreeOnGround(const Object& enemy) {
    return enemy._isLive && enemy._spaceZ.ground && !enemy.getStatus(StatusSlot::inStruggle).truthy();
}

bool SkillBase::inRange(const Object& enemy) const {
    const eng::Vec2 d = enemy.getPosition() - _object->getPosition();
    return static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y <= _attackRangeSqr;
}

Object* SkillBase::firstTargetInRange() const {
    // Returns at the first match in pool order, whatever the distance of the others.
    for (const auto& [item, made] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
        auto* enemy = static_cast<Object*>(made.get());
        if (isFreeOnGround(*enemy) && inRange(*enemy)) return enemy;
    }
    return nullptr;
}
