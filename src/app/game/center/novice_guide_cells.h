// The cells the tutorial's lessons build on, wait on or point at, and what each lesson's level must carry there.
// The lessons use these numbers, and the data check holds the shipped levels to them.
#pragma once

#include <array>
#include <span>

namespace guide_cells {

// The first battle: the two tower places, the springs and what the steps only point at.
inline constexpr int kFirstPlace = 166;
inline constexpr int kSecondPlace = 167;
inline constexpr int kFirstSpring = 96;
inline constexpr int kSecondSpring = 142;
inline constexpr int kSecondWaveCell = 204;
inline constexpr int kRunCell = 75;
// Level 2: the box, the two trap places and the boxes beyond reach.
inline constexpr int kBoxCell = 149;
inline constexpr int kFirstTrapPlace = 146;
inline constexpr int kSecondTrapPlace = 147;
inline constexpr std::array<int, 2> kFarBoxes = {83, 210};
// Level 5: the box in the water. Level 22: the switch on the road and the drawbridge it opens.
inline constexpr int kWaterBoxCell = 193;
inline constexpr int kSwitchCell = 208;
inline constexpr int kBridgeCell = 210;

struct LevelCells {
    int level;
    std::span<const int> towerPlaces;
    std::span<const int> trapPlaces;
    std::span<const int> devices;
    std::span<const int> road;
    std::span<const int> pointed;  // only on the map
    int stages;                    // at least this many
};

namespace detail {
inline constexpr std::array<int, 2> kFirstPlaces = {kFirstPlace, kSecondPlace};
inline constexpr std::array<int, 2> kSprings = {kFirstSpring, kSecondSpring};
inline constexpr std::array<int, 2> kFirstPointed = {kSecondWaveCell, kRunCell};
inline constexpr std::array<int, 2> kTrapPlaces = {kFirstTrapPlace, kSecondTrapPlace};
inline constexpr std::array<int, 3> kItemsPointed = {kBoxCell, kFarBoxes[0], kFarBoxes[1]};
inline constexpr std::array<int, 1> kWaterPointed = {kWaterBoxCell};
inline constexpr std::array<int, 1> kBridge = {kBridgeCell};
inline constexpr std::array<int, 1> kSwitch = {kSwitchCell};
}  // namespace detail

inline constexpr std::array<LevelCells, 4> kLessonLevels = {{
    {1, detail::kFirstPlaces, {}, detail::kSprings, {}, detail::kFirstPointed, 3},
    {2, {}, detail::kTrapPlaces, {}, {}, detail::kItemsPointed, 1},
    {5, {}, {}, {}, {}, detail::kWaterPointed, 2},
    {22, {}, {}, detail::kBridge, detail::kSwitch, {}, 1},
}};

}  // namespace guide_cells
