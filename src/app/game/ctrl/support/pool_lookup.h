// The live object of a registry pool with that id, as the interface a state asks of it. States name the devices
// and skills they depend on by object id; the pools they walk hold only a few objects.
#pragma once

#include "app/game/center/object_center.h"

template <class Interface>
Interface* findLive(PoolId pool, int objectId) {
    for (auto [item, object] : g_objectCenter->pool(pool).pair_iter()) {
        Base& found = *object;
        if (found._objectId == objectId) return found._isLive ? dynamic_cast<Interface*>(&found) : nullptr;
    }
    return nullptr;
}
