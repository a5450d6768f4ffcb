/*
 * Keeps the process's one Device, built on first use, and lets its platform id change only to one
 * of three exact, lower-case words.
 */
#include "engine/platform/device.h"

namespace eng {

Device& Device::getInstance() {
    static Device instance;
    return instance;
}

bool Device::isKnownPlatformId(const std::string& id) {
    return id == "windows" || id == "android" || id == "ios";
}

bool Device::setPlatformId(const std::string& id) {
    if (!isKnownPlatformId(id)) {
        return false;
    }
    _platformId = id;
    return true;
}

}  // namespace eng
