// The pause panel: the level's three star conditions on a panel that one button slides out and back. At most one
// is shown; it is no modal box, so the HUD and the map stay touchable around it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/layer.h"
#include "morvix/value.h"
#include "morvix/widget.h"

class PauseWdiget;

// The panel on show, or null.
inline PauseWdiget* g_pauseWdiget = nullptr;

class PauseWdiget : public eng::Layer {
public:
    static constexpr const char* kExportFile = "tanchu_ui.ExportJson";

    // A new panel that becomes g_pauseWdiget; while one is shown, an empty layer that shows and does nothing.
    static std::shared_ptr<PauseWdiget> make();
    // Takes the shown panel, if any, off the screen.
    static void remove();
    std::string_view getClassName() const override { return "PauseWdiget"; }

    // The text of a star condition with its number filled in and one blank on each side.
    static std::string taskText(int taskId, const morvix::Value& taskData);

    void UIAct(bool open);
    void onExit() override;

    bool _uiInAct = false;
    bool _valid = true;
    int _lv = 0;
    int _status = 0;  // 0 closed, 1 open
    std::optional<morvix::widget> _rootwidget;

private:
    void build();
    void press();
    void mirrorArrow(bool mirrored);
};
