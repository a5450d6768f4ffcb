/*
 * Drives a growing ring by its radius: update adds speed times dt, strikes once through trigger
 * when the radius reaches the range, and ends the object later. The picture follows the radius by
 * scaling, but the damage does not depend on it. init must run first, as it sets the range and the
 * picture radius that update divides by.
 */
#include "app/game/object/trap/ybt_bullet.h"

#include <algorithm>

#include "app/game/center/object_center.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/manager/damage_mgr.h"
#include "app/game/object/trap/shell_hit.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

namespace {

constexpr state_effect::Effect kBurst{"fx_yinbota_%d.png", 12};
constexpr state_effect::Effect kHurt{"fx_hurt_%d.png", 5};
constexpr float kStartScale = 0.01f;
constexpr double kFadeFromScale = 0.7;
// A body reaches out of its centre by a fifth of its collision width plus height.
constexpr double kBodyReach = 0.2;

}  // namespace

void ybtBullet::init(const morvix::Value& data) {
    TrapBase::init(data);
    _attack = data["attack"].asNumber(0.0);
    _speed = data["speed"].asNumber(kDefaultSpeed);
    _attackRange = data["attackRange"].asNumber(0.0);
    _attackRangeSqr = _attackRange * _attackRange;
    const eng::Vec2 centre{0.0f, kCentreRise};
    placeOnWorld(0, centre);
    _bulletSp = morvix::pFactory::spriteCreate("bullet_shengbo_1.png");
    if (_bulletSp) {
        _bulletSp->setScale(kStartScale);
        _node->addChild(_bulletSp, kRingZ);
        // At least 1, so that a picture without width cannot make update divide by zero.
        _ybtBulletRidius = std::max(1.0f, _bulletSp->getContentSize().width / 2.0f);
    }
    state_effect::play(kBurst, g_gameModel->_gameLayer, kBurstZ, _pos + centre);
}

void ybtBullet::update(float dt) {
    TrapBase::update(dt);
    _curRidius += _speed * dt;
    // With range 100 and speed 200 the blow falls after about 0.5 s and the end comes after about
    // 0.7 s. The else keeps the two in separate updates, so even one very long dt strikes before
    // the ring dies.
    if (!_hasDamaged && _curRidius >= _attackRange) {
        trigger();
        _hasDamaged = true;
    } else if (_curRidius >= _attackRange + kFadeBeyond) {
        die();
        return;
    }
    _curScale = _curRidius / _ybtBulletRidius;
    // A ring without a picture still strikes and ends on time, since both are decided above.
    if (!_bulletSp) return;
    _bulletSp->setScale(static_cast<float>(_curScale));
    // Opacity drops from 255 to about 165 once the scale passes 0.7, is 127 at scale 1, and would
    // be negative at 2, where max holds it at 0 before the narrowing cast.
    if (_curScale > kFadeFromScale)
        _bulletSp->setOpacity(static_cast<std::uint8_t>(std::max(0.0, 255.0 - 128.0 * _curScale)));
}

void ybtBullet::trigger() {
    for (const auto& [item, made] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
        auto* enemy = static_cast<Object*>(made.get());
        if (!enemy->_isLive || !enemy->_spaceZ.ground) continue;
        // A body of 40 by 60 adds 20, so a range of 150 reaches its centre at 170. Comparing
        // squares below avoids a root.
        const double reach = kBodyReach * (enemy->_collideSize.width + enemy->_collideSize.height) + _attackRange;
        // Measured from the tower, as the watch that started the ring measured: from the drawn centre above it
        // the ring would miss an enemy just inside the range below the tower.
        const eng::Vec2 d = enemy->getPosition() - _pos;
        if (static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y > reach * reach) continue;
        g_damageMgr->onDamage(enemy, this, _attack);
        shell_hit::mark(*enemy, kHurt, kHurtTag);
    }
}
