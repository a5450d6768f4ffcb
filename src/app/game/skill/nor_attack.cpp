/*
 * Measures the gap between the two actors on decimation frames and posts one attack request when
 * they touch. The flag _hasOver ties the methods together: finish raises it, onAttack stops on it,
 * and acceptMes lowers it on a discard.
 */
#include "app/game/skill/nor_attack.h"

#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/object/roles/test_player.h"

void NorAttack::init(const morvix::Value&) {
    const TestPlayer& hero = *g_gameModel->_player;
    const double contact = _object->_collideSize.width / 2.0 + hero._collideSize.width / 2.0;
    // Bodies 40 and 60 wide touch below 20 + 30 = 50, so 2500 is kept and compared with squared
    // distances.
    _contactSqr = contact * contact;
    _damage = _object->getStatus(StatusSlot::curDamage).asNumber(0.0);
    joinDecFrame();
}

void NorAttack::update(float dt) {
    SkillBase::update(dt);
    const TestPlayer* hero = g_gameModel->_player;
    if (isDecFrame() && hero != nullptr && hero->_isLive) onAttack(dt);
}

void NorAttack::onAttack(float) {
    if (_hasOver || _object == nullptr) return;
    const TestPlayer& hero = *g_gameModel->_player;
    const eng::Vec2 d = hero.getPosition() - _object->getPosition();
    const double distanceSqr = static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y;
    if (distanceSqr < _contactSqr && hero._spaceZ.ground && _object->_spaceZ.ground &&
        !_object->getStatus(StatusSlot::inStruggle).truthy() && hero._hasLive) {
        finish();
    }
}

void NorAttack::finish() {
    // Raised before the post, so a refusal that arrives during addWaitStatus can still lower it.
    _hasOver = true;
    if (_object == nullptr || _object->_logicCtrl == nullptr) return;
    morvix::Value data = morvix::Value::newTable();
    data.set("tobj", g_gameModel->_player->_objectId);
    data.set("damage", _damage);
    _object->_logicCtrl->addWaitStatus(createStateData("attack", "AttackCtrl", data, mesReceiver()));
}

void NorAttack::acceptMes(const StateMes& message) {
    if (message.mesType == StatusMes::discard) _hasOver = false;
}
