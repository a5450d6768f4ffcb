/*
 * Computes what the level-select screens show from plain values and player records, without
 * touching any node. The chapter functions work on the ascending list from mapLevels and go by a
 * level's place in it, so they agree with each other even where ids are skipped. chapterLevels
 * does the slicing, and both the star sum and the capacity are built on it. The countdown
 * functions return finished text, partly from patterns in the language table.
 */
#include "app/ui/tollgate_ui/tollgate_rules.h"

#include <algorithm>
#include <array>

#include "app/game/config/lang_config.h"

namespace tollgate {

namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
// Keys for g_getStr. The two day texts are patterns with %d, while the hour and minute texts are
// units appended to a number.
constexpr int kDaysHoursText = 74;
constexpr int kDaysText = 75;
constexpr int kHourText = 61;
constexpr int kMinuteText = 62;

// Replaces each %d in turn and copies everything else. Once the numbers run out, a further %d
// stays as it is: "%d/%d" with only 2 gives "2/%d".
std::string formatted(const std::string& pattern, std::initializer_list<std::int64_t> numbers) {
    std::string out;
    auto next = numbers.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 'd' && next != numbers.end()) {
            out += std::to_string(*next++);
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace

std::vector<int> mapLevels(const morvix::Value& mainTable, int maxId) {
    std::vector<int> levels;
    for (int id = 1; id <= maxId; ++id) {
        // Ids without a row leave no hole in the list: rows 1, 2 and 4 give three entries, with
        // level 4 in third place.
        if (!mainTable[id].isNil()) levels.push_back(id);
    }
    return levels;
}

int chapterCount(std::size_t levelCount) {
    // Rounds up, so a partly filled chapter counts: at 8 levels a chapter, 17 levels make 3
    // chapters and 0 make none.
    return static_cast<int>((levelCount + kLevelsPerChapter - 1) / kLevelsPerChapter);
}

std::vector<int> chapterLevels(const std::vector<int>& levels, int chapter) {
    // Tested before the cast, where a negative number would turn into a huge index.
    if (chapter < 1) return {};
    const std::size_t first = static_cast<std::size_t>(chapter - 1) * kLevelsPerChapter;
    if (first >= levels.size()) return {};
    const std::size_t last = std::min(levels.size(), first + kLevelsPerChapter);
    return {levels.begin() + static_cast<std::ptrdiff_t>(first), levels.begin() + static_cast<std::ptrdiff_t>(last)};
}

int chapterStars(const std::vector<int>& levels, int chapter,
                 const std::map<int, PlayerDataCenter::StarRecord>& stars) {
    int sum = 0;
    for (const int level : chapterLevels(levels, chapter)) {
        const auto found = stars.find(level);
        // A level without a record, or with a record that has no star count, adds nothing.
        if (found != stars.end()) sum += found->second.xx.value_or(0);
    }
    return sum;
}

int chapterCapacity(const std::vector<int>& levels, int chapter) {
    return kStarsPerLevel * static_cast<int>(chapterLevels(levels, chapter).size());
}

std::string starLabel(int stars, int capacity) {
    return std::to_string(stars) + "/" + std::to_string(capacity);
}

int chapterOfLevel(const std::vector<int>& levels, int levelId) {
    const auto found = std::find(levels.begin(), levels.end(), levelId);
    if (found == levels.end()) return 0;
    // At 8 levels a chapter, index 7 is still in chapter 1 and index 8 begins chapter 2.
    return static_cast<int>(found - levels.begin()) / kLevelsPerChapter + 1;
}

std::vector<int> holidayLevels() {
    std::vector<int> ids;
    for (int slot = 0; slot < kSlots; ++slot) ids.push_back(kFirstHolidayLevel + slot);
    return ids;
}

float entryScrollPercent(float buttonX, float screenWidth, float contentWidth) {
    const float range = contentWidth - screenWidth;
    if (range <= 0.0f) return 0.0f;
    // With the button at 1500, a screen of 1000 and a map of 3000, this is 1000 * 100 / 2000, or
    // 50 percent.
    return std::clamp((buttonX - screenWidth / 2) * 100.0f / range, 0.0f, 100.0f);
}

float parallaxShift(float offset, int cloud) {
    return offset * (0.3f + 0.1f * static_cast<float>(cloud));
}

std::string regainCountdown(std::int64_t secondsLeft) {
    // 125 seconds give " 2:5 ".
    return " " + std::to_string(secondsLeft / 60) + ":" + std::to_string(secondsLeft % 60) + " ";
}

// Each limit belongs to the smaller unit: exactly one day shows as 24 hours, one hour as 60
// minutes and one minute as " 0:60 ".
std::string unlimitedCountdown(std::int64_t r) {
    if (r > kDay) {
        const std::int64_t days = r / kDay;
        const std::int64_t hours = (r - days * kDay) / kHour;
        return hours > 0 ? formatted(g_getStr(kDaysHoursText), {days, hours}) : formatted(g_getStr(kDaysText), {days});
    }
    // Hours are rounded to the nearest, so 5400 seconds show as 2, while minutes below are cut
    // off, so 119 seconds show as 1.
    if (r > kHour) return " " + std::to_string((r + kHour / 2) / kHour) + g_getStr(kHourText) + " ";
    if (r > 60) return " " + std::to_string(r / 60) + g_getStr(kMinuteText) + " ";
    return " 0:" + std::to_string(r) + " ";
}

int barIndexOfFlag(int flag) {
    // The data centre's flags run characters, shop, achievements, shells, handbook.
    static constexpr std::array<int, 5> kBarIndex{4, 3, 2, 5, 1};
    return flag >= 1 && flag <= 5 ? kBarIndex[static_cast<std::size_t>(flag - 1)] : 0;
}

std::vector<int> redPointOrder(const std::vector<bool>& flags) {
    std::vector<int> order;
    // This order yields rising bar indices: with flags 1, 3 and 5 set the result is 1, 2, 4. A
    // vector that is too short counts as unset.
    for (const int flag : {5, 3, 2, 1, 4}) {
        if (static_cast<std::size_t>(flag) <= flags.size() && flags[static_cast<std::size_t>(flag - 1)]) {
            order.push_back(barIndexOfFlag(flag));
        }
    }
    return order;
}

// The current level stays locked while its unlock animation is still owed.
ButtonState levelButtonState(int level, int current, bool unlockOwed) {
    if (level < current) return ButtonState::Open;
    if (level == current && !unlockOwed) return ButtonState::Current;
    return ButtonState::Locked;
}

bool flagSet(const PlayerDataCenter& record, const std::string& key) {
    return record.kvNumber(key) == 1;
}

bool chapterPageOwesUnlock(bool flag, int currentRealLevel) {
    // At 8 levels a chapter, level 9 is the first of its chapter and owes nothing, while level 8,
    // with remainder 0, does. A level of 0 never does.
    return flag && currentRealLevel != 0 && currentRealLevel % kLevelsPerChapter != 1;
}

// Goes by the id itself, not by its place in the list: 10003 gives 3, and 16 gives 8 because a
// remainder of 0 means the last slot.
int slotOfLevel(int level) {
    if (level >= kFirstHolidayLevel) return level - (kFirstHolidayLevel - 1);
    const int slot = level % kLevelsPerChapter;
    return slot == 0 ? kLevelsPerChapter : slot;
}

}  // namespace tollgate
