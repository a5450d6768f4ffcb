/*
 * Holds one current pointer per service, starting at the desktop object, and hands it out by
 * reference. Installing only swaps the pointer and takes no ownership; a reference fetched earlier
 * still names the previous object.
 */
#include "native/native_bridge.h"

#include "native/desktop_bridge.h"

namespace native {

namespace {

DesktopBridge g_desktopBridge;
DesktopAnalytics g_desktopAnalytics;
DesktopSceneAd g_desktopSceneAd;
// The install functions replace null with the desktop object, so the getters can dereference these
// without a test.
NativeBridge* g_installedBridge = &g_desktopBridge;
AnalyticsBinding* g_installedAnalytics = &g_desktopAnalytics;
SceneAdBinding* g_installedSceneAd = &g_desktopSceneAd;

}  // namespace

NativeBridge& nativeBridge() {
    return *g_installedBridge;
}

void installNativeBridge(NativeBridge* bridge) {
    g_installedBridge = bridge ? bridge : &g_desktopBridge;
}

AnalyticsBinding& analyticsBinding() {
    return *g_installedAnalytics;
}

void installAnalyticsBinding(AnalyticsBinding* binding) {
    g_installedAnalytics = binding ? binding : &g_desktopAnalytics;
}

SceneAdBinding& sceneAdBinding() {
    return *g_installedSceneAd;
}

void installSceneAdBinding(SceneAdBinding* binding) {
    g_installedSceneAd = binding ? binding : &g_desktopSceneAd;
}

}  // namespace native
