/*
 * Moves the spike a step on each update, tests the enemy pool around its new place, then compares
 * the distance flown with the range. The order matters: hits are tested before the range, so the
 * step that passes the end of the range still strikes. The list of ids already hit lasts for the
 * whole flight and is emptied just before the spike dies.
 */
#include "app/game/object/trap/cct_bullet.h"

#include <algorithm>

#include "app/game/center/object_center.h"
#include "app/game/ctrl/support/battle_cells.h"
#include "app/game/game_model.h"
#include "app/game/manager/damage_mgr.h"
#include "app/game/object/directed.h"
#include "app/game/object/trap/shell_hit.h"
#include "app/game/skill/skill_base.h"
#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "morvix/frame_animation.h"
#include "morvix/package_factory.h"

namespace {

constexpr int kFlightFrames = 6;
constexpr state_effect::Effect kBlast{"fx_baozha_%d.png", 8};
constexpr float kFrameTime = 0.1f;
constexpr float kGrowTime = 0.6f;
constexpr float kGrownScale = 1.3f;

}  // namespace

void cctBullet::construct(Object* owner, const morvix::Value& data) {
    TrapBase::construct(owner, data);
    _attack = data["attack"].asNumber();
    _dir = static_cast<Direction>(static_cast<int>(data["attackDir"].asNumber(enumValue(Direction::Left))));
    _speed = data["speed"].asNumber(500.0);
    // Start of the flight; update measures the distance flown from this point, so it must stay
    // fixed while the node moves.
    _oriPos = _pos;
    _shootRange = data["shootRange"].asNumber();
    _dirVec = battle_cells::unitOf(_dir);
    _h = g_gameModel->_gridSize.height;
    placeOnWorld(0);
    _bulletSp = morvix::pFactory::spriteCreate("fx_chuancita_1.png");
    _bulletSp->setRotation(facingRotation(_dir));
    _node->addChild(_bulletSp);
    _bulletSp->runAction(morvix::createFramesAni("fx_chuancita_%d.png", kFlightFrames, true, 1.0f, kFrameTime));
    _node->runAction(eng::ScaleTo::create(kGrowTime, kGrownScale));
}

void cctBullet::update(float dt) {
    TrapBase::update(dt);
    _node->setPosition(_node->getPosition() + _dirVec * static_cast<float>(_speed * dt));
    triggerDamage();
    const eng::Vec2 flown = _node->getPosition() - _oriPos;
    // Compares squares, which needs no root: with a range of 300 the spike dies once the squared
    // distance passes 90000, and at exactly 300 it still flies.
    if (_isLive && flown.dot(flown) > _shootRange * _shootRange) {
        _hasDamagedList.clear();
        die();
    }
}

void cctBullet::triggerDamage() {
    const eng::Vec2 at = _node->getPosition();
    for (auto [item, object] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
        auto& enemy = static_cast<Object&>(*object);
        // The spike overlaps an enemy for several updates, so without this skip it would deal its
        // full attack again on each of them.
        if (std::find(_hasDamagedList.begin(), _hasDamagedList.end(), enemy._objectId) != _hasDamagedList.end())
            continue;
        if (!SkillBase::isFreeOnGround(enemy)) continue;
        // Larger enemies are hit from farther off: one of 60 by 40 gives 100 * 0.2 + 46 = 66 with
        // the default attack range.
        const double reach = (enemy._collideSize.width + enemy._collideSize.height) * 0.2 + _attackRange;
        const eng::Vec2 d = enemy.getPosition() - at;
        if (d.dot(d) > reach * reach) continue;
        g_damageMgr->onDamage(&enemy, this, _attack);
        _hasDamagedList.push_back(enemy._objectId);
        shell_hit::mark(enemy, kBlast, kHitEffectTag);
    }
}

void cctBullet::destroy() {
    _bulletSp.reset();
    TrapBase::destroy();
}
