/*
 * Drives an enemy in panic along a path away from a danger until a countdown runs out, and may
 * send it leaping into the sea when a rolling stone is close behind. plan builds the path and the
 * mover, update walks it, and refresh renews the countdown or turns the flight. The marks and the
 * speed go together: hold and release change the marks first and then have the speed manager work
 * the speed out again. The owner must be an Actor, since both cast it without a check.
 */
#include "app/game/ctrl/state/flight_state.h"

#include <array>
#include <cmath>

#include "app/game/center/path_finding_center.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/ctrl/state/road_walk.h"
#include "app/game/ctrl/support/battle_cells.h"
#include "app/game/ctrl/support/state_show.h"
#include "app/game/game_model.h"
#include "app/game/manager/speed_mgr.h"
#include "app/game/object/actor/actor.h"
#include "app/game/other/support_function.h"
#include "engine/scene/node.h"
#include "morvix/assert.h"

namespace {

using battle_cells::onRoad;
using morvix::Value;

Direction directionOf(const Value& value) {
    return static_cast<Direction>(static_cast<int>(value.asNumber()));
}

// Directions are numbered 1 to 4, so the sum is shifted to 0 to 3 for the remainder and back. One
// turn from 4 gives (4 - 1 + 1) % 4 + 1 = 1, and three turns from 1 give 4, a single turn the
// other way.
Direction turned(Direction dir, int quarterTurns) {
    return static_cast<Direction>((enumValue(dir) - 1 + quarterTurns) % 4 + 1);
}

}  // namespace

void RunAwayCtrl::init(const Value& data) {
    FZ_ASSERT(_object != nullptr && data["runAwayDir"].isNumber(), "RunAwayCtrl:init: data is error!");
    _runAwayDir = directionOf(data["runAwayDir"]);
    _rollDir = directionOf(data["rollDir"]);
    readDanger(data);
    setState(StateType::ready);
}

void RunAwayCtrl::readDanger(const Value& data) {
    const Value& pos = data["dangerPos"];
    _dangerPos = {static_cast<float>(pos["x"].asNumber()), static_cast<float>(pos["y"].asNumber())};
    _dangerR = data["dangerR"].asNumber();
}

void RunAwayCtrl::begin() {
    plan();
}

void RunAwayCtrl::plan() {
    g_pathFinding->getRunAwayPathByPos(_object->getPosition(), _runAwayDir, _path);
    _moveByPath.emplace(_object, &_path);
    // With no usable place on the path the flight ends before any mark is taken.
    if (!_moveByPath->setPosInfByCurPos()) {
        setState(StateType::finish);
        return;
    }
    setState(StateType::running);
    hold();
}

void RunAwayCtrl::hold() {
    _marks.hold(*_object, "tao", "runAway");
    g_speedMgr->onSpeed(static_cast<Actor&>(*_object));
}

// A dead actor keeps its marks, but its speed is still worked out again.
void RunAwayCtrl::release() {
    if (_object->_isLive) _marks.release(*_object);
    g_speedMgr->onSpeed(static_cast<Actor&>(*_object));
}

void RunAwayCtrl::update(float dt) {
    _soundintervalTimeCount += dt;
    if (_soundintervalTimeCount >= _soundintervalTime) {
        // The counter restarts between 0.1 and 1.7 s instead of at zero, so the cries do not come
        // at an even beat.
        _soundintervalTimeCount = g_supFunction->randomInt(1, 17) / 10.0;
        state_show::sound("sound_kongju");
    }
    // The leap is only queued here, so the rest of the frame goes on as usual.
    jumpInSea();
    _refreshCount -= dt;
    _countdownCount -= dt;
    if (_countdownCount <= 0.0) {
        setState(StateType::finish);
        return;
    }
    if (!road_walk::isRoad(_object->getPosition()) && !fixErrorPos()) {
        // The look changes only on the switch between running and breathing, not on every frame.
        if (!_marks._isBreath) _marks.show(*_object, "breath", false);
        return;
    }
    if (_marks._isBreath) _marks.show(*_object, "tao", true);
    if (_atPathEnd) return;
    const MoveByPath::Result step = _moveByPath->run(dt);
    if (step == MoveByPath::Result::none) {
        setState(StateType::finish);
        return;
    }
    if (const auto angle = _moveByPath->_moveAngle) {
        _object->setStatus(StatusSlot::curAngle, *angle, true);
        _object->setStatus(StatusSlot::curDir, enumValue(SupportFunction::getDirByAngle(angle)), true);
    }
    const eng::Vec2 next = _moveByPath->_curPos;
    if (road_walk::isRoad(next)) _object->_node->setPosition(next);
    // At the end of its flight path the enemy stays there in panic until the countdown runs out.
    _atPathEnd = step == MoveByPath::Result::finish;
}

