/*
 * Runs a video ad from request to close through the native binding. showAd asks whether a scene
 * has a video and shows it or explains its absence; the service then reports by name through
 * receiveSceneAdHandleEvent, and handleEvent turns the names into callbacks, spinner changes and
 * the next preload. The award, start and close callbacks are stored beforehand and run at most
 * once per setting, and initState carries a failed initialization over to a later request.
 */
#include "app/SDK/scene_bundle_ad.h"

#include <utility>

#include "morvix/log.h"
#include "native/native_bridge.h"

namespace {

constexpr int kFreeVitalityScene = 2;

AdScreen& gameScreen() {
    static GameAdScreen screen;
    return screen;
}

}  // namespace

AdScreen& SceneBundleAd::screen() const {
    return _screen ? *_screen : gameScreen();
}

const SdkSettings& SceneBundleAd::settings() const {
    return _settings ? *_settings : SdkSettings::shipped();
}

void SceneBundleAd::setScreen(AdScreen* screen) {
    _screen = screen;
}

void SceneBundleAd::setSettings(const SdkSettings* settings) {
    _settings = settings;
}

bool SceneBundleAd::initialize(const std::optional<std::string>& appId) {
    if (!kSwitch.isOn()) return false;
    // Only an absent id falls back to the settings; an empty text passed in is used as it is.
    native::sceneAdBinding().initialize(appId.value_or(settings().videoAdAppId));
    // debug is read here, so it must be set before initialize() to turn on the service's debug
    // mode.
    if (debug == 1) native::sceneAdBinding().setDebugMode(true);
    preload();
    return true;
}

bool SceneBundleAd::preload() {
    if (!kSwitch.isOn()) return false;
    native::sceneAdBinding().preload();
    return true;
}

// True means only that the switch is on: it is returned whether a video was asked for or none was
// available.
bool SceneBundleAd::showAd(const std::string& sceneID, bool needTip) {
    if (!kSwitch.isOn()) return false;
    native::SceneAdBinding& service = native::sceneAdBinding();
    const bool available = service.canShow(sceneID);
    morvix::logf("video ad for scene %s can show: %s", sceneID.c_str(), available ? "yes" : "no");
    if (available) {
        if (debug == 1) {
            service.showTestView(sceneID);
        } else {
            service.show(sceneID);
        }
        return true;
    }
    if (!needTip) return true;
    dropAward();
    screen().removeBusySpinner();
    // After ADSDK_onInitFailed the first failure with a tip offers to initialize again, through
    // the box's callback; the second shows kNoVideo.
    if (!initState) {
        // Whatever the player answers, the next failure without a new report gets the plain message.
        initState = true;
        screen().showTips(kInitFailed, [] { SceneBundleAd::getInstance().initialize(); });
    } else {
        screen().showTips(kNoVideo, {});
    }
    return true;
}

bool SceneBundleAd::showAdWithSceneType(std::optional<int> sceneType) {
    const SdkSettings& ids = settings();
    switch (sceneType.value_or(1)) {
        case 1:
            return showAd(ids.freePearlsSceneId);
        case kFreeVitalityScene:
            return showAd(ids.freeVitalitySceneId);
        default:
            return showAd(ids.interstitialSceneId, false);
    }
}

bool SceneBundleAd::awardCallback(std::function<void()> func) {
    if (!kSwitch.isOn()) return false;
    _award = std::move(func);
    return true;
}

bool SceneBundleAd::startCallback(std::function<void()> func) {
    if (!kSwitch.isOn()) return false;
    _start = std::move(func);
    return true;
}

bool SceneBundleAd::closeCallback(std::function<void()> func) {
    if (!kSwitch.isOn()) return false;
    _close = std::move(func);
    return true;
}

void SceneBundleAd::showBusySpinner() {
    screen().showBusySpinner();
}

void SceneBundleAd::callOnce(std::function<void()>& callback) {
    // Cleared before the call, so the callback may set a new one.
    std::function<void()> once = std::exchange(callback, nullptr);
    if (once) once();
}

void SceneBundleAd::handleEvent(const std::string& handleEvent) {
    morvix::logf("video ad event: %s", handleEvent.c_str());
    if (handleEvent == "ADSDK_onInitFailed") {
        initState = false;
    } else if (handleEvent == "ADSDK_onShowSuccess") {
        callOnce(_start);
        screen().removeBusySpinner();
    } else if (handleEvent == "ADSDK_onShowFailed") {
        dropAward();
        screen().showTips(kNoVideo, {});
        screen().removeBusySpinner();
    } else if (handleEvent == "ADSDK_onADComplete") {
        // When this comes before the close event, the award is run and cleared here, and
        // dropAward() at the close finds nothing to remove.
        callOnce(_award);
    } else if (handleEvent == "ADSDK_onADClose") {
        // Dropped before _close runs, so an award that the close callback sets for a next video
        // survives.
        dropAward();
        callOnce(_close);
        screen().removeBusySpinner();
        preload();
    }
    // Every other event (init and preload results, loads, clicks, the service's own award reports) needs nothing.
}

// Goes through getInstance(), so the events reach the same instance on which the callbacks were
// set.
void receiveSceneAdHandleEvent(const std::string& handleEvent) {
    SceneBundleAd::getInstance().handleEvent(handleEvent);
}
