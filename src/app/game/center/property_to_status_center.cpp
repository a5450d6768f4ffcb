/*
 * Copies the configured hit points and attack into the actor's current status, and starts the hit
 * point listener once its value is set.
 */
#include "app/game/center/property_to_status_center.h"

#include "app/game/center/object_center.h"
#include "app/game/ctrl/listener/hp_listener.h"
#include "app/game/object/actor/actor.h"

void propertyToStatus(Actor& actor) {
    if (const morvix::Value hp = actor.getPropValue("hp"); !hp.isNil()) {
        // Set before the bar listens, so the bar starts full and hidden.
        actor.setStatus(StatusSlot::curHp, hp, true);
        actor._hpListerner = static_cast<HpListener*>(g_objectCenter->create(TypeInfo::get("HpListener"), actor));
        if (actor._hpListerner != nullptr) actor._hpListerner->begin();
    }
    // A nil property leaves its slot untouched, so an actor without attack gets no damage value.
    if (const morvix::Value attack = actor.getPropValue("attack"); !attack.isNil()) {
        actor.setStatus(StatusSlot::curDamage, attack, true);
    }
}
