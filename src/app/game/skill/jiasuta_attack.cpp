/*
 * Watches whether the hero is inside a circle and touches the speed rule only when that answer
 * changes. _hasAddSpeed remembers the last answer, and the skill's object id names the term, so
 * the same term is later removed.
 */
#include "app/game/skill/jiasuta_attack.h"

#include "app/game/game_model.h"
#include "app/game/manager/speed_mgr.h"
#include "app/game/object/roles/test_player.h"

void JiasuTaAttack::init(const morvix::Value& data) {
    SkillBase::init(data);
    _pos = _object->getPosition();
    _hasAddSpeed = false;
}

void JiasuTaAttack::update(float) {
    followHero();
}

void JiasuTaAttack::followHero() {
    const TestPlayer* hero = g_gameModel->_player;
    bool inside = false;
    if (hero != nullptr && hero->_isLive && hero->_spaceZ.ground) {
        const eng::Vec2 d = hero->getPosition() - _pos;
        // Compares squared distances, which spares a square root; the rim itself counts as inside.
        inside = d.dot(d) <= _attackRangeSqr;
    }
    if (inside != _hasAddSpeed) setRaise(inside);
}

void JiasuTaAttack::setRaise(bool on) {
    _hasAddSpeed = on;
    if (g_gameModel->_player == nullptr) return;
    if (on) {
        g_speedMgr->setSpeedTerm(*g_gameModel->_player, _objectId, _attack);
    } else {
        g_speedMgr->removeSpeedTerm(*g_gameModel->_player, _objectId);
    }
}

void JiasuTaAttack::checkDead() {
    SkillBase::checkDead();
    // Withdraws the term when the tower goes while the hero is still inside, since no later update
    // would do it.
    if (_hasAddSpeed) setRaise(false);
}
