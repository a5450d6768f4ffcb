#include "app/ui/game_ui/finish_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/game/other/enum.h"
#include "app/main_model.h"
#include "morvix/table.h"

namespace {

constexpr int kFullStars = 3;

// The normal levels of the table, ascending.
std::vector<int> normalLevels(const morvix::Value& levels) {
    std::vector<int> ids;
    if (const morvix::Table* table = levels.table()) {
        for (const auto& [key, row] : *table) {
            const std::int64_t id = key.isNumber() ? key.asInt() : -1;
            if (id >= 1 && id < FinishRecord::kHolidayLevels && row.isTable()) ids.push_back(static_cast<int>(id));
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace

FinishRecord::FinishRecord(PlayerDataCenter& record, morvix::Value levels, ReportFinish report, Battle battle)
    : _record(record), _levels(std::move(levels)), _report(std::move(report)), _battle(std::move(battle)) {}

bool FinishRecord::settle(bool isWin) {
    const bool won = isWin && _battle.stars >= 1;
    // Stored whole or not at all: a crash mid-way never leaves the stars without their unlock.
    const PlayerDataCenter::Change change = _record.change();
    // Every counter at once, so leaving the screen early loses none.
    for (const auto& [recordNumber, count] : _battle.counters) {
        if (count > 0) _record.addAchieveData2(recordNumber, count);
    }
    if (won) {
        settleWin();
    } else {
        _record.consumeBuffs();
    }
    // A lost battle is a failure whatever stars its tasks gave.
    if (_report) _report(_battle.levelId, won ? _battle.stars : 0);
    return won;
}

void FinishRecord::settleWin() {
    const int level = _battle.levelId;
    if (_battle.stars >= kFullStars) {
        _record.addAchieveData(static_cast<int>(AchieveType::getStar3), kStarsCounter, 1);
    }
    // Before the stars are written: the reward tells a first three-star result from the record held so far.
    _award = _record.calGameFinishAward(level, _battle.stars, _battle.goldShells);
    _record.saveXXdata(level, {_battle.stars, static_cast<int>(std::floor(_battle.gameTime))});
    if (level < kHolidayLevels) {
        _allStar = chkIsAllStar(_record, _levels, level, _battle.stars);
        if (_award && _award->first_star3 && _allStar.chapter > 0) _record.saveMedalData(_allStar.chapter);
        openNext("cur_tollgate", "unlock_act", 0);
    } else {
        openNext("sheng_dan_lv", "sheng_dan_lv_unlock_act", kFirstHolidayLevel);
    }
}

// Winning the highest open level opens the next id, whether or not the table has it.
void FinishRecord::openNext(const char* key, const char* actKey, double fallback) {
    const int level = _battle.levelId;
    if (_record.kvNumber(key, fallback) != level) return;
    _record.saveKVdata(key, level + 1);
    _record.saveKVdata(actKey, 1);
}

FinishRecord::AllStar FinishRecord::chkIsAllStar(const PlayerDataCenter& record, const morvix::Value& levels,
                                                 int levelId, int stars) {
    if (stars < kFullStars) return {};
    const std::vector<int> ids = normalLevels(levels);
    const auto at = std::find(ids.begin(), ids.end(), levelId);
    if (at == ids.end()) return {};
    const int p = static_cast<int>(at - ids.begin()) + 1;
    const int count = static_cast<int>(ids.size());
    const int chapter = (p + kLevelsPerChapter - 1) / kLevelsPerChapter;
    const int first = (chapter - 1) * kLevelsPerChapter;
    const int last = std::min(chapter * kLevelsPerChapter, count);
    int sum = 0;
    for (int i = first; i < last; ++i) {
        const auto found = record._xx_num.find(ids[static_cast<std::size_t>(i)]);
        if (found != record._xx_num.end()) sum += found->second.xx.value_or(0);
    }
    const bool closes = p % kLevelsPerChapter == 0 || p == count;
    const bool allStar = sum == kFullStars * (last - first) && !record.queryMedalData(chapter);
    return {allStar ? chapter : 0, closes};
}

void FinishRecord::setReturnHints(MainModel& main) const {
    if (_allStar.chapter > 0) main._lvAllStarAct = _allStar.chapter;
    if (_allStar.closesChapter) return;
    if (_battle.levelId < kHolidayLevels) {
        main._gotoLv = _battle.levelId;
    } else {
        main._gotoShengDanLv = _battle.levelId;
        main._lvAllStarAct = 0;
    }
}
