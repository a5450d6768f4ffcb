/*
 * Drives an arrow along the planned path from its start cell to the hero, again and again. Each
 * update replans if needed, moves the node to where the path mover stands and drops a fading copy
 * at intervals. At the path's end, or when a new path does not take the arrow's position, it goes
 * back to the start and waits hidden. finish ends all this and also runs from the destructor.
 */
#include "app/game/center/enemypath_prompt.h"

#include "app/game/center/path_finding_center.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/object/roles/test_player.h"
#include "app/game/other/support_function.h"
#include "app/main_ctrl.h"
#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/look_actions.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

namespace {

constexpr const char* kImage = "jiantou.png";

// The rotation that turns the down-pointing picture to a heading.
float rotationOf(double heading) {
    // Heading 270, straight down, gives rotation 0; heading 0, to the right, gives 270; heading
    // 90, upwards, gives 180.
    return static_cast<float>(270.0 - heading);
}

}  // namespace

enemypathPrompt::enemypathPrompt(int startNo) : _startNo(startNo) {
    _node = morvix::pFactory::spriteCreate(kImage);
    _node->setPosition(g_supFunction->getCenterPointByNo(_startNo));
    if (GameLayer* world = g_gameModel->_gameLayer) world->addChild(_node, kZorder);
    setStatus(StatusSlot::curSpeed, _speed, true);
    // The mover is given the address of _path, so the path has to live as long as the mover does.
    _moveByPath.emplace(this, &_path, MoveByPathType::once);
    refresh();
    if (g_mainCtrl != nullptr) g_mainCtrl->scheduleUpdate(this);
}

enemypathPrompt::~enemypathPrompt() {
    finish();
}

void enemypathPrompt::update(float dt) {
    if (_isFinish) return;
    // The count also runs while the arrow walks, so it spaces the starts of runs, not the gaps
    // between them. With 2 seconds, a walk of 0.5 leaves 1.5 hidden, and a walk of 3 starts again
    // on the next update.
    _runInCount -= dt;
    if (_isReRun) {
        if (_runInCount > 0.0) return;
        _isReRun = false;
        _runInCount = _runIn;
        _node->setVisible(true);
    }
    refresh();
    // Sent back to its start by the new path: it waits hidden, dropping no trail.
    if (_isReRun) return;
    const MoveByPath::Result step = _moveByPath->run(dt);
    if (step == MoveByPath::Result::none) {
        refresh();
        return;
    }
    if (_moveByPath->_moveAngle) setAngle(*_moveByPath->_moveAngle);
    const eng::Vec2 at = _moveByPath->_curPos;
    _node->setPosition(at);
    _intervalTimeCount -= dt;
    if (_intervalTimeCount <= 0.0) {
        _intervalTimeCount = _intervalTime;
        createGhost(at);
    }
    if (step == MoveByPath::Result::finish) restart();
}

void enemypathPrompt::refresh() {
    const TestPlayer* hero = g_gameModel->_player;
    if (hero == nullptr) return;
    const eng::Vec2 at = hero->getPosition();
    // Planning is skipped while the hero stands still and a path is held, which makes the call on
    // every frame cheap.
    if (!_path.empty() && SupportFunction::pointIsEqual(at, _playerPoint)) return;
    _endNo = g_supFunction->getNoByPoint(at);
    _playerPoint = at;
    g_pathFinding->getPathByNo(_startNo, _endNo, _path);
    _moveByPath->setPath(&_path);
    if (!_moveByPath->setPosInfByCurPos()) restart();
}

void enemypathPrompt::restart() {
    // The node has to be on the start cell before the mover takes its place from the current
    // position at the end.
    _node->setPosition(g_supFunction->getCenterPointByNo(_startNo));
    _node->setVisible(false);
    _isReRun = true;
    _moveByPath->_ctrlState = StateType::running;
    _moveByPath->setPosInfByCurPos();
}

void enemypathPrompt::setAngle(double heading) {
    _runAngle = heading;
    _node->setRotation(rotationOf(heading));
}

void enemypathPrompt::createGhost(const eng::Vec2& pos) {
    GameLayer* world = g_gameModel->_gameLayer;
    if (world == nullptr) return;
    const auto ghost = morvix::pFactory::spriteCreate(kImage);
    ghost->setPosition(pos);
    ghost->setRotation(rotationOf(_runAngle));
    ghost->setTag(kGhostTag);
    world->addChild(ghost, kZorder);
    ghost->runAction(
        eng::Sequence::create({eng::FadeTo::create(static_cast<float>(_attenuation), 0), eng::RemoveSelf::create()}));
}

void enemypathPrompt::finish() {
    // An explicit call is followed by another from the destructor, and the flag turns that one
    // into nothing. update tests the same flag before it uses the node and the mover released
    // here.
    if (_isFinish) return;
    _isFinish = true;
    if (g_mainCtrl != nullptr) g_mainCtrl->unscheduleUpdate(this);
    if (_node) {
        _node->removeFromParent();
        _node.reset();
    }
    _moveByPath.reset();
}
