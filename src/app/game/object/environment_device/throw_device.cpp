/*
 * Moves through a cycle of states: ready, onAttack, none while the spring bounces, onCD, and ready
 * again. update drives the steps, except that the callback at the end of the bounce starts the
 * recharge. The throw is not carried out here: each actor in the cell gets a waiting "catapult"
 * state that names the target cell. A spring without a direction never leaves the state none.
 */
#include "app/game/object/environment_device/throw_device.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/game/center/path_finding_center.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/ctrl/support/state_show.h"
#include "app/game/game_model.h"
#include "app/game/object/enemy/enemy_base.h"
#include "app/game/object/roles/test_player.h"
#include "engine/action/actions.h"
#include "engine/action/ease_actions.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "morvix/log.h"
#include "morvix/package_factory.h"

namespace {

constexpr int kRestOrder = -1;
constexpr int kLaunchOrder = 10;
constexpr float kJumpHeight = 50.0f;
constexpr float kJumpTime = 1.0f;

// Picture names by direction value, Right, Up, Left, Down (1 to 4).
constexpr std::array<const char*, 4> kSides = {"right", "up", "left", "down"};

}  // namespace

void ThrowDevice::construct(Object* owner, const morvix::Value& args) {
    EnvDeviceBase::construct(owner, args);
    const std::optional<int> target = targetCell("throws nothing");
    // Without a target the spring aims at its own cell, for which calDir has no direction, so both
    // cases end up unaimed.
    _tNo = target.value_or(_posNo);
    _triggerCd = dataNumber("cd");
    _isBrick = true;
    if (const std::optional<Direction> dir = calDir()) {
        _dir = *dir;
    } else {
        _aimed = false;
        if (target)
            morvix::logf("level %d: spring tile %lld aims at its own cell %d; it throws nothing",
                         g_gameModel->_tollgateId, static_cast<long long>(_tiledData["tiledID"].asInt()), _posNo);
    }
    // Springs may stand off the road: their cell is walked onto.
    if (!g_gameModel->_mapBricks.contains(_posNo)) g_pathFinding->setNodeInfByNo(_posNo, true);
    addToWorld(kRestOrder, brickOffset());
    // The two coils sit a quarter of the cell height left and right of the middle.
    const float coil = g_gameModel->_gridSize.height / 4.0f;
    for (const float x : {-coil, coil}) {
        auto spring = morvix::pFactory::spriteCreate("fx_tanshe.png");
        spring->setPosition(x, 0.0f);
        _node->addChild(spring, -1);
    }
    // Direction values start at 1 and the array at 0: Up is 2 and takes entry 1. An unaimed spring
    // keeps the default direction and so gets the "up" picture.
    const std::string side = kSides[static_cast<std::size_t>(enumValue(_dir) - 1)];
    _main = morvix::pFactory::spriteCreate("env_spring_" + side + "_1.png");
    _node->addChild(_main);
    _recharge = bottomUpBar(SupportFunction::getPng("env_spring_off_" + side));
    const eng::Size size = _main->getContentSize();
    _recharge->setPosition(size.width / 2.0f, size.height / 2.0f);
    _recharge->setVisible(false);
    // As a child of the main picture the recharge bar moves along with it.
    _main->addChild(_recharge);
}

void ThrowDevice::init(const morvix::Value& args) {
    EnvDeviceBase::init(args);
    // An unaimed spring stays in the state none, where update neither arms nor throws.
    if (_aimed) _skillState = SkillState::ready;
}

std::optional<Direction> ThrowDevice::calDir() const {
    // Cells count from 1 along the rows. With 10 columns, cell 15 has 4 columns to its left and 5
    // to its right: target 12 (-3) is Left, 20 (+5) is Right, 21 (+6) is past the row's end and so
    // Up, and 5 (-10) is Down. A target in another row gives Up or Down even when its column
    // differs.
    const int dn = _tNo - _posNo;
    const int columns = g_gameModel->_gridNum.width;
    const int c = (_posNo - 1) % columns;  // columns to its left
    const int r = columns - c - 1;         // columns to its right
    if (dn < 0 && -dn <= c) return Direction::Left;
    if (dn > 0 && dn <= r) return Direction::Right;
    if (dn < 0) return Direction::Down;
    if (dn > 0) return Direction::Up;
    return std::nullopt;
}

void ThrowDevice::update(float dt) {
    EnvDeviceBase::update(dt);
    CD(dt);
    if (_skillState == SkillState::ready) onReady(dt);
    // Tested after onReady, so the throw falls in the same update as the launch.
    if (_skillState == SkillState::onAttack) onAttack();
}

bool ThrowDevice::someoneStandsHere() const {
    for (const auto& [id, object] : g_gameModel->queryEnemyByNo(_posNo)) {
        if (onGround(static_cast<const EnemyBase&>(*object))) return true;
    }
    return heroStandsHere();
}

void ThrowDevice::onReady(float dt) {
    if (!_hasTrigger) {
        // The arming frame adds nothing to the wait. Once armed, the spring goes off even if the
        // actor has left, and throws whoever is there by then.
        _hasTrigger = someoneStandsHere();
        return;
    }
    _inWaitTime += dt;
    if (_inWaitTime >= kWaitTime) launch();
}

void ThrowDevice::launch() {
    _inWaitTime = 0.0;
    _hasTrigger = false;
    _skillState = SkillState::onAttack;
    _node->setLocalZOrder(kLaunchOrder);
    // A jump with no displacement lifts the picture 50 and brings it back. The recharge starts
    // only when it ends, so one cycle takes the wait, the 1 s bounce and the cooldown.
    _main->runAction(eng::Sequence::create(
        {eng::EaseExponentialOut::create(eng::JumpBy::create(kJumpTime, {0.0f, 0.0f}, kJumpHeight, 1)),
         eng::CallFunc::create([this] {
             _skillState = SkillState::onCD;
             _inCdTime = 0.0;
             _recharge->setPercentage(100.0f);
             _recharge->setVisible(true);
             _node->setLocalZOrder(kRestOrder);
         })}));
}

void ThrowDevice::onAttack() {
    state_show::sound("sound_tanshe");
    morvix::Value data = morvix::Value::newTable();
    data.set("tNo", _tNo);
    const StateData packet = createStateData("catapult", "ThrowCtrl", data);
    // Gathered first: a throw may move an actor out of the cell index being walked.
    std::vector<Object*> thrown;
    for (const auto& [id, object] : g_gameModel->queryEnemyByNo(_posNo)) {
        if (onGround(static_cast<const EnemyBase&>(*object))) thrown.push_back(object);
    }
    // The enemy query does not cover the hero, who is added separately.
    if (heroStandsHere()) thrown.push_back(g_gameModel->_player);
    for (Object* actor : thrown) actor->_logicCtrl->addWaitStatus(packet);
    // Keeps the throw from repeating on each frame of the bounce; the callback set up in launch
    // moves the state on.
    _skillState = SkillState::none;
}

void ThrowDevice::CD(float dt) {
    if (_skillState != SkillState::onCD) return;
    _inCdTime += dt;
    // The bar empties as the spring recharges: 1 s into a 4 s cooldown it shows 100 - 25 = 75
    // percent.
    _recharge->setPercentage(
        static_cast<float>(100.0 - std::min(100.0, std::max(0.0, _inCdTime * 100.0 / _triggerCd))));
    if (_inCdTime >= _triggerCd) {
        _inCdTime = 0.0;
        _skillState = SkillState::ready;
        _recharge->setVisible(false);
    }
}
