#include "app/game/manager/damage_mgr.h"

#include <algorithm>

#include "app/game/center/audio_center.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/object/object.h"
#include "app/game/object/roles/test_player.h"
#include "engine/action/actions.h"
#include "engine/scene/node.h"

namespace {

using morvix::Value;

// The hero's hurt states by _damageActState: 1 breathing, 2 running.
constexpr int kBreathing = 1;
constexpr int kRunning = 2;

// The node the hurt actions run on: the skin's body, or the actor's own node when it has no skin.
eng::Node* hurtNode(const Object& actor) {
    eng::Node* const body = actor.skeletonBody();
    return body != nullptr ? body : actor._node.get();
}

}  // namespace

void DamageMgr::onDamage(Object* victim, Object*, double amount, std::optional<DamageType> damageType) const {
    if (victim == nullptr) {
        return;
    }
    const double hp = std::max(0.0, victim->getStatus(StatusSlot::curHp).asNumber() - amount);
    victim->setStatus(StatusSlot::curHp, hp, true);
    if (victim->_group == Group::Enemy) {
        startEnemyHurt(*victim);
    } else if (g_gameModel != nullptr && victim == g_gameModel->_player) {
        startHeroHurt(*g_gameModel->_player);
        if (g_audioCenter != nullptr) {
            g_audioCenter->playSound("sound_zhujuehurted");
        }
    }
    if (hp == 0.0) {
        postDeath(*victim, damageType);
    }
}

void DamageMgr::startEnemyHurt(Object& enemy) {
    eng::Node* const node = hurtNode(enemy);
    if (node == nullptr || node->getActionByTag(kHurtActionTag) != nullptr) {
        return;
    }
    // The window runs on the enemy's own body, whose actions stop when the enemy leaves the stage, so the enemy
    // outlives every call of it.
    const auto window = eng::Sequence::create({eng::DelayTime::create(kHurtTime), eng::CallFunc::create([&enemy] {
                                                   enemy.setStatus(StatusSlot::inOnDamage, false, true);
                                               })});
    window->setTag(kHurtActionTag);
    node->runAction(window);
    enemy.setStatus(StatusSlot::inOnDamage, true, true);
}

void DamageMgr::startHeroHurt(TestPlayer& hero) {
    eng::Node* const node = hurtNode(hero);
    if (node == nullptr || node->getActionByTag(kHurtActionTag) != nullptr) {
        return;
    }
    const GameModel& model = *g_gameModel;
    if (model._damageActState == kBreathing) {
        hero.setStatus(StatusSlot::curBehaviourState, "hurt_1");
    } else if (model._damageActState == kRunning) {
        hero.setStatus(StatusSlot::curBehaviourState, "hurt_2");
    }
    // The grey lasts as long as the hurt animation the behaviour change just started.
    const float half = static_cast<float>(hero._curAniTime > 0.0 ? hero._curAniTime : kHurtTime) / 2.0f;
    const auto reaction = eng::Sequence::create(
        {eng::TintTo::create(half, 150, 150, 150), eng::TintTo::create(half, 255, 255, 255), eng::CallFunc::create([] {
             // The hero is looked up again rather than held: the battle may have ended meanwhile.
             GameModel* const now = g_gameModel;
             if (now == nullptr || now->_player == nullptr) {
                 return;
             }
             if (now->_damageActState == kBreathing) {
                 now->_player->setStatus(StatusSlot::curBehaviourState, "breath");
             } else if (now->_damageActState == kRunning) {
                 now->_player->setStatus(StatusSlot::curBehaviourState, "run");
             }
         })});
    reaction->setTag(kHurtActionTag);
    node->runAction(reaction);
}

void DamageMgr::postDeath(Object& victim, std::optional<DamageType> damageType) {
    if (!damageType && victim._node && victim._node->getChildByTag(kPinsMarkTag) != nullptr) {
        damageType = DamageType::PinsFloor;
    }
    if (!victim._isLive || victim._logicCtrl == nullptr) {
        return;
    }
    const Value data = Value::newTable();
    if (damageType) {
        data.set("type", enumValue(*damageType));
    }
    victim._logicCtrl->addWaitStatus(createStateData("death", "DeathCtrl", data));
}
