/*
 * Flies a shell to a fixed point with a node action and applies the hit from the callback at its
 * end. init links the target by id and starts the flight; the link is asked again on landing,
 * which leads to trigger or straight to die.
 */
#include "app/game/object/trap/xpt_bullet.h"

#include "app/game/ctrl/support/pool_lookup.h"
#include "app/game/manager/damage_mgr.h"
#include "app/game/object/trap/shell_hit.h"
#include "engine/action/actions.h"
#include "engine/action/composite_actions.h"
#include "engine/scene/sprite.h"
#include "morvix/common_math.h"
#include "morvix/package_factory.h"

namespace {

constexpr state_effect::Effect kHit{"texiao_xiaopao%d.png", 4};
constexpr float kPictureHeading = 270.0f;  // the shell picture points down

}  // namespace

void xptBullet::init(const morvix::Value& data) {
    TrapBase::init(data);
    _attack = data["attack"].asNumber(0.0);
    _target.set(findLive<Object>(PoolId::enemy, static_cast<int>(data["target"].asInt())));
    placeOnWorld(kZorder);
    if (std::shared_ptr<eng::Sprite> picture = morvix::pFactory::spriteCreate("bullet_xiaopaota_1.png")) {
        _node->addChild(picture);
    }
    // The enemy may be gone before the shell is made; without a target there is no aim point, so
    // the shell ends at once.
    const Object* target = _target.get();
    if (target == nullptr) {
        die();
        return;
    }
    const eng::Vec2 aim = target->getPosition();
    // An angle of 270 gives a rotation of 0, as the picture already points that way; an angle of
    // 180 gives 90.
    _node->setRotation(kPictureHeading - static_cast<float>(morvix::commonMath::getAngle(_pos, aim)));
    _node->runAction(eng::Sequence::create({eng::MoveTo::create(kFlightTime, aim), eng::CallFunc::create([this] {
                                                // Only the link is tested, not the distance, so an
                                                // enemy that walked on during the flight is still
                                                // hit.
                                                if (_target.get() != nullptr) {
                                                    trigger();
                                                } else {
                                                    die();
                                                }
                                            })}));
}

void xptBullet::clear() {
    _target.reset();
    // The callback holds a bare `this`; stopping the actions keeps it from running on a cleared
    // shell.
    if (_node) _node->stopAllActions();
    TrapBase::clear();
}

void xptBullet::trigger() {
    Object& target = *_target.get();
    shell_hit::mark(target, kHit, kHitTag);
    g_damageMgr->onDamage(&target, this, _attack);
    die();
}
