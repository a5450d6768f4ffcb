/*
 * Walks an enemy after the hero one frame at a time: update settles what the actor shows, checks
 * that it stands on a road, plans a path if one is due and then takes a step. The plan and the
 * step share _path and the mover that points to it, while _needRefreshPath carries the wish for a
 * new plan from one frame or method to the next. init takes a place in the decimation centre that
 * finish or checkDead must give back. A pause gives up the statuses but keeps the mover, and
 * resume takes them again and plans afresh.
 */
#include "app/game/ctrl/state/chase_ctrl.h"

#include <algorithm>

#include "app/game/center/dec_frame_center.h"
#include "app/game/game_model.h"
#include "app/game/object/enemy/enemy_base.h"
#include "app/game/object/roles/test_player.h"
#include "engine/scene/node.h"
#include "morvix/assert.h"

namespace {

// An unlisted direction gives a zero vector, which makes everyone in a bunch level in the ahead
// ordering.
eng::Vec2 headingOf(Direction dir) {
    switch (dir) {
        case Direction::Right:
            return {1.0f, 0.0f};
        case Direction::Up:
            return {0.0f, 1.0f};
        case Direction::Left:
            return {-1.0f, 0.0f};
        case Direction::Down:
            return {0.0f, -1.0f};
        default:
            return {};
    }
}

Direction dirOf(const Object& actor) {
    return static_cast<Direction>(static_cast<int>(actor.getStatus(StatusSlot::curDir).asNumber(0.0)));
}

}  // namespace

void ChaseCtrl::construct(Object* owner, const morvix::Value& args) {
    Control::construct(owner, args);
    _target = findTarget(args["target"]);
    if (args["moveType"].isString()) _moveType = std::string(args["moveType"].asString());
    _prevPos = morvix::Value::newTable();
}

// A missing id reads as -1. An id other than the hero's gives null, which init asserts against and
// refresh ignores.
Object* ChaseCtrl::findTarget(const morvix::Value& id) {
    // Every chaser hunts the hero, who stays for the whole battle.
    TestPlayer* hero = g_gameModel != nullptr ? g_gameModel->_player : nullptr;
    return hero != nullptr && id.asNumber(-1.0) == hero->_objectId ? hero : nullptr;
}

void ChaseCtrl::init(const morvix::Value&) {
    FZ_ASSERT(_object != nullptr && _target != nullptr && _target->_isLive, "ChaseCtrl:init: data is error!");
    setState(StateType::ready);
    g_decFrameCenter->addObj(_objectId, true);
    _inPool = true;
}

void ChaseCtrl::begin() {
    // The mover starts without a path. _needRefreshPath is true from the start, so the first step
    // comes only after plan has set one.
    _moveByPath.emplace(_object, nullptr, MoveByPathType::once);
    holdStatuses();
    setState(StateType::running);
}

void ChaseCtrl::holdStatuses() {
    _behaviour.walk(*_object, _moveType);
    if (!_job.held()) _job.set(*_object, "chase");
}

void ChaseCtrl::releaseStatuses() {
    _behaviour.release(*_object);
    _job.release(*_object);
}

void ChaseCtrl::update(float dt) {
    Object& actor = *_object;
    const double ill = actor.getStatus(StatusSlot::inNanShou).asNumber(0.0);
    // inNanShou is a countdown in seconds: at 0.5 the actor shows "nanshou" for about half a
    // second. It goes on falling below zero, which reads the same as zero.
    actor.setStatus(StatusSlot::curBehaviourState, ill > 0.0 ? std::string("nanshou") : _moveType);
    actor.setStatus(StatusSlot::inNanShou, ill - dt, true);
    if (_target == nullptr || !_target->_isLive) {
        setState(StateType::finish);
        return;
    }
    // An actor off the road that cannot be nudged back waits, and neither plans nor steps in this
    // frame.
    if (!road_walk::isRoad(actor.getPosition()) && !fixErrorPos()) {
        _behaviour.wait(actor);
        return;
    }
    // This comes before the test below, so a renewed walk gets its new plan in the same frame.
    if (_behaviour.walkOn(actor, _moveType)) _needRefreshPath = true;
    if ((_needRefreshPath || g_decFrameCenter->objIsUpdate(_objectId)) && !plan()) return;
    step(dt);
}

// A failed search raises the flag again, so the next frame tries once more instead of waiting for
// the slow phase. The actor takes no step meanwhile.
bool ChaseCtrl::plan() {
    _needRefreshPath = false;
    if (!g_pathFinding->getPathByPos(_object->getPosition(), _target->getPosition(), _path)) {
        _needRefreshPath = true;
        return false;
    }
    _moveByPath->setPath(&_path);
    _moveByPath->setPosInfByCurPos();
    return true;
}

