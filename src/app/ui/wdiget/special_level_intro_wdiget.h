// The special-level tip: before the first luck level and the first limit challenge a picture explains the mode until
// the player closes it; before any other level it hands on at once. Either way the level start panel comes next.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/layer.h"
#include "morvix/widget.h"

class SpecialLevelIntroWdiget : public eng::Layer {
public:
    static constexpr const char* kExportFile = "specialevel_intro_ui.ExportJson";

    SpecialLevelIntroWdiget();
    std::string_view getClassName() const override { return "SpecialLevelIntroWdiget"; }

    // On the HUD already: shows the level's tip, or hands on within this call.
    void start(int level);
    // The tip picture of a level; empty for a level without a tip.
    static std::string_view tipOf(int level);

    std::optional<morvix::widget> _rootwidget;

private:
    void handOn(int level);
};
