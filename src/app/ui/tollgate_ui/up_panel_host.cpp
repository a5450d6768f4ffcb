/*
 * Hands callers a shared do-nothing host when none is installed.
 */
#include "app/ui/tollgate_ui/up_panel_host.h"

UpPanelHost& UpPanelHost::get() {
    static UpPanelHost nothing;
    return g_upPanelHost != nullptr ? *g_upPanelHost : nothing;
}
