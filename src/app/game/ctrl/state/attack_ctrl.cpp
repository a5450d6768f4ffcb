/*
 * Carries out an enemy's bite as a leap. The damage is dealt at once in init; node actions then
 * move the actor to the target's chest while it shrinks, and their final callback kills the actor
 * and finishes the job. The token links that callback to the controller, and finish, stop and
 * clear each disarm it.
 */
#include "app/game/ctrl/state/attack_ctrl.h"

#include "app/game/game_model.h"
#include "app/game/manager/damage_mgr.h"
#include "app/game/object/enemy/enemy_base.h"
#include "app/game/object/roles/test_player.h"
#include "engine/action/actions.h"
#include "engine/scene/node.h"
#include "morvix/assert.h"

void AttackCtrl::construct(Object* owner, const morvix::Value& args) {
    Control::construct(owner, args);
    TestPlayer* hero = g_gameModel->_player;
    if (hero != nullptr && args["tobj"].asNumber(-1.0) == hero->_objectId) _tobj = hero;
    _damage = args["damage"].asNumber(0.0);
}

void AttackCtrl::init(const morvix::Value&) {
    FZ_ASSERT(_object != nullptr && _object->_isLive, "AttackCtrl:init: data is error!");
    setState(StateType::ready);
    auto* hero = dynamic_cast<TestPlayer*>(_tobj);
    if (_tobj == nullptr || (hero != nullptr && !hero->_hasLive)) {
        // The hero fell after the bite was posted: the enemy is counted out and leaves the battle at once, so it
        // can neither linger on the map nor be counted out again by a later death.
        finish();
        _object->die();
        return;
    }
    _object->setStatus(StatusSlot::inStruggle, true, true);
    g_damageMgr->onDamage(_tobj, _object, _damage);
    const eng::Vec2 chest = _tobj->getPosition() + eng::Vec2{0.0f, _tobj->_themeSize.height / 2.0f};
    _token.arm(this);
    eng::Node& node = *_object->_node;
    // The callback captures the token's handle instead of this, so that it no longer reaches the
    // controller once the token is disarmed.
    node.runAction(
        eng::Sequence::create({eng::MoveTo::create(kLeapTime, chest), eng::CallFunc::create([handle = _token.handle()] {
                                   EndToken<AttackCtrl>::call(handle, [](AttackCtrl& self) {
                                       self._object->die();
                                       self.finish();
                                   });
                               })}));
    // Runs beside the move for the same time, so the actor reaches zero size as it arrives.
    node.runAction(eng::ScaleTo::create(kLeapTime, 0.0f));
}

void AttackCtrl::finish() {
    _token.disarm();
    if (auto* enemy = dynamic_cast<EnemyBase*>(_object)) enemy->countOut();
    Control::finish();
}

void AttackCtrl::stop() {
    _token.disarm();
    // Calls the base finish directly: Control::stop would go through the virtual finish above and
    // count out an enemy that was only displaced.
    Control::finish();
}

void AttackCtrl::clear() {
    _token.disarm();
    Control::clear();
}
