/*
 * Works as a cycle of states. While ready it looks for enemies at the centre of its cell, notes
 * their ids, tells them they are caught and starts the spikes; a delayed call then deals the
 * damage. When the spikes are down again the cooldown runs, and its end makes the trap ready once
 * more.
 */
#include "app/game/object/trap/spike_weed.h"

#include <cmath>

#include "app/game/ctrl/support/pool_lookup.h"
#include "app/game/ctrl/support/state_show.h"
#include "app/game/game_model.h"
#include "app/game/manager/damage_mgr.h"
#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/scene/sprite.h"
#include "morvix/frame_animation.h"
#include "morvix/package_factory.h"

namespace {

constexpr float kCentreSlack = 20.0f;  // map pixels on either axis
constexpr const char* kFrames = "tool_spikeweed_1_%d.png";
constexpr int kFrameCount = 8;
constexpr float kFrameTime = 0.04f;
constexpr float kHitDelay = 0.2f;  // the wound falls while the spikes rise

}  // namespace

void SpikeWeed::construct(Object* owner, const morvix::Value& args) {
    DecimatedTrap::construct(owner, args);
    _attack = dataNumber("attack");
    _attackCd = dataNumber("attackCd");
    _isBrick = true;
    _sprite = morvix::pFactory::spriteCreate("tool_spikeweed_1_1.png");
    _node->addChild(_sprite);
    _indicator.emplace(*_node, SupportFunction::getPng("tool_spikeweed_off"), CooldownIndicator::Sweep::upward);
    placeOnWorld(-1);
}

void SpikeWeed::init(const morvix::Value& args) {
    DecimatedTrap::init(args);
    // Until this the state is none, in which update neither strikes nor cools down.
    _state = SkillState::onAttack;
}

void SpikeWeed::update(float dt) {
    DecimatedTrap::update(dt);
    CD(dt);
    // Cooling comes first, so the update that ends the cooldown may already strike.
    onAttack();
}

void SpikeWeed::CD(double dt) {
    if (_state != SkillState::onCD) return;
    _cdTime += dt;
    _indicator->set(_cdTime, _attackCd);
    if (_cdTime > _attackCd) {
        _cdTime = 0.0;
        _state = SkillState::onAttack;
        _indicator->show(false);
    }
}

void SpikeWeed::onAttack() {
    // The search timer is asked only while the trap is ready, because the state is tested first.
    if (_state != SkillState::onAttack || !searchDue()) return;
    for (const auto& [id, enemy] : g_gameModel->queryEnemyByNo(_posNo)) {
        const eng::Vec2 at = enemy->getPosition();
        // Both axes must be under 20: an enemy 19 off on each is caught, one 20 off on either is
        // not.
        if (!onGround(*enemy) || struggling(*enemy) || std::abs(at.x - _pos.x) >= kCentreSlack ||
            std::abs(at.y - _pos.y) >= kCentreSlack) {
            continue;
        }
        // Ids and not pointers, since an enemy may be gone before the wound falls.
        _strikeList.push_back(enemy->_objectId);
        morvix::Value data = morvix::Value::newTable();
        data.set("lobj", _objectId);
        data.set("damage", _attack);
        post(*enemy, "inSpike", "InSpikeCtrl", data);
    }
    if (_strikeList.empty()) return;
    // Neither the search nor the cooldown runs in this state, so no second strike starts while the
    // spikes move.
    _state = SkillState::none;
    animateStrike();
}

void SpikeWeed::animateStrike() {
    // Rising takes 8 * 0.04 = 0.32 seconds and sinking as long again, so the cooldown starts about
    // 0.64 seconds after the strike. The delayed damage runs beside it and falls at 0.2.
    _sprite->runAction(morvix::createFramesAni(kFrames, kFrameCount, false, 1.0f, kFrameTime, false, [this] {
        state_show::sound("sound_dici");
        _sprite->runAction(morvix::createReverseFramesAni(kFrames, kFrameCount, false, 1.0f, kFrameTime, false,
                                                          [this] { strikeEnded(); }));
    }));
    _sprite->runAction(
        eng::Sequence::create({eng::DelayTime::create(kHitDelay), eng::CallFunc::create([this] { onDamage(); })}));
}

void SpikeWeed::strikeEnded() {
    _state = SkillState::onCD;
    _cdTime = 0.0;
    _indicator->set(0.0, _attackCd);
    _indicator->show(true);
}

void SpikeWeed::onDamage() {
    for (const int id : _strikeList) {
        if (Object* enemy = findLive<Object>(PoolId::enemy, id)) {
            g_damageMgr->onDamage(enemy, this, _attack, DamageType::SpikeWeed);
        }
    }
    // The next search takes an empty list to mean that nobody was caught, so the old ids must go.
    _strikeList.clear();
}
