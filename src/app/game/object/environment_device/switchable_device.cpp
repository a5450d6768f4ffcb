/*
 * Files a device as a bare, unowned pointer; a later filing under the same id replaces the
 * earlier.
 */
#include "app/game/object/environment_device/switchable_device.h"

#include "app/game/game_model.h"

void SwitchableDevice::registerTiledId(int tiledId, Object& device) {
    g_gameModel->_tiledIdForObject[tiledId] = &device;
}
