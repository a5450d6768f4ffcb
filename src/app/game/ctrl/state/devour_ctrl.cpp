/*
 * Shows the swallow in init, holds the actor in struggle while a short timer runs, and then deals
 * the damage from update. The type picks the effect, the waiting time and the cause handed to the
 * damage manager. The actor is not removed here: that is left to what the damage brings about.
 */
#include "app/game/ctrl/state/devour_ctrl.h"

#include "app/game/center/audio_center.h"
#include "app/game/ctrl/state/state_effect.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/manager/damage_mgr.h"
#include "app/game/object/object.h"
#include "app/game/object/skin/skin_base.h"
#include "engine/scene/node.h"
#include "morvix/assert.h"

namespace {

constexpr int kFire = 1;
constexpr int kWater = 2;
constexpr float kSprayRise = 0.4f;
constexpr float kSwallowRise = 0.3f;

void playSound(const char* name) {
    if (g_audioCenter != nullptr) g_audioCenter->playSound(name);
}

}  // namespace

void DevourCtrl::construct(Object* owner, const morvix::Value& args) {
    Control::construct(owner, args);
    _type = static_cast<int>(args["type"].asNumber(0.0));
    if (args["pos"].isTable()) {
        // Without a position, _pos stays empty and the effect plays where the actor stands.
        _pos = eng::Vec2{static_cast<float>(args["pos"]["x"].asNumber(0.0)),
                         static_cast<float>(args["pos"]["y"].asNumber(0.0))};
    }
}

void DevourCtrl::init(const morvix::Value&) {
    FZ_ASSERT(_object != nullptr, "DevourCtrl:init: data is error!");
    setState(StateType::ready);
    Object& actor = *_object;
    GameLayer* world = g_gameModel->_gameLayer;
    const int z = actor._node->getLocalZOrder();
    const eng::Vec2 at = _pos.value_or(actor.getPosition());
    if (_type == kFire) {
        state_effect::play(state_effect::kFireSpray, world, z + 1, at, kSprayRise);
        playSound("sound_firexianjing");
    } else if (_type == kWater) {
        playSound("sound_waterdrop");
        state_effect::play(state_effect::kWaterSwallow, world, z + 1, at, kSwallowRise);
        // The body vanishes at once, so the wait is cut from 1.5 s to 0.2 s.
        _duration = kWaterDuration;
        if (actor._skin != nullptr && actor._skin->_body) actor._skin->_body->setVisible(false);
    } else {
        // A retracting bridge drops the actor into the water under it: the splash where it stands.
        state_effect::play(state_effect::kSeaSplash, world, z + 10, actor.getPosition(), kSwallowRise);
    }
}

void DevourCtrl::begin() {
    // The look, the sound and the job are set on the first begin only. A later begin just sets the
    // running state and the struggle again.
    if (!_begun) {
        _begun = true;
        if (_type == kFire) _object->setStatus(StatusSlot::curBehaviourState, "dead_ss");
        if (_type == kWater) playSound("sound_canjiao");
        _object->setStatus(StatusSlot::curJob, "devour");
        _setJob = true;
    }
    setState(StateType::running);
    _object->setStatus(StatusSlot::inStruggle, true, true);
}

void DevourCtrl::update(float dt) {
    _durationCount += dt;
    // The damage falls on the first frame whose total exceeds the duration; a total exactly equal
    // to it still waits.
    if (_durationCount <= _duration) return;
    std::optional<DamageType> type;
    // For these two types the number serves directly as the damage cause. A bridge has no such
    // number, so the cause stays empty.
    if (_type == kFire || _type == kWater) type = static_cast<DamageType>(_type);
    g_damageMgr->onDamage(_object, nullptr, kDamage, type);
    setState(StateType::finish);
}

void DevourCtrl::finish() {
    // The job is cleared only on a live actor and only if this controller set it, so another's job
    // is not wiped when the swallow ends before it began.
    if (_object->_isLive && _setJob) {
        _object->setStatus(StatusSlot::curJob, morvix::Value());
        _setJob = false;
    }
    Control::finish();
}
