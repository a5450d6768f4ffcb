// Claims a platform for one test and gives the desktop's back afterwards.
#pragma once

#include <string>

#include "engine/platform/device.h"

namespace test {

class PlatformGuard {
public:
    explicit PlatformGuard(const std::string& platform) { eng::Device::getInstance().setPlatformId(platform); }
    ~PlatformGuard() { eng::Device::getInstance().setPlatformId("windows"); }
    PlatformGuard(const PlatformGuard&) = delete;
    PlatformGuard& operator=(const PlatformGuard&) = delete;
};

}  // namespace test
