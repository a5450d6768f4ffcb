#include "app/game/ctrl/support/wind_source.h"

#include "app/game/center/object_center.h"

// The battle holds few skills; a wind state looks its fans up once a frame.
WindSource* WindSource::find(int objectId) {
    for (auto [item, object] : g_objectCenter->pool(PoolId::skill).pair_iter()) {
        Base& skill = *object;
        if (skill._objectId == objectId) return skill._isLive ? dynamic_cast<WindSource*>(&skill) : nullptr;
    }
    return nullptr;
}
