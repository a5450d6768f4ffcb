/*
 * Rolls the stone along a line of cells that starts where it was laid. The facing yields three
 * things that must agree: the unit vector that moves it, the line on which it crushes, and the
 * target that ends the roll. Starting work sets it rolling once; from then on each update spins
 * and moves it, computes the line anew, checks for the end, warns on a timer and crushes. Its
 * death also stops the rolling sound.
 */
#include "app/game/object/trap/rolling_stone.h"

#include <algorithm>

#include "app/game/center/audio_center.h"
#include "app/game/center/object_center.h"
#include "app/game/ctrl/support/battle_cells.h"
#include "app/game/game_model.h"
#include "app/game/manager/damage_mgr.h"
#include "app/ui/wdiget/map_cells.h"
#include "engine/action/action.h"
#include "engine/scene/sprite.h"
#include "morvix/frame_animation.h"
#include "morvix/package_factory.h"

namespace {

constexpr float kRaise = 40.0f;       // the stone stands above its point
// An image of 100 by 100 gives (100 + 100) * 0.25 = 50, half its side.
constexpr float kReachShare = 0.25f;  // of the image's width plus height
constexpr float kCrushShare = 0.2f;   // of an enemy's collision width plus height

bool horizontal(Direction dir) {
    return dir == Direction::Right || dir == Direction::Left;
}

}  // namespace

void RollingStone::construct(Object* owner, const morvix::Value& args) {
    TrapBase::construct(owner, args);
    // Without a numeric direction in the data the stone keeps its default, Left.
    if (const morvix::Value dir = getPropValue("data", "dir"); dir.isNumber()) {
        _dir = static_cast<Direction>(static_cast<int>(dir.asNumber()));
    }
    _unit = battle_cells::unitOf(_dir);
    _h = g_gameModel->_gridSize.height;
    _stone = morvix::pFactory::spriteCreate("tool_gunshi_1.png");
    const eng::Size size = _stone->getContentSize();
    _reach = (size.width + size.height) * kReachShare;
    _node->addChild(_stone);
    placeOnWorld(0, {0.0f, kRaise});
}

void RollingStone::init(const morvix::Value& args) {
    TrapBase::init(args);
    computeLine();
}

/* FACING */

void RollingStone::setDir(Direction dir) {
    _dir = dir;
    _unit = battle_cells::unitOf(dir);
    computeLine();
}

void RollingStone::setWork(bool work) {
    _work = work;
    // Switching work off only records the wish, and a second start is ignored, so dust and sound
    // are made once.
    if (!work || _rolling) return;
    startRolling();
    _rolling = true;
}

void RollingStone::startRolling() {
    const bool across = horizontal(_dir);
    auto dust = morvix::pFactory::spriteCreate(across ? "fx_gunshi_1.png" : "fx_gunshi2_1.png");
    dust->runAction(morvix::createFramesAni(across ? "fx_gunshi_%d.png" : "fx_gunshi2_%d.png", 4, true));
    const eng::Size size = _stone->getContentSize();
    // The dust trails half an image behind: rolling right with a width of 100 puts it at x = -50.
    dust->setPosition(_unit * -(across ? size.width : size.height) * 0.5f);
    dust->setFlippedX(_dir == Direction::Left);
    dust->setFlippedY(_dir == Direction::Up);
    _node->addChild(dust, across ? 1 : -1);
    // The id is kept because die needs it to stop the sound.
    if (g_audioCenter != nullptr) _sound = g_audioCenter->playSound("sound_gunshi", true);
}

/* THE LINE */

void RollingStone::computeLine() {
    const GameModel& model = *g_gameModel;
    const int c = _posNo;
    const int width = model._gridNum.width;
    // Cells count from 1. With a width of 10, cell 23 gives 23 - 22 % 10 = 21 as the row's first
    // cell and 30 as its last.
    const int rowFirst = c - (c - 1) % width;
    const int rowLast = rowFirst + width - 1;
    _line.clear();
    _line.push_back(c);
    while (true) {
        // The map's edge ends the line on its edge cell: nothing beyond the grid joins it.
        const std::optional<int> next = map_cells::neighbour(_line.back(), _dir);
        if (!next) break;
        const int n = *next;
        const bool rowEdge = (_dir == Direction::Right && n >= rowLast) || (_dir == Direction::Left && n <= rowFirst);
        // An edge cell joins the line without being tested for road, and the line stops there.
        if (rowEdge || n <= 1 || n >= model.cellCount()) {
            _line.push_back(n);
            break;
        }
        // A cell that is not road stays out, so the target is the last cell before it. If the very
        // first neighbour fails, the line is the stone's own cell alone.
        if (!battle_cells::onRoad(n)) break;
        _line.push_back(n);
    }
    _target = g_supFunction->getCenterPointByNo(_line.back());
}