void ChaseCtrl::step(float dt) {
    Object& actor = *_object;
    const eng::Vec2 p = actor.getPosition();
    const morvix::Value speed = actor.getStatus(StatusSlot::curSpeed);
    // The slowed speed stands in the status only while the mover runs. Putting the old one back
    // keeps the slowdown from compounding frame after frame, and lets the others in the bunch sort
    // by the full speed.
    actor.setStatus(StatusSlot::curSpeed, calSpeed(speed.asNumber(0.0), p, dirOf(actor), actor._objectId), true);
    const MoveByPath::Result result = _moveByPath->run(dt);
    actor.setStatus(StatusSlot::curSpeed, speed, true);
    if (result == MoveByPath::Result::none) {
        setState(StateType::finish);
        return;
    }
    road_walk::setHeading(actor, *_moveByPath);
    // A step that would end off the road leaves both the actor and prevPos as they were. Otherwise
    // prevPos records where the actor stood before this step, which calSpeed reads.
    if (road_walk::isRoad(_moveByPath->_curPos)) {
        _prevPos.set("x", p.x);
        _prevPos.set("y", p.y);
        _prevPos.set("ischk", 1);
        actor.setStatus(StatusSlot::prevPos, _prevPos, true);
        actor._node->setPosition(_moveByPath->_curPos);
    }
    if (result == MoveByPath::Result::finish) {
        // The end of a path is never the end of the chase: the next frame plans from where the actor stands.
        _needRefreshPath = true;
        _moveByPath->_ctrlState = StateType::running;
    }
}

// Ranks the bunch by speed, then by how far along the heading each one is, and slows by rank.
// Heroes, and objects that are not an EnemyBase, keep their speed.
double ChaseCtrl::calSpeed(double speed, const eng::Vec2& curPos, Direction dir, int objid) {
    if (_object->_group == Group::Player) return speed;
    const auto* self = dynamic_cast<const EnemyBase*>(_object);
    if (self == nullptr) return speed;
    const eng::Vec2 heading = headingOf(dir);
    _crowd.clear();
    for (const auto& [id, other] : g_gameModel->queryEnemyByNo(self->_posNo)) {
        if (!other->_isLive || !other->_spaceZ.ground || dirOf(*other) != dir) continue;
        // Those that have stepped are measured from where they stood before their last step, so
        // the order of updates within a frame matters less. One without a recorded step is
        // measured where it is.
        const morvix::Value& prev = other->getStatus(StatusSlot::prevPos);
        const eng::Vec2 ref =
            prev["ischk"].asNumber(0.0) == 1.0
                ? eng::Vec2{static_cast<float>(prev["x"].asNumber(0.0)), static_cast<float>(prev["y"].asNumber(0.0))}
                : other->getPosition();
        const double dx = ref.x - curPos.x;
        const double dy = ref.y - curPos.y;
        if (dx * dx + dy * dy >= kCrowdDisSqr) continue;
        _crowd.push_back({other->getStatus(StatusSlot::curSpeed).asNumber(0.0),
                          static_cast<double>(ref.x) * heading.x + static_cast<double>(ref.y) * heading.y, id});
    }
    // The actor itself is normally among the members, so a single one means there is nobody to
    // give way to.
    if (_crowd.size() <= 1) return speed;
    std::sort(_crowd.begin(), _crowd.end(), [](const Member& a, const Member& b) {
        return a.speed != b.speed ? a.speed > b.speed : a.ahead > b.ahead;
    });
    const auto me = std::find_if(_crowd.begin(), _crowd.end(), [objid](const Member& m) { return m.objId == objid; });
    if (me == _crowd.end()) return speed;
    const double n = static_cast<double>(_crowd.size());
    const double k = static_cast<double>(me - _crowd.begin() + 1);
    // With four in the bunch and a speed of 100, the first keeps 50 + 50 * 4/4 = 100, the second
    // gets 87.5, the third 75 and the last 50 + 50 * 1/4 = 62.5.
    return speed * kCrowdFactor + speed * kCrowdFactor * (n - k + 1.0) / n;
}

bool ChaseCtrl::fixErrorPos() {
    return road_walk::fixErrorPos(*_object);
}

bool ChaseCtrl::pause() {
    releaseStatuses();
    setState(StateType::pause);
    return true;
}

void ChaseCtrl::resume() {
    setState(StateType::running);
    // A chase displaced before it began has no mover yet: without one the enemy would stand for ever.
    if (!_moveByPath) _moveByPath.emplace(_object, nullptr, MoveByPathType::once);
    holdStatuses();
    _needRefreshPath = true;
}

void ChaseCtrl::refresh(const morvix::Value& data) {
    Object* target = findTarget(data["target"]);
    if (target == nullptr || !target->_isLive || target == _target) return;
    _target = target;
    _needRefreshPath = true;
}

void ChaseCtrl::finish() {
    if (_object->_isLive) releaseStatuses();
    // The mover goes before the path is cleared, because it holds a pointer to it.
    _moveByPath.reset();
    _path.clear();
    // A chase that ends before its enemy dies gives its phase back, so the slow pool does not fill with the dead.
    leavePool();
    Control::finish();
}

void ChaseCtrl::checkDead() {
    leavePool();
    Control::checkDead();
}

// finish and checkDead may both come here; _inPool lets only the first call after init take the
// actor out.
void ChaseCtrl::leavePool() {
    if (!_inPool) return;
    _inPool = false;
    if (g_decFrameCenter != nullptr) g_decFrameCenter->decObj(_objectId);
}
