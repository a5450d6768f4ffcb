// Which platforms a native-service wrapper serves: a fixed table by platform name, read against the platform the
// device reports; a platform the table does not name counts as off.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/platform/device.h"

class PlatformSwitch {
public:
    constexpr PlatformSwitch(std::initializer_list<std::string_view> on) : _ios(false), _android(false) {
        for (std::string_view name : on) {
            if (name == kIos) _ios = true;
            if (name == kAndroid) _android = true;
        }
    }

    bool isOn() const {
        const std::string& platform = eng::Device::getInstance().getPlatformId();
        return (platform == kIos && _ios) || (platform == kAndroid && _android);
    }

    static constexpr std::string_view kIos = "ios";
    static constexpr std::string_view kAndroid = "android";
    static constexpr std::string_view kWindows = "windows";

    static bool platformIs(std::string_view name) { return eng::Device::getInstance().getPlatformId() == name; }

private:
    bool _ios;
    bool _android;
};