bool RollingStone::onLine(int no) const {
    return std::find(_line.begin(), _line.end(), no) != _line.end();
}

/* ROLLING */

void RollingStone::update(float dt) {
    TrapBase::update(dt);
    if (!_rolling || !_isLive) return;
    // The sum of the unit's parts is 1 for right and up and -1 for left and down, which sets the
    // sense of the spin.
    _angle += kSpin * (_unit.x + _unit.y) * dt;
    _stone->setRotation(_angle);
    _node->setPosition(_node->getPosition() + _unit * (kSpeed * dt));
    // Computed on each rolling update, so the line and its target follow what counts as road at
    // that moment.
    computeLine();
    // Past its end the stone goes, but this update's warning and crush still happen.
    if (passedTarget()) die();
    _warnTime += dt;
    // The timer starts full, so the first rolling update warns. Later, at 60 updates a second,
    // nine steps make 0.15 and ten make 0.167, so every tenth update warns.
    if (_warnTime >= kWarnEvery) {
        _warnTime = 0.0;
        warn();
    }
    crush();
}

// Only the axis of travel counts, and standing exactly on the target is not yet past it.
bool RollingStone::passedTarget() const {
    const eng::Vec2 at = _node->getPosition();
    switch (_dir) {
        case Direction::Right:
            return at.x > _target.x;
        case Direction::Left:
            return at.x < _target.x;
        case Direction::Up:
            return at.y > _target.y;
        default:
            return at.y < _target.y;
    }
}

void RollingStone::warn() {
    const int own = g_supFunction->getNoByPoint(_node->getPosition());
    _markCount = 0;
    // The own cell comes first and carries the rolling direction, so an enemy there is told to run
    // ahead of the stone.
    _marks[_markCount++] = {own, _dir};
    for (const Direction away : {Direction::Right, Direction::Left, Direction::Up, Direction::Down}) {
        int cell = own;
        for (int step = 0; step < kWarnCells; ++step) {
            const std::optional<int> next = map_cells::neighbour(cell, away);
            // The first cell that is not road ends this arm; road beyond the gap is not warned.
            if (!next || !battle_cells::onRoad(*next)) break;
            cell = *next;
            _marks[_markCount++] = {cell, away};
        }
    }
    morvix::Value dangerPos;  // made for the first enemy warned
    for (auto [item, object] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
        auto& enemy = static_cast<Object&>(*object);
        if (!enemy._isLive) continue;
        const int cell = g_supFunction->getNoByPoint(enemy.getPosition());
        const auto end = _marks.begin() + _markCount;
        const auto mark =
            std::find_if(_marks.begin(), end, [cell](const auto& marked) { return marked.first == cell; });
        if (mark == end) continue;
        if (dangerPos.isNil()) {
            dangerPos = morvix::Value::newTable();
            dangerPos.set("x", _node->getPositionX());
            dangerPos.set("y", _node->getPositionY());
        }
        morvix::Value data = morvix::Value::newTable();
        data.set("runAwayDir", enumValue(mark->second));
        data.set("dangerPos", dangerPos);
        data.set("dangerR", _reach);
        data.set("rollDir", enumValue(_dir));
        enemy.setMsg(EventType::RunAway, data);
    }
}

void RollingStone::crush() {
    for (auto [item, object] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
        auto& enemy = static_cast<Object&>(*object);
        // Being near is not enough: an enemy on a cell beside the line is spared even within
        // reach.
        if (!onGround(enemy) || !onLine(g_supFunction->getNoByPoint(enemy.getPosition()))) continue;
        // An enemy of 50 by 50 adds 0.2 * 100 = 20 to a stone's reach of 50, making 70. Both sides
        // are compared squared, here 4900, which saves the root.
        const float reach = kCrushShare * (enemy._collideSize.width + enemy._collideSize.height) + _reach;
        if (SupportFunction::getDisSqrByNode(*enemy._node, *_node) <= reach * reach) {
            g_damageMgr->onDamage(&enemy, this, kDamage);
        }
    }
}

void RollingStone::die() {
    TrapBase::die();
    // The exchange empties _sound as it is read, so dying twice does not stop the sound twice.
    if (_sound && g_audioCenter != nullptr) g_audioCenter->stopSound(std::exchange(_sound, std::nullopt));
}
