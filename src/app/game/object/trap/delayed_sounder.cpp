/*
 * Runs the lure on one clock, _elapsed, which starts with the trap. Until the delay is over update
 * does nothing more; then runAct starts the figure and the ring, and the looping sound begins.
 * Later updates search for enemies when a frame is granted, until delay plus duration is reached.
 * The ring and the pulse are added to the foreground layer and not to the trap's node, so die and
 * clear have to take them away themselves.
 */
#include "app/game/object/trap/delayed_sounder.h"

#include "app/game/center/audio_center.h"
#include "app/game/center/object_center.h"
#include "app/game/fg_layer.h"
#include "app/game/game_model.h"
#include "app/game/other/value_point.h"
#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "morvix/package_factory.h"

namespace {

constexpr const char* kRing = "texiao_fasheng.png";
constexpr int kRingZ = 10;
constexpr float kFadeIn = 0.1f;
constexpr float kGone = 0.2f;
constexpr float kBreath = 0.5f;
constexpr std::uint8_t kBreathLow = 128;
constexpr float kPulseTime = 1.0f;
constexpr std::uint8_t kPulseEnd = 64;

}  // namespace

void DelayedSounder::construct(Object* owner, const morvix::Value& args) {
    DecimatedTrap::construct(owner, args);
    _delay = dataNumber("delay");
    _duration = dataNumber("duration");
    _range = dataNumber("range");
    _packet = morvix::Value::newTable();
    _packet.set("tobj", 0);
    _figure = eng::SkeletonAnimation::createWithFile("skel_meihuo.json", "skel_meihuo.atlas");
    _figure->setToSetupPose();
    _node->addChild(_figure);
    placeOnWorld(0);
    // The walk goes to where the lure stands: the lure may be gone by the time the packet is decided.
    _packet.set("pos", value_point::pointValue(_node->getPosition()));
    _ring = morvix::pFactory::spriteCreate(kRing);
    const float halfWidth = _ring->getContentSize().width / 2.0f;
    // The range divided by the picture's half width: a range of 150 and a half width of 100 give a
    // scale of 1.5. A picture with no width falls back to 1 and avoids a division by zero.
    _scaleMax = halfWidth > 0.0f ? static_cast<float>(_range) / halfWidth : 1.0f;
    _ring->setScale(_scaleMax);
    _ring->setPosition(_pos);
    _ring->setVisible(false);
    if (FgLayer* fg = g_gameModel->_FgLayer) fg->addChild(_ring, kRingZ);
}

void DelayedSounder::update(float dt) {
    DecimatedTrap::update(dt);
    _elapsed += dt;
    if (!_triggered) {
        // The update that ends the delay only starts the show and returns, so the first search and
        // the pulse come with a later update.
        if (_elapsed < _delay) return;
        _triggered = true;
        runAct();
        if (g_audioCenter != nullptr) _sound = g_audioCenter->playSound("sound_gouying", true);
        return;
    }
    if (searchDue()) onAttack();
    // Made once, on the first update after the trigger; from then on the pulse repeats by its own
    // action.
    if (!_pulse) makePulse();
    // The clock isn't reset at the trigger, so the delay is added in: a delay of 2 and a duration
    // of 5 end the lure at 7 seconds.
    if (_elapsed >= _delay + _duration) die();
}

void DelayedSounder::runAct() {
    _figure->setAnimation(0, "meihuo", false);
    _figure->addAnimation(0, "meihuo_loop", true);
    _ring->setVisible(true);
    _ring->setOpacity(0);
    _ring->runAction(
        eng::Sequence::create({eng::FadeTo::create(kFadeIn, 255), eng::CallFunc::create([ring = _ring.get()] {
                                   // The lambda holds a plain pointer because the sprite itself
                                   // runs this action; a shared pointer would make the sprite keep
                                   // itself alive. The endless breathing starts only after the
                                   // fade-in, as a sequence needs its earlier step to finish.
                                   ring->runAction(eng::RepeatForever::create(eng::Sequence::create(
                                       {eng::FadeTo::create(kBreath, kBreathLow), eng::FadeTo::create(kBreath, 255)})));
                               })}));
}

void DelayedSounder::makePulse() {
    _pulse = morvix::pFactory::spriteCreate(kRing);
    _pulse->setBlendFunc(eng::BlendMode::ADDITIVE);
    _pulse->setPosition(_node->getPosition());
    _pulse->setOpacity(0);
    _pulse->setScale(_scaleMax);
    if (FgLayer* fg = g_gameModel->_FgLayer) fg->addChild(_pulse, kRingZ);
    const float full = _scaleMax;
    _pulse->runAction(
        eng::Sequence::create({eng::FadeTo::create(kFadeIn, 255), eng::CallFunc::create([pulse = _pulse.get(), full] {
                                   // Each round first jumps back to full size and opacity in zero
                                   // time, then shrinks to nothing while fading to kPulseEnd.
                                   // Without the two jumps, later rounds would start from scale 0
                                   // and show nothing.
                                   pulse->runAction(eng::RepeatForever::create(eng::Sequence::create(
                                       {eng::ScaleTo::create(0.0f, full), eng::FadeTo::create(0.0f, 255),
                                        eng::Spawn::create({eng::ScaleTo::create(kPulseTime, 0.0f),
                                                            eng::FadeTo::create(kPulseTime, kPulseEnd)})})));
                               })}));
}

void DelayedSounder::onAttack() {
    const double rangeSqr = _range * _range;
    // Replaces the 0 put in by construct with the lure's own id. The same packet goes to every
    // enemy lured, so it must hold nothing that belongs to one of them.
    _packet.set("tobj", _objectId);
    for (auto [item, object] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
        auto& enemy = static_cast<Object&>(*object);
        // An enemy already lured is passed over, so repeated searches don't post to it again. The
        // range is compared in squares: for 150 the limit is 22500, and an enemy exactly on the
        // edge is taken.
        if (!onGround(enemy) || enemy.getStatus(StatusSlot::inSeduce).truthy() || struggling(enemy) ||
            enemy.getStatus(StatusSlot::curJob).asString() != "chase" ||
            SupportFunction::getDisSqrByNode(*enemy._node, *_node) > rangeSqr) {
            continue;
        }
        post(enemy, "seduce", "SeduceCtrl", _packet);
    }
}

void DelayedSounder::die() {
    DecimatedTrap::die();
    // The exchange empties _sound as it stops it, so a second call to die can't stop the same
    // sound id twice.
    if (_sound && g_audioCenter != nullptr) g_audioCenter->stopSound(std::exchange(_sound, std::nullopt));
    fadeAway(_ring);
    fadeAway(_pulse);
}

void DelayedSounder::fadeAway(const std::shared_ptr<eng::Sprite>& sprite) {
    // The pulse is still null if the lure dies before its first search.
    if (!sprite) return;
    // The endless fades would go on setting the opacity against the fade-out, so they must stop
    // first.
    sprite->stopAllActions();
    sprite->runAction(eng::Sequence::create({eng::FadeTo::create(kGone, 0), eng::RemoveSelf::create()}));
}

void DelayedSounder::clear() {
    // Takes the sprites off at once, whether die never ran or its fade is still under way.
    for (const std::shared_ptr<eng::Sprite>& sprite : {_ring, _pulse}) {
        if (sprite) sprite->removeFromParent();
    }
    DecimatedTrap::clear();
}
