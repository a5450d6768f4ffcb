// The build's native-service settings: the ids the services know the game by, the distribution channel (the
// global setting g_channelType) and the class paths of the native classes the channel wrappers call, read from
// "res/config/sdk_settings" so that a channel build changes data, not code.
#pragma once

#include <string>
#include <string_view>

struct SdkSettings {
    static constexpr std::string_view kModule = "res/config/sdk_settings";

    std::string analyticsAppId;      // 32 upper-case hexadecimal digits
    std::string analyticsChannelId;  // a short word naming the publisher
    std::string videoAdAppId;        // the scene-based ad service's app id
    std::string publisherId;         // the publisher-id ad service's id
    std::string freePearlsSceneId;   // the scene-based ad service's scenes, 19 letters and digits each
    std::string freeVitalitySceneId;
    std::string interstitialSceneId;
    std::string channelType;          // the build's channel, g_channelType: "aggregator", "portal" or "carrier"
    std::string channelAdapterClass;  // the aggregator's adapter, a class path written with slashes
    std::string nativeBridgeClass;    // the game's own native class, a class path written with dots

    // The settings module; a missing module or entry prints one line naming it and keeps the default (empty ids
    // simply reach no service).
    static const SdkSettings& shipped();
    static SdkSettings read(std::string_view moduleName);
};