bool RunAwayCtrl::fixErrorPos() {
    return road_walk::fixErrorPos(*_object);
}

// The same direction just restarts the countdown. A new one turns the flight but leaves the
// countdown running, and is taken only after _refreshIn seconds have passed since the last turn.
void RunAwayCtrl::refresh(const Value& data) {
    readDanger(data);
    const Direction dir = directionOf(data["runAwayDir"]);
    if (dir == _runAwayDir) {
        _countdownCount = _countdown;
        return;
    }
    if (_refreshCount > 0.0) return;
    _refreshCount = _refreshIn;
    _runAwayDir = dir;
    g_pathFinding->getRunAwayPathByPos(_object->getPosition(), _runAwayDir, _path);
    if (_moveByPath) {
        _moveByPath->setPath(&_path);
        _moveByPath->setPosInfByCurPos();
        // The mover may have finished its old path, so it is set running again and the wait at the
        // path's end is lifted.
        _moveByPath->_ctrlState = StateType::running;
        _atPathEnd = false;
    }
}

// Queues a leap if the stone is near, rolls towards the actor, and the cells ahead and to both
// sides are not road; returns whether it did.
bool RunAwayCtrl::jumpInSea() {
    const eng::Vec2 t = _object->getPosition() - _dangerPos;
    // Measured along the longer axis only: a radius of 100 and cells 80 wide give a reach of 180
    // px.
    const double reach = _dangerR + g_gameModel->_gridSize.width;
    const bool horizontal = std::abs(t.x) > std::abs(t.y);
    const Direction side =
        horizontal ? (t.x > 0 ? Direction::Right : Direction::Left) : (t.y > 0 ? Direction::Up : Direction::Down);
    if (reach < std::abs(horizontal ? t.x : t.y) || side != _rollDir) return false;
    // Counted in columns and rows: at a row's end the cell ahead is the sea beyond the edge, not the next row.
    const eng::CellCoord c = g_supFunction->getCoordByPoint(_object->getPosition());
    const auto next = [](eng::CellCoord from, Direction d) {
        const eng::Vec2 step = battle_cells::unitOf(d);
        return eng::CellCoord{from.x + static_cast<int>(step.x), from.y + static_cast<int>(step.y)};
    };
    const eng::CellGrid& grid = g_supFunction->grid();
    // The grid is asked first, so a cell beyond the edge counts as no road and is never turned
    // into a number.
    const auto road = [&grid](eng::CellCoord cell) { return grid.contains(cell) && onRoad(grid.number(cell)); };
    // Ahead and to both sides of the stone's way, and the two diagonals away from the stone.
    const Direction ahead = side;
    const Direction leftSide = turned(side, 1);
    const Direction rightSide = turned(side, 3);
    const std::array<eng::CellCoord, 3> open{next(c, ahead), next(c, leftSide), next(c, rightSide)};
    for (const eng::CellCoord cell : open) {
        if (road(cell)) return false;
    }
    const std::array<eng::CellCoord, 5> landing{open[0], open[1], open[2], next(open[1], ahead), next(open[2], ahead)};
    // One of five cells is drawn, and the target is then scattered by up to 40 px on each axis, so
    // that a group does not land on one spot.
    const eng::CellCoord at = landing[static_cast<std::size_t>(g_supFunction->randomInt(0, 4))];
    eng::Vec2 target = g_supFunction->getCenterPointByXY(at.x, at.y);
    target.x += static_cast<float>(g_supFunction->randomInt(-40, 40));
    target.y += static_cast<float>(g_supFunction->randomInt(-40, 40));
    const Value point = Value::newTable();
    point.set("x", target.x);
    point.set("y", target.y);
    const Value data = Value::newTable();
    data.set("target", point);
    data.set("jumpInSea", true);
    _object->_logicCtrl->addWaitStatus(createStateData("jump", "JumpCtrl", data));
    return true;
}

bool RunAwayCtrl::pause() {
    release();
    setState(StateType::pause);
    return true;
}

void RunAwayCtrl::resume() {
    // A flight displaced before it began has no path yet; plan makes one and takes the marks
    // itself.
    if (!_moveByPath) {
        plan();
        return;
    }
    setState(StateType::running);
    hold();
}

void RunAwayCtrl::finish() {
    release();
    // The mover points to _path, so it goes first.
    _moveByPath.reset();
    _path.clear();
    Control::finish();
}
