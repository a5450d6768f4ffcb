/*
 * Runs the screen bomb as a chain of timed actions. The setup pauses the battle and starts the
 * missile's jump; the end of the jump sets off the blast; the blast's sequence kills the enemies
 * after 0.8 seconds and, 0.1 seconds later, resumes the battle and ends the bomb. The frame update
 * takes no part in this chain and only turns the missile in flight. Two places drop the global
 * pointer to the running bomb: its death and its clearing.
 */
#include "app/game/object/trap/powder_keg.h"

#include <cmath>
#include <numbers>

#include "app/game/center/audio_center.h"
#include "app/game/center/effect_center.h"
#include "app/game/center/object_center.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/manager/damage_mgr.h"
#include "app/ui/game_ui/game_hud.h"
#include "engine/action/actions.h"
#include "engine/core/director.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "morvix/frame_animation.h"
#include "morvix/package_factory.h"

namespace {

constexpr int kHudZ = 10000;
constexpr float kMissileScale = 1.5f;
constexpr float kTrailBelow = 50.0f;  // in the missile's own pixels
constexpr float kFlight = 1.5f;
constexpr float kArc = 400.0f;
constexpr int kBlastFrames = 13;
constexpr float kBlastFrame = 0.08f;
constexpr float kShakeStrength = 14.0f;
constexpr float kKillAfter = 0.8f;  // ten frames into the blast
constexpr float kResumeAfter = 0.1f;

eng::Size screen() {
    return eng::Director::getInstance().getVisibleSize();
}

void playSound(const char* name) {
    if (g_audioCenter != nullptr) g_audioCenter->playSound(name);
}

// Does nothing when the battle has no HUD.
void showPauseCloud(bool on) {
    if (GameHud* hud = g_gameModel->_gameUILayer) hud->showPauseCloud(on);
}

}  // namespace

void PowderKeg::construct(Object* owner, const morvix::Value& args) {
    TrapBase::construct(owner, args);
    g_powderKeg = this;
    if (GameHud* hud = g_gameModel->_gameUILayer) hud->addChild(_node, kHudZ);
    // Before any of the bomb's actions start: the pause freezes the world, not the HUD the bomb lies on.
    g_gameCtrl->forcePause();
    const eng::Size size = screen();
    _missile = morvix::pFactory::spriteCreate("daodan_1.png");
    _missile->setScale(kMissileScale);
    _missile->runAction(morvix::createFramesAni("daodan_%d.png", 4, true, 1.0f, 0.08f));
    auto trail = eng::ParticleSystem::create("lizi_jiantoutuowei.plist");
    const eng::Size missileSize = _missile->getContentSize();
    trail->setPosition(missileSize.width / 2.0f, missileSize.height / 2.0f - kTrailBelow);
    _missile->addChild(trail);
    // The flight starts 300 pixels left of the screen. _lastPos gets the same point, so the first
    // update measures real movement and not a leap from the origin.
    _lastPos = {-300.0f, size.height - 300.0f};
    _missile->setPosition(_lastPos);
    _node->addChild(_missile);
    // The callback empties _missile before the blast, which is what makes update return early from
    // then on.
    _missile->runAction(eng::Sequence::create(
        {eng::JumpTo::create(kFlight, {size.width / 2.0f, 0.3f * size.height}, kArc, 1), eng::CallFunc::create([this] {
             _missile->removeFromParent();
             _missile.reset();
             boom();
         })}));
    playSound("sound_littleboom");
    showPauseCloud(false);
}

void PowderKeg::update(float dt) {
    TrapBase::update(dt);
    if (!_missile || !_isLive) return;
    const eng::Vec2 now = _missile->getPosition();
    const eng::Vec2 moved = now - _lastPos;
    // Without movement the old rotation stays; atan2 of two zeros is 0 and would snap the missile
    // to 90 degrees.
    if (moved.x != 0.0f || moved.y != 0.0f) {
        const double heading = std::atan2(moved.y, moved.x) * 180.0 / std::numbers::pi;
        // Flying right is heading 0 and gives rotation 90; flying straight up is heading 90 and
        // gives rotation 0.
        _missile->setRotation(static_cast<float>(90.0 - heading));
    }
    _lastPos = now;
}

void PowderKeg::boom() {
    const eng::Size size = screen();
    const eng::Vec2 centre{size.width / 2.0f, size.height / 2.0f};
    // The shake is asked to last as long as the blast's frames: 13 times 0.08 is 1.04 seconds.
    if (g_effectCenter != nullptr) g_effectCenter->sceneShake(kBlastFrames * kBlastFrame, kShakeStrength);
    auto fire = eng::ParticleSystem::create("lizi_huoxin.plist");
    fire->setPosition(centre);
    _node->addChild(fire, 5000);
    auto mask = morvix::pFactory::spriteCreate("dabaozha_mask.png");
    const eng::Size maskSize = mask->getContentSize();
    mask->setPosition(centre);
    // Width and height are scaled apart, so the mask fills the screen whatever its proportions. An
    // image without a size would divide by zero and keeps its own scale.
    if (maskSize.width > 0.0f && maskSize.height > 0.0f) {
        mask->setScale(size.width / maskSize.width, size.height / maskSize.height);
    }
    _node->addChild(mask, 3000);
    auto blast = morvix::pFactory::spriteCreate("dabaozha_1.png");
    blast->setAnchorPoint({0.5f, 0.0f});
    blast->setPosition(size.width / 2.0f, 0.1f * size.height);
    blast->setScale(4.0f);
    // The callback gets a plain pointer, so it does not itself keep the sprite alive.
    eng::Sprite* shown = blast.get();
    blast->runAction(morvix::createFramesAni("dabaozha_%d.png", kBlastFrames, false, 1.0f, kBlastFrame, false,
                                             [shown] { shown->removeFromParent(); }));
    _node->addChild(blast);
    // This sequence runs on the bomb's own node, so the node has to stay until the last callback;
    // without it the battle would not be resumed from here.
    _node->runAction(
        eng::Sequence::create({eng::DelayTime::create(kKillAfter), eng::CallFunc::create([this] { enemyDie(); }),
                               eng::DelayTime::create(kResumeAfter), eng::CallFunc::create([this] {
                                   g_gameCtrl->forceResume();
                                   die();
                               })}));
    playSound("sound_bigboom");
}

void PowderKeg::enemyDie() {
    for (auto [item, object] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
        auto& enemy = static_cast<Object&>(*object);
        // The statuses go in before the damage, so that the handling of the death already finds
        // them set.
        enemy.setStatus(StatusSlot::curBehaviourState, "dead_ss");
        enemy.setStatus(StatusSlot::curJob, "devour");
        enemy.setStatus(StatusSlot::inStruggle, true, true);
        g_damageMgr->onDamage(&enemy, this, kDamage, DamageType::DevourTrap);
    }
}

void PowderKeg::die() {
    TrapBase::die();
    // The comparison keeps a bomb from wiping the pointer of another one that has taken its place.
    if (g_powderKeg == this) g_powderKeg = nullptr;
    showPauseCloud(true);
}

void PowderKeg::clear() {
    // Dropped before the base clears, so nobody reaches a cleared bomb through the pointer.
    if (g_powderKeg == this) g_powderKeg = nullptr;
    TrapBase::clear();
}
