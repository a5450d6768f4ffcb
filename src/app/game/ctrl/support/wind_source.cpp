/*
 * Finds a wind source by object id among live skills.
 */
#include "app/game/ctrl/support/wind_source.h"

#include "app/game/ctrl/support/pool_lookup.h"

WindSource* WindSource::find(int objectId) {
    return findLive<WindSource>(PoolId::skill, objectId);
}
