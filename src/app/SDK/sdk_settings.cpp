/*
 * Fills the service ids and class names from a data module once and shares the result for the rest
 * of the process. read() starts from the struct's defaults and readText replaces them entry by
 * entry, so a bad entry costs one setting and not the whole set.
 */
#include "app/SDK/sdk_settings.h"

#include <string>

#include "app/global_var.h"
#include "morvix/data_module.h"
#include "morvix/log.h"

namespace {

void readText(const morvix::Value& module, std::string_view moduleName, const char* key, std::string& into) {
    const morvix::Value& entry = module[key];
    if (entry.isString()) {
        into = std::string(entry.asString());
        return;
    }
    // A string_view need not end in a null character, hence the explicit length, cast to the int
    // that %.*s requires.
    morvix::logf("%.*s: the entry \"%s\" is missing or not a text; the service setting stays \"%s\"",
                 static_cast<int>(moduleName.size()), moduleName.data(), key, into.c_str());
}

}  // namespace

SdkSettings SdkSettings::read(std::string_view moduleName) {
    SdkSettings settings;
    // Set before the module is loaded, so the channel type is there even when the module cannot be
    // read.
    settings.channelType = std::string(g_channelType);
    const morvix::Value module = morvix::loadDataModule(moduleName);
    if (!module.isTable()) {
        morvix::logf("%.*s: missing or unreadable; native services run without their ids",
                     static_cast<int>(moduleName.size()), moduleName.data());
        return settings;
    }
    readText(module, moduleName, "analyticsAppId", settings.analyticsAppId);
    readText(module, moduleName, "analyticsChannelId", settings.analyticsChannelId);
    readText(module, moduleName, "videoAdAppId", settings.videoAdAppId);
    readText(module, moduleName, "publisherId", settings.publisherId);
    readText(module, moduleName, "freePearlsSceneId", settings.freePearlsSceneId);
    readText(module, moduleName, "freeVitalitySceneId", settings.freeVitalitySceneId);
    readText(module, moduleName, "interstitialSceneId", settings.interstitialSceneId);
    readText(module, moduleName, "channelAdapterClass", settings.channelAdapterClass);
    readText(module, moduleName, "nativeBridgeClass", settings.nativeBridgeClass);
    return settings;
}

const SdkSettings& SdkSettings::shipped() {
    // Read on the first call and not again, so g_channelType must have its value by then; later
    // changes are not seen.
    static const SdkSettings settings = read(kModule);
    return settings;
}
