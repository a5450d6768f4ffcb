// The arithmetic of the level-select screens, free of nodes: the chapter list and its stars, where the map scrolls
// on entering, the clouds' parallax, the top bar's countdowns and red-point order, and each level button's state.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/game/center/player_data_center.h"
#include "app/game/config/campaign.h"
#include "morvix/value.h"

namespace tollgate {

inline constexpr int kStarsPerLevel = 3;
inline constexpr int kPlayableHolidayLevels = 5;
inline constexpr int kSlots = 8;

/* THE CHAPTER LIST */
// Every level id from 1 to maxId that the level table has a row for, ascending.
std::vector<int> mapLevels(const morvix::Value& mainTable, int maxId);
int chapterCount(std::size_t levelCount);
// The ids of chapter c (from 1); empty beyond the list.
std::vector<int> chapterLevels(const std::vector<int>& levels, int chapter);
int chapterStars(const std::vector<int>& levels, int chapter, const std::map<int, PlayerDataCenter::StarRecord>& stars);
int chapterCapacity(const std::vector<int>& levels, int chapter);
// "17/24": the stars over the capacity, with no blanks.
std::string starLabel(int stars, int capacity);
// The chapter holding the level by its place in the list; 0 when the list lacks it.
int chapterOfLevel(const std::vector<int>& levels, int levelId);
// The holiday page's ids, 10001 to 10008.
std::vector<int> holidayLevels();

/* SCROLL AND CLOUDS */
// The percentage of the horizontal range that brings the button to the middle of the screen, held within 0 to 100;
// 0 when the map is no wider than the screen.
float entryScrollPercent(float buttonX, float screenWidth, float contentWidth);
// How far cloud n (1 to 4) has moved within the map once the map is scrolled by `offset` towards its right end.
float parallaxShift(float offset, int cloud);

/* TOP BAR */
// The regain countdown, " m:s " without leading zeros.
std::string regainCountdown(std::int64_t secondsLeft);
// The time left of unlimited vitality as the bar shows it; `secondsLeft` must not be negative.
std::string unlimitedCountdown(std::int64_t secondsLeft);
// The bar indices (1 handbook .. 5 shells) of the buttons with a red point, in the order the level page lays them
// out: handbook, achievements, shop, characters, shells. `flags` are the data centre's (characters, shop,
// achievements, shells, handbook).
std::vector<int> redPointOrder(const std::vector<bool>& flags);
// The bar index lit by flag n (1 to 5) of the data centre.
int barIndexOfFlag(int flag);

/* LEVEL PAGE */
enum class ButtonState { Open, Current, Locked, Hidden, ComingSoon };
ButtonState levelButtonState(int level, int current, bool unlockOwed);
// A kv flag is set only when it holds the number 1, whether stored as a number or as its text.
bool flagSet(const PlayerDataCenter& record, const std::string& key);
// Whether a chapter page owes the unlock animation: the flag is set and the current level is on the page but not
// the first of its chapter.
bool chapterPageOwesUnlock(bool flag, int currentRealLevel);
// The slot (1 to 8) of a level on its chapter page, or of a holiday level on the holiday page.
int slotOfLevel(int level);

}  // namespace tollgate
