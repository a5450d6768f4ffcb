// Facts about the device the game runs on: the platform id the game branches on and the window size.
#pragma once

#include <string>

#include "engine/base/size.h"

namespace eng {

class Device {
public:
    static Device& getInstance();

    // "windows", "android" or "ios". The desktop build reports "windows"; tests may claim a phone.
    const std::string& getPlatformId() const { return _platformId; }
    // False (and nothing changed) for an id that is not one of the three.
    bool setPlatformId(const std::string& id);
    static bool isKnownPlatformId(const std::string& id);

    // The window's size in pixels (the frame for headless runs).
    const Size& getWindowSize() const { return _windowSize; }
    void setWindowSize(const Size& size) { _windowSize = size; }

private:
    std::string _platformId = "windows";
    Size _windowSize{1920.0f, 1080.0f};
};

}  // namespace eng
