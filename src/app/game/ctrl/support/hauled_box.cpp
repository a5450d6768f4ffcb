/*
 * Finds an envdec object by id; another type gives nullptr.
 */
#include "app/game/ctrl/support/hauled_box.h"

#include "app/game/ctrl/support/pool_lookup.h"

HauledBox* HauledBox::find(int objectId) {
    return findLive<HauledBox>(PoolId::envdec, objectId);
}
