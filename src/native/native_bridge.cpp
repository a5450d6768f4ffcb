#include "native/native_bridge.h"

#include "native/desktop_bridge.h"

namespace native {

namespace {

DesktopBridge g_desktopBridge;
DesktopAnalytics g_desktopAnalytics;
NativeBridge* g_installedBridge = &g_desktopBridge;
AnalyticsBinding* g_installedAnalytics = &g_desktopAnalytics;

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

}  // namespace native
