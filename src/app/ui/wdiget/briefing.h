// What the briefing panels before a battle share: they stand on the battle HUD above everything of the battle, over
// a dimmed backdrop, take every touch while shown, and the last of them ends the briefing.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "morvix/widget.h"

namespace eng {
class EventListenerTouchOneByOne;
class Node;
}  // namespace eng

namespace briefing {

inline constexpr int kPanelZ = 10000;
inline constexpr int kBackdropZ = -100;

// Puts the panel on the battle HUD; false (nothing added) while no HUD exists.
bool addToHud(const std::shared_ptr<eng::Node>& panel);
// Takes the panel off the HUD; hold what it gives while still running inside the panel.
[[nodiscard]] std::shared_ptr<eng::Node> leave(eng::Node& panel);
// The dimmed backdrop and the layout centred on the screen, added to the panel; nothing when the layout cannot be
// loaded (its fault is printed).
std::optional<morvix::widget> addBoard(eng::Node& panel, const std::string& exportFile);
// The chosen cards' start effects, then the level's lesson.
void end();
// Takes every briefing panel off the HUD without ending the briefing: the battle was decided under it.
void closeAll();

}  // namespace briefing
