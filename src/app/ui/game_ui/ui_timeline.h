// Plays a named timeline of a layout on its loaded tree; `ended` runs when it ends, or at once when the layout or
// the timeline is missing (the fault is printed), so that nothing waits for good on a slide that never plays.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/timeline_player.h"
#include "engine/ui/ui_loader.h"
#include "morvix/widget.h"

inline void playTimeline(const std::optional<morvix::widget>& tree, const std::string& file, const std::string& name,
                         const std::function<void()>& ended) {
    const bool playing =
        tree && eng::ui::TimelinePlayer::play(**tree, eng::ui::loadExportDesc(file), name, ended) != nullptr;
    if (!playing) ended();
}
