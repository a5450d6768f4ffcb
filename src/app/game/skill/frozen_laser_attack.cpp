/*
 * Keeps a set of beams topped up to a limit and, once full, spreads them over more enemies. Each
 * decision frame either fills free slots or retargets, never both. The beam list, the target list
 * and the count are changed together when a beam is given or removed, while the frost count on
 * each enemy tells what beams of other towers are doing.
 */
#include "app/game/skill/frozen_laser_attack.h"

#include <algorithm>

#include "app/game/center/object_center.h"
#include "app/game/ctrl/support/pool_lookup.h"
#include "app/game/object/object.h"
#include "app/game/object/trap/frozen_laser_bullet.h"

namespace {

int frostCount(const Object& enemy) {
    return static_cast<int>(enemy.getStatus(StatusSlot::inFrozenLaser)["count"].asNumber());
}

}  // namespace

void FrozenLaserAttack::init(const morvix::Value& data) {
    LaserAttack::init(data);
    const morvix::Value& range = data["attackRange"];
    _speed = range["speed"].asNumber();
    _num = static_cast<int>(range["num"].asNumber(1.0));
    joinDecFrame();
}

void FrozenLaserAttack::update(float dt) {
    if (!isDecFrame()) return;
    onAttack(dt);
    // Runs after onAttack, so a beam gained in this same frame already stops the breathing.
    breathAct(_curAttNum < 1);
}

void FrozenLaserAttack::onAttack(float) {
    if (_curAttNum < _num) {
        fill();
    } else {
        retarget();
    }
}

bool FrozenLaserAttack::holds(int enemyId) const {
    return std::find(_attTarget.begin(), _attTarget.end(), enemyId) != _attTarget.end();
}

void FrozenLaserAttack::fill() {
    _maybeTarget.clear();
    for (auto [item, object] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
        auto& enemy = static_cast<Object&>(*object);
        if (!isValid(enemy) || holds(enemy._objectId)) continue;
        // Enemies already frosted are set aside and served only if beams remain. With two free
        // beams, A frosted, and B and C not, B and C get them; with three, A gets the last.
        if (frostCount(enemy) > 0) {
            _maybeTarget.push_back(&enemy);
            continue;
        }
        giveBeam(enemy);
        if (_curAttNum >= _num) return;
    }
    for (const Object* shared : _maybeTarget) {
        if (_curAttNum >= _num) return;
        giveBeam(*shared);
    }
}

void FrozenLaserAttack::giveBeam(const Object& enemy) {
    const morvix::Value data = morvix::Value::newTable();
    data.set("lobj", _objectId);
    data.set("tobj", enemy._objectId);
    // Nothing is recorded when create returns null, so the slot stays free and a later decision
    // frame tries again.
    if (Base* beam = g_objectCenter->create(TypeInfo::get("FrozenLaserBullet"), data)) {
        _myLaser.push_back(beam->_objectId);
        ++_curAttNum;
        _attTarget.push_back(enemy._objectId);
    }
}

// Only a beam on an enemy that another frost beam also holds moves: a beam of its own is never taken off a target.
void FrozenLaserAttack::retarget() {
    const auto shared = [](const FrozenLaserBullet* beam) {
        const Object* target = beam != nullptr ? findLive<Object>(PoolId::enemy, beam->_tobj) : nullptr;
        // The target's count includes this beam itself, so only a count above 1 means that another
        // beam is there too. A beam or target no longer live counts as not shared.
        return target != nullptr && frostCount(*target) > 1;
    };
    // Leaves before the enemy pool is scanned when no beam could move.
    if (std::none_of(_myLaser.begin(), _myLaser.end(),
                     [&](int id) { return shared(findLive<FrozenLaserBullet>(PoolId::trap, id)); })) {
        return;
    }
    _maybeTarget.clear();
    for (auto [item, object] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
        auto& enemy = static_cast<Object&>(*object);
        if (isValid(enemy) && frostCount(enemy) == 0) _maybeTarget.push_back(&enemy);
    }
    // Pairs each shared beam with the next unfrosted enemy, so no two beams get the same one. With
    // three shared beams and two free enemies, the two oldest beams move and the third stays.
    auto next = _maybeTarget.begin();
    for (const int id : _myLaser) {
        if (next == _maybeTarget.end()) return;
        FrozenLaserBullet* const beam = findLive<FrozenLaserBullet>(PoolId::trap, id);
        if (!shared(beam)) continue;
        // Needs the beam's old target id, so it comes before changeTarget.
        std::replace(_attTarget.begin(), _attTarget.end(), beam->_tobj, (*next)->_objectId);
        beam->changeTarget(**next);
        ++next;
    }
}

void FrozenLaserAttack::removeTarget(int beamId, int enemyId) {
    // The count drops only when the enemy was really listed, so a repeated call cannot take it
    // down twice.
    if (const auto held = std::find(_attTarget.begin(), _attTarget.end(), enemyId); held != _attTarget.end()) {
        --_curAttNum;
        _attTarget.erase(held);
    }
    std::erase(_myLaser, beamId);
}
