#include "app/game/manager/speed_mgr.h"

#include <algorithm>

#include "app/game/center/player_data_center.h"
#include "app/game/config/gem_item_config.h"
#include "app/game/object/actor/actor.h"
#include "app/global_var.h"

namespace {

using morvix::Value;

constexpr int kSpeedCard = static_cast<int>(GoodsId::speedCard);

// Suffering, lured, fleeing and the hero hit while running all move at the run speed.
bool movesAtRunSpeed(std::string_view behaviour) {
    return behaviour == "nanshou" || behaviour == "meihuo" || behaviour == "tao" || behaviour == "hurt_2";
}

// The card quickens every actor whose speed is computed, the enemies as much as the hero.
double speedCardBonus() {
    if (g_playerDataCenter == nullptr || !g_playerDataCenter->_buffs.contains(kSpeedCard)) {
        return 0.0;
    }
    const auto value = g_playerDataCenter->_buffValue.find(kSpeedCard);
    return value != g_playerDataCenter->_buffValue.end() ? value->second : 0.0;
}

// The part of the walking speed the glue takes away; the run speed stands in for an actor that does not walk.
double glueSlow(const Object& actor, const Value& glue) {
    Value reference = actor.getPropValue("walk");
    if (reference.isNil()) {
        reference = actor.getPropValue("run");
    }
    return reference.isNil() ? 0.0 : reference.asNumber() * (1.0 - glue["value"].asNumber());
}

}  // namespace

void SpeedMgr::onSpeed(Actor& actor) const {
    const bool runningAway = actor.getStatus(StatusSlot::curJob).asString() == "runAway";
    double base = getBehaviourSpeed(actor, actor.getStatus(StatusSlot::curBehaviourState).asString());
    if (runningAway) {
        base += g_runAwaySpeedUp;
    }
    double speed = base;
    if (const Value& glue = actor.getStatus(StatusSlot::inGlueFloor); glue["isIn"].truthy()) {
        speed -= glueSlow(actor, glue);
    }
    // However many lasers hold the actor, it is slowed once, by the one that locked on last.
    if (const Value& frost = actor.getStatus(StatusSlot::inFrozenLaser); frost["count"].asNumber() > 0) {
        speed -= frost["value"].asNumber();
    }
    if (const Value& speedUp = actor.getStatus(StatusSlot::speedUp); speedUp["isIn"].truthy()) {
        speed += speedUp["value"].asNumber();
    }
    speed += speedCardBonus();
    speed = std::max(speed, static_cast<double>(runningAway ? std::max(g_slowLimt, g_runAwaySlowLimt) : g_slowLimt));
    actor.setStatus(StatusSlot::inSolwSpeed, base > speed, true);
    // The lasting terms come after the floors: a strong headwind may stop an actor or push it back.
    actor.setStatus(StatusSlot::curSpeed, speed + actor._speedTerms.sum(), true);
}

double SpeedMgr::getBehaviourSpeed(const Object& actor, std::string_view behaviour) const {
    return actor.getPropValue(movesAtRunSpeed(behaviour) ? "run" : behaviour).asNumber(0.0);
}

void SpeedMgr::setSpeedTerm(Actor& actor, int sourceId, double amount) const {
    actor._speedTerms.set(sourceId, amount);
    onSpeed(actor);
}

void SpeedMgr::removeSpeedTerm(Actor& actor, int sourceId) const {
    actor._speedTerms.remove(sourceId);
    onSpeed(actor);
}
