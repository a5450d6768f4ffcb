/*
 * Throws the enemies on its cell to a target cell along its facing. The target is worked out
 * ahead, at init and whenever the facing changes, and the throw only hands it over. In work the
 * trap goes from ready, through a short wait after somebody steps on, to the launch, where enemies
 * are thrown in the same update; the end of the sprite's jump starts the cooldown, which leads
 * back to ready.
 */
#include "app/game/object/trap/throw_trap.h"

#include <algorithm>

#include "app/game/center/audio_center.h"
#include "app/game/center/zorder_center.h"
#include "app/game/ctrl/support/battle_cells.h"
#include "app/game/game_model.h"
#include "app/ui/wdiget/map_cells.h"
#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

namespace {

constexpr float kSpringSide = 0.25f;  // grid heights either side of the centre
constexpr float kJumpTime = 1.0f;
constexpr float kJumpHeight = 50.0f;
constexpr int kLaunchZ = 10;
constexpr int kRestZ = -1;
constexpr int kBlackHoleLayer = 1;

const char* facingName(Direction dir) {
    switch (dir) {
        case Direction::Right:
            return "right";
        case Direction::Up:
            return "up";
        case Direction::Down:
            return "down";
        default:
            return "left";
    }
}

Direction opposite(Direction dir) {
    switch (dir) {
        case Direction::Right:
            return Direction::Left;
        case Direction::Left:
            return Direction::Right;
        case Direction::Up:
            return Direction::Down;
        default:
            return Direction::Up;
    }
}

bool isBlackHole(int no) {
    const Object* holder = g_gameModel->getNoSpaceData(no, kBlackHoleLayer);
    return holder != nullptr && holder->getPropValue("name").asString() == "blackhole";
}

}  // namespace

void ThrowTrap::construct(Object* owner, const morvix::Value& args) {
    TrapBase::construct(owner, args);
    _attackCd = dataNumber("attackCd");
    _range = static_cast<int>(dataNumber("range"));
    // A direction in the map data also sets the trap to work at once.
    if (const morvix::Value& dir = args["tiledData"]["dir"]; dir.isNumber()) {
        _dir = static_cast<Direction>(static_cast<int>(dir.asNumber()));
        _work = true;
    }
    _isBrick = true;
    const float side = kSpringSide * g_gameModel->_gridSize.height;
    for (const float x : {-side, side}) {
        auto spring = morvix::pFactory::spriteCreate("fx_tanshe.png");
        spring->setPosition(x, 0.0f);
        _node->addChild(spring, -1);
    }
    _sprite = morvix::pFactory::spriteCreate("tool_throwtrap_left_1.png");
    _node->addChild(_sprite);
    _indicator.emplace(*_node, "tool_throwtrap_off_left.png", CooldownIndicator::Sweep::upward);
    // Needs the sprite and the indicator, so both are made before it.
    showFacing();
    placeOnWorld(kRestZ, g_zorderCenter->_brickOffset);
}

void ThrowTrap::init(const morvix::Value& args) {
    TrapBase::init(args);
    _state = SkillState::ready;
    computeTarget();
}

/* FACING */

void ThrowTrap::setDir(Direction dir) {
    _dir = dir;
    // The target depends on the facing, so a turn that skipped this would throw the old way.
    computeTarget();
    showFacing();
}

void ThrowTrap::showFacing() {
    const std::string facing = facingName(_dir);
    setPicture(*_sprite, "tool_throwtrap_" + facing + "_1.png");
    _indicator->setPicture(SupportFunction::getPng("tool_throwtrap_off_" + facing));
}

// Finds the landing cell in three passes: out to the full range, back to the nearest road, then
// back again in search of a black hole. With a range of 3 and no road on the third cell, the
// second is taken if it is road. If no cell ahead is road, the trap's own cell remains.
void ThrowTrap::computeTarget() {
    const int c = _posNo;
    // Steps along the facing up to the range, never off the map nor round a row's end.
    int candidate = c;
    for (int step = 0; step < _range; ++step) {
        const std::optional<int> next = map_cells::neighbour(candidate, _dir);
        if (!next) break;
        candidate = *next;
    }
    // Walking back retraces the steps made outwards, so a neighbour exists until the own cell is
    // reached. This holds only while opposite is the exact reverse of the facing.
    const Direction back = opposite(_dir);
    while (candidate != c && !battle_cells::onRoad(candidate)) candidate = *map_cells::neighbour(candidate, back);
    // The search starts at the far end, so of two black holes on the way the farther one wins. The
    // own cell is not tested.
    for (int cell = candidate; cell != c; cell = *map_cells::neighbour(cell, back)) {
        if (isBlackHole(cell)) {
            candidate = cell;
            break;
        }
    }
    _tNo = candidate;
}

/* WORKING */

void ThrowTrap::update(float dt) {
    TrapBase::update(dt);
    // Out of work everything stands still, the cooldown included.
    if (!_work) return;
    if (_state == SkillState::onCD) {
        _cdTime += dt;
        _indicator->set(_cdTime, _attackCd);
        if (_cdTime >= _attackCd) {
            _cdTime = 0.0;
            _state = SkillState::ready;
            _indicator->show(false);
        }
    }
    // Tested after the cooldown, so the update that ends it can already notice an enemy.
    if (_state == SkillState::ready) {
        if (!_triggered) {
            // Once triggered, the trap launches after the wait even if the enemy has left
            // meanwhile.
            _triggered = somebodyOnTop();
        } else if ((_wait += dt) >= kWait) {
            _wait = 0.0;
            _triggered = false;
            launch();
        }
    }
    // The launch above sets this state, so the throw follows in the same update.
    if (_state == SkillState::onAttack) throwAll();
}

bool ThrowTrap::somebodyOnTop() const {
    const auto& here = g_gameModel->queryEnemyByNo(_posNo);
    // An enemy in a struggle does not set off the trap.
    return std::any_of(here.begin(), here.end(),
                       [](const auto& entry) { return onGround(*entry.second) && !struggling(*entry.second); });
}

void ThrowTrap::launch() {
    _state = SkillState::onAttack;
    _node->setLocalZOrder(kLaunchZ);
    // The jump has no displacement, so the sprite comes down where it started. Its callback is
    // what begins the cooldown.
    _sprite->runAction(
        eng::Sequence::create({eng::EaseExponentialOut::create(eng::JumpBy::create(kJumpTime, {}, kJumpHeight, 1)),
                               eng::CallFunc::create([this] {
                                   _state = SkillState::onCD;
                                   _cdTime = 0.0;
                                   _indicator->set(0.0, _attackCd);
                                   _indicator->show(true);
                                   _node->setLocalZOrder(kRestZ);
                               })}));
}

void ThrowTrap::throwAll() {
    if (g_audioCenter != nullptr) g_audioCenter->playSound("sound_tanshe");
    morvix::Value data = morvix::Value::newTable();
    data.set("tNo", _tNo);
    for (const auto& [id, enemy] : g_gameModel->queryEnemyByNo(_posNo)) {
        // Wider than the trigger's test: once the trap fires, enemies in a struggle are thrown
        // too.
        if (onGround(*enemy)) post(*enemy, "catapult", "ThrowCtrl", data);
    }
    // Leaving the attack state limits a launch to one throw. The trap then idles until the jump
    // ends.
    _state = SkillState::none;
}
