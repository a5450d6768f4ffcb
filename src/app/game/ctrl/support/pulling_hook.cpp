/*
 * Finds a hook by object id among the live skills.
 */
#include "app/game/ctrl/support/pulling_hook.h"

#include "app/game/ctrl/support/pool_lookup.h"

PullingHook* PullingHook::find(int objectId) {
    return findLive<PullingHook>(PoolId::skill, objectId);
}
