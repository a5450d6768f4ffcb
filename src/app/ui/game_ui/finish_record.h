// What the end of a battle makes of the player's progress: the win's reward, stars, unlocks and chapter medal, the
// bonus cards a loss uses up, the battle's achievement counters, the analytics record, and where the level map
// opens afterwards.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "app/game/center/player_data_center.h"
#include "morvix/value.h"

class MainModel;

class FinishRecord {
public:
    static constexpr int kHolidayLevels = 10000;  // normal levels lie below
    static constexpr int kStarsCounter = 1;       // the id of the three-star-wins counter

    struct Battle {
        int levelId = 0;
        int stars = 0;
        double gameTime = 0;
        int goldShells = 0;
        std::map<int, int> counters;  // achievement record number -> count the battle earned
    };
    struct AllStar {
        int chapter = 0;  // the chapter that just became all-star without a medal yet; 0 for none
        bool closesChapter = false;
        bool operator==(const AllStar&) const = default;
    };

    // The analytics record of a level's end: its id and the stars it counts with (0 for a failure).
    using ReportFinish = std::function<void(int levelId, int stars)>;

    // levels: the level table by id. The record outlives this.
    FinishRecord(PlayerDataCenter& record, morvix::Value levels, ReportFinish report, Battle battle);

    // Writes the battle's counters and settles the outcome once; a won battle without a star is a loss.
    // Answers whether the battle counts as won.
    bool settle(bool isWin);
    // Leaves the hints by which the level map opens where the player goes on.
    void setReturnHints(MainModel& main) const;

    static AllStar chkIsAllStar(const PlayerDataCenter& record, const morvix::Value& levels, int levelId, int stars);

    const Battle& battle() const { return _battle; }
    const std::optional<PlayerDataCenter::FinishAward>& award() const { return _award; }
    const AllStar& allStar() const { return _allStar; }

private:
    void settleWin();
    void openNext(const char* key, const char* actKey, double fallback);

    PlayerDataCenter& _record;
    morvix::Value _levels;
    ReportFinish _report;
    Battle _battle;
    std::optional<PlayerDataCenter::FinishAward> _award;
    AllStar _allStar;
};
