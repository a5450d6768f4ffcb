/*
 * Matches the level against two fixed numbers, shows the matching tip on a board and passes
 * control to the start panel. Both routes, straight from start or through the close button, end in
 * handOn.
 */
#include "app/ui/wdiget/special_level_intro_wdiget.h"

#include <string>

#include "app/ui/tollgate_ui/modal_kit.h"
#include "app/ui/wdiget/briefing.h"
#include "app/ui/wdiget/level_introduce_wdiget.h"
#include "engine/ui/image_view.h"

namespace {

constexpr int kFirstLuckLevel = 8;
constexpr int kFirstLimitLevel = 21;

}  // namespace

SpecialLevelIntroWdiget::SpecialLevelIntroWdiget() {
    modal::swallowTouches(*this);
}

std::string_view SpecialLevelIntroWdiget::tipOf(int level) {
    if (level == kFirstLuckLevel) return "lucky_escape_tips.png";
    if (level == kFirstLimitLevel) return "extr_chall_tips.png";
    return {};
}

void SpecialLevelIntroWdiget::start(int level) {
    const std::string_view tip = tipOf(level);
    // Level 8 has a tip, so a board is requested; level 9 has none, so _rootwidget stays unset and
    // the check below hands on.
    if (!tip.empty()) _rootwidget = briefing::addBoard(*this, kExportFile);
    // Without its board the tip could never be closed: the briefing goes on without it.
    if (!_rootwidget) {
        handOn(level);
        return;
    }
    if (auto picture = _rootwidget->seek<eng::ui::ImageView>("explain_text")) picture->loadTexture(std::string(tip));
    modal::onTouchUp(*_rootwidget, "close_btn", [this, level] { handOn(level); });
}

void SpecialLevelIntroWdiget::handOn(int level) {
    // Held to the end of the call, so the node that leave returns is not destroyed while this
    // method still runs.
    const std::shared_ptr<eng::Node> keep = briefing::leave(*this);
    auto panel = eng::Node::create<LevelIntroduceWdiget>();
    if (briefing::addToHud(panel)) panel->start(level);
}
