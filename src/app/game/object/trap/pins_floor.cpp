/*
 * Deals damage over time in batches: update counts frames and adds up their time, and every third
 * update strikes the enemies on the cell for the whole sum. The total therefore follows elapsed
 * time and not the frame rate. Enemies off the ground or struggling are passed over, without
 * damage, status or mark.
 */
#include "app/game/object/trap/pins_floor.h"

#include <utility>

#include "app/game/ctrl/support/state_show.h"
#include "app/game/game_model.h"
#include "app/game/manager/damage_mgr.h"
#include "app/global_var.h"
#include "engine/action/action.h"
#include "engine/scene/sprite.h"
#include "morvix/frame_animation.h"
#include "morvix/package_factory.h"

namespace {

constexpr int kStrikeEvery = 3;
constexpr float kMarkRise = 0.1f;  // of the enemy's theme height

}  // namespace

void PinsFloor::construct(Object* owner, const morvix::Value& args) {
    TrapBase::construct(owner, args);
    _percentAttack = dataNumber("percentAttack");
    auto sprite = morvix::pFactory::spriteCreate("tool_pinsfloor_1.png");
    sprite->runAction(morvix::createFramesAni("tool_pinsfloor_%d.png", 3, true, 1.0f, 0.15f));
    _node->addChild(sprite);
    _isBrick = true;
    placeOnWorld(-1);
}

void PinsFloor::update(float dt) {
    TrapBase::update(dt);
    ++_count;
    _sum += dt;
    if (_count < kStrikeEvery) return;
    _count = 0;
    // Hands over the sum and clears it in one step. Three updates of 0.05 pass on 0.15, so a
    // percentAttack of 20 deals 3.
    strike(std::exchange(_sum, 0.0));
}

void PinsFloor::strike(double t) {
    for (const auto& [id, enemy] : g_gameModel->queryEnemyByNo(_posNo)) {
        if (!onGround(*enemy) || struggling(*enemy)) continue;
        g_damageMgr->onDamage(enemy, this, _percentAttack * t);
        // Applies to slowed enemies only. The status is set again just when its value has fallen
        // to the limit or below, which keeps the sound and the status from restarting on every
        // strike.
        if (enemy->getStatus(StatusSlot::inSolwSpeed).truthy() &&
            enemy->getStatus(StatusSlot::inNanShou).asNumber() <= g_nanshouRefreshLimt) {
            state_show::sound("sound_nanshou");
            enemy->setStatus(StatusSlot::inNanShou, g_nanshouDur, true);
        }
        mark(*enemy);
    }
}

void PinsFloor::mark(Object& enemy) {
    // The tag marks a spark that is still playing; without this test, strikes would pile up sparks
    // on the same enemy.
    if (enemy._node->getChildByTag(DamageMgr::kPinsMarkTag) != nullptr) return;
    auto spark = morvix::pFactory::spriteCreate("fx_tudingdizhuan_1.png");
    // A tenth of the height above the node's origin: an enemy 100 high shows the spark at 10.
    spark->setPosition(0.0f, enemy._themeSize.height * kMarkRise);
    enemy._node->addChild(spark, 10, DamageMgr::kPinsMarkTag);
    // A plain pointer for the callback: the sprite runs the action that holds it, so a shared
    // pointer would keep the sprite alive through itself.
    eng::Sprite* shown = spark.get();
    spark->runAction(morvix::createFramesAni("fx_tudingdizhuan_%d.png", 3, false, 1.0f, 0.1f, false,
                                             [shown] { shown->removeFromParent(); }));
}
