/*
 * Finds a belt by object id among the live envdec objects.
 */
#include "app/game/ctrl/support/carrying_belt.h"

#include "app/game/ctrl/support/pool_lookup.h"

CarryingBelt* CarryingBelt::find(int objectId) {
    return findLive<CarryingBelt>(PoolId::envdec, objectId);
}
