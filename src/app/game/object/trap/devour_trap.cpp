/*
 * Switches between armed and cooling down. While armed, the trap looks through the enemies of its
 * own cell on granted frames, and one successful trigger burns all that qualify and starts the
 * cooldown. The cooldown itself counts on every update, granted or not. The idle animation runs
 * only while the trap is armed, with the indicator hidden.
 */
#include "app/game/object/trap/devour_trap.h"

#include <cmath>

#include "app/game/game_model.h"
#include "engine/action/action.h"
#include "engine/scene/sprite.h"
#include "morvix/frame_animation.h"
#include "morvix/package_factory.h"

namespace {

constexpr float kCentreSlack = 20.0f;  // map pixels on either axis
constexpr int kBurnByFire = 1;

}  // namespace

void DevourTrap::construct(Object* owner, const morvix::Value& args) {
    DecimatedTrap::construct(owner, args);
    _cd = dataNumber("cd");
    _packet = morvix::Value::newTable();
    _packet.set("type", kBurnByFire);
    _packet.set("pos", args["pos"]);
    _isBrick = true;
    _sprite = morvix::pFactory::spriteCreate("tool_tunxi_1.png");
    _node->addChild(_sprite);
    _indicator.emplace(*_node, SupportFunction::getPng("tool_tunxi_off"), CooldownIndicator::Sweep::radial);
    placeOnWorld(-1);
    idle();
}

void DevourTrap::init(const morvix::Value& args) {
    DecimatedTrap::init(args);
    // Arms the trap; before init the state is none, and update neither counts nor searches.
    _state = SkillState::onAttack;
}

void DevourTrap::update(float dt) {
    DecimatedTrap::update(dt);
    if (_state == SkillState::onCD) {
        _indicator->set(_cdTime, _cd);
        _cdTime += dt;
        // The test is strict: a cooldown of 5 ends on the first update whose total passes 5.
        if (_cdTime > _cd) {
            _state = SkillState::onAttack;
            _cdTime = 0.0;
            _indicator->show(false);
            idle();
        }
    }
    // A separate test and not an else, so a trap that has just recharged can fire in the same
    // update.
    if (_state == SkillState::onAttack && searchDue() && trigger()) {
        _state = SkillState::onCD;
        _indicator->show(true);
        // The animation must stop before the still picture is set, or its next frame would replace
        // it.
        _sprite->stopAction(_idle.get());
        setPicture(*_sprite, "tool_tunxi_1.png");
    }
}

bool DevourTrap::trigger() {
    const eng::Vec2 centre = g_supFunction->getCenterPointByNo(_posNo);
    bool posted = false;
    for (const auto& [id, enemy] : g_gameModel->queryEnemyByNo(_posNo)) {
        const eng::Vec2 at = enemy->getPosition();
        // The zone is a square with its edges left out: for a centre at x 100 an enemy counts from
        // just above 80 to just below 120, and likewise on y.
        if (!onGround(*enemy) || std::abs(at.x - centre.x) >= kCentreSlack ||
            std::abs(at.y - centre.y) >= kCentreSlack) {
            continue;
        }
        post(*enemy, "devour", "DevourCtrl", _packet);
        posted = true;
    }
    return posted;
}

void DevourTrap::idle() {
    // A new action for each arming; _idle keeps it so that update can stop this one action.
    _idle = morvix::createFramesAni("tool_tunxi_%d.png", 5, true, 1.0f, 0.1f, false, {}, true);
    _sprite->runAction(_idle);
}
