/*
 * Turns a bridge a quarter clockwise at each change and carries the enemies on it along.
 * startChange notes the riders in _onBridge, flips _curDir and switches the road marks; update
 * then turns the bridge and the riders by equal steps until _rotateAngle is used up. finishChange
 * ends the turn and puzzles the riders and the enemies near the far cell.
 */
#include "app/game/object/environment_device/rotate_bridge1.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/ctrl/support/battle_cells.h"
#include "app/game/ctrl/support/state_show.h"
#include "app/game/game_model.h"
#include "app/game/object/enemy/enemy_base.h"
#include "app/game/object/roles/test_player.h"
#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

namespace {

constexpr int kSegmentsOrder = 999;
constexpr int kDiscOrder = -10;
constexpr int kFarRange = 3;  // the far cell and two road steps beyond

void puzzle(EnemyBase& enemy) {
    enemy._logicCtrl->addWaitStatus(createStateData("yiWening", "YiWeningCtrl", morvix::Value::newTable()));
}

}  // namespace

void RotateBridge1::construct(Object* owner, const morvix::Value& args) {
    BridgeBase::construct(owner, args);
    _initDir = static_cast<int>(_tiledData["dir"].asInt());
    _isBrick = true;
    addToWorld(-1, brickOffset());
    _bridge = eng::Node::create();
    const float step = g_gameModel->_gridSize.height;
    // The cell that gets the pivot picture: 2 for a length of 3, 3 for a length of 5.
    const int middle = (_length + 1) / 2;
    for (int i = 1; i <= _length; ++i) {
        auto segment =
            morvix::pFactory::spriteCreate(i == middle ? "env_rotatebridge_up_1.png" : "env_rotatebridge_1.png");
        segment->setPosition(0.0f, offsetOf(i, step));
        // The falling order draws each segment beneath the one before it.
        _bridge->addChild(segment, -i);
        _brigeList.push_back(std::move(segment));
    }
    _node->addChild(_bridge, kSegmentsOrder);
    auto disc = morvix::pFactory::spriteCreate("env_rotatebridge_down_1.png");
    // The disc keeps its own size at length 3 and grows in proportion, to twice that at length 6.
    disc->setScale(static_cast<float>(_length) / 3.0f);
    disc->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, kDiscSpeed)));
    _node->addChild(disc, kDiscOrder);
}

void RotateBridge1::init(const morvix::Value& args) {
    BridgeBase::init(args);
    _upDownRoadNO = lineCells(false);
    _leftRightRoadNO = lineCells(true);
    _curDir = _initDir == 2 ? 2 : 1;
    // construct lays the segments out vertically, so a horizontal start is reached by turning the
    // whole node.
    if (_curDir == 2) _bridge->setRotation(90.0f);
    changeRoadState(true);
}

void RotateBridge1::changeRoadState(bool state) {
    const bool vertical = _curDir == 1;
    // Blocking comes first: a cell that lies on both lines, as where they cross, is opened again
    // by the second call. The other order would leave it blocked.
    markCells(vertical ? _leftRightRoadNO : _upDownRoadNO, !state);
    markCells(vertical ? _upDownRoadNO : _leftRightRoadNO, state);
}

void RotateBridge1::startChange() {
    _isBusy = true;
    // The riders are collected before the direction flips and the marks change, while the cells
    // are still those of the line the bridge is leaving.
    _onBridge = enemiesOn(currentCells());
    _rotateAngle = 90.0;
    _curDir = _curDir == 1 ? 2 : 1;
    changeRoadState(true);
    state_show::sound("sound_xuanzhuan");
}

void RotateBridge1::update(float dt) {
    BridgeBase::update(dt);
    if (!_isBusy) return;
    // The last step is cut to what is left, so with 4 degrees to go a step of 6 becomes 4. The
    // turn ends on exactly a quarter and errors do not add up over many changes.
    const double step = std::min(kRotateSpeed * dt, _rotateAngle);
    carry(step);
    _bridge->setRotation(_bridge->getRotation() + static_cast<float>(step));
    _rotateAngle -= step;
    if (_rotateAngle <= 0.0) finishChange();
}

void RotateBridge1::carry(double degrees) {
    // Clockwise on the screen, y up.
    const double a = degrees * std::numbers::pi / 180.0;
    // Turns each rider's offset from the pivot at _pos. At 90 degrees c is 0 and s is 1, so an
    // offset of (0, 10) becomes (10, 0): from above the pivot to its right.
    const auto c = static_cast<float>(std::cos(a));
    const auto s = static_cast<float>(std::sin(a));
    for (const int id : _onBridge) {
        EnemyBase* enemy = liveEnemy(id);
        if (enemy == nullptr) continue;
        const eng::Vec2 d = enemy->getPosition() - _pos;
        enemy->_node->setPosition(_pos + eng::Vec2{d.x * c + d.y * s, d.y * c - d.x * s});
    }
}

void RotateBridge1::finishChange() {
    _isBusy = false;
    // Has to come before the list is cleared, since it reads the riders from it.
    enemyResponse();
    _onBridge.clear();
}

// Counted in columns and rows: a bridge near the map's side has no far cell beyond it, not one in the next row.
int RotateBridge1::farCell() const {
    const eng::CellGrid& grid = g_supFunction->grid();
    const eng::CellCoord hero = grid.coord(g_gameModel->_player->_posNo);
    const eng::CellCoord at = grid.coord(_posNo);
    // Two cells to the side away from the hero: with the hero in column 3 and the bridge in column
    // 5 this gives column 7. A hero in the bridge's own column gives 0, which means no far cell.
    const auto away = [](int toHero) { return toHero == 0 ? 0 : toHero < 0 ? 2 : -2; };
    // _curDir is already the new direction here, so the far cell is sought along the line the
    // bridge has just left.
    const eng::CellCoord far = _curDir == 2 ? eng::CellCoord{at.x, at.y + away(hero.y - at.y)}
                                            : eng::CellCoord{at.x + away(hero.x - at.x), at.y};
    return far != at && grid.contains(far) ? grid.number(far) : 0;
}

void RotateBridge1::enemyResponse() {
    const int far = farCell();
    // Without a far cell nobody is puzzled, the riders included.
    if (far == 0) return;
    const GameModel& model = *g_gameModel;
    for (const int no : g_supFunction->getSearchNo(far, kFarRange, battle_cells::onRoad)) {
        for (const auto& [id, object] : model.queryEnemyByNo(no)) {
            auto& enemy = static_cast<EnemyBase&>(*object);
            if (onGround(enemy)) puzzle(enemy);
        }
    }
    for (const int id : _onBridge) {
        EnemyBase* enemy = liveEnemy(id);
        // Riders come from the list made at the start of the turn; one that has died or left the
        // ground since is passed over.
        if (enemy != nullptr && enemy->_spaceZ.ground) puzzle(*enemy);
    }
}
