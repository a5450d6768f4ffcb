// The campaign's fixed shape, written once: chapters of eight levels, holiday levels numbered from 10001, and the
// five looks each enemy kind is drawn in. The level cap is the game's `g_mainCfgMaxn` (global_var.h).
#pragma once

inline constexpr int kLevelsPerChapter = 8;
inline constexpr int kFirstHolidayLevel = 10001;
inline constexpr int kEnemyLooks = 5;

// The look (1 to kEnemyLooks) an enemy of the given level wears: levels past the last look start the looks over.
constexpr int enemyLookOf(int level) {
    const int rank = ((level % kEnemyLooks) + kEnemyLooks) % kEnemyLooks;
    return rank == 0 ? kEnemyLooks : rank;
}
