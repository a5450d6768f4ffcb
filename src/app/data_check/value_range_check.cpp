/*
 * Checks numbers and references in a level's instance table and map, in the economy table and in
 * the sprite-sheet groups, and reports each problem to the log. The entry points at the end name
 * the tables and pass field lists with ranges to checkListFields or checkRows, which walk the rows
 * and hand the values to requireInRange. The two differ on purpose: checkListFields passes over
 * values that are no numbers, while checkRows puts every listed field to the test, missing ones
 * included. A root that is no table is passed over.
 */
#include "app/data_check/value_range_check.h"

#include <cmath>
#include <initializer_list>

#include "app/game/center/config_center.h"
#include "app/game/config/level_value_ranges.h"
#include "morvix/table.h"

namespace fz::data_check {

namespace {

using level_values::Range;
using morvix::Value;

// One field of a row and the range its number must keep. The name is only pointed to, so it has to
// outlive the check; the callers use string literals.
struct Field {
    const char* name;
    Range range;
};

// Far above the shipped economy, and within what its counts and sums hold.
constexpr Range kAmount{0, 1e9};
// Starts at 1 where kAmount starts at 0: a price may be nothing, but a reward of zero pieces is a
// problem.
constexpr Range kCount{1, 1e9};
constexpr Range kFlag{0, 1};
// The shell draw's thresholds are out of 10000.
constexpr Range kDrawShare{0, 10000};

void requireInRange(const DataFile& file, const std::string& path, const Value& value, Range range, ProblemLog& log) {
    if (!level_values::holds(value, range))
        log.report(file.name, path, "must be a number " + level_values::describe(range));
}

// The fields of every row of a list (1 to n), when it is one; a list of another shape is the level check's.
void checkListFields(const DataFile& file, const char* list, std::initializer_list<Field> fields, ProblemLog& log) {
    // Null when the list is missing or no table, which ends the loop before its first round. Rows
    // count from 1, as in the data, so the second wave's time is reported as
    // "createEnemy[2].time".
    const morvix::Table* rows = file.root[list].table();
    for (std::size_t i = 1; rows != nullptr && i <= rows->length(); ++i)
        for (const Field& field : fields) {
            const Value& value = file.root[list][i][field.name];
            // A value that is no number at all is reported by the level check.
            if (value.isNumber())
                requireInRange(file, std::string(list) + "[" + std::to_string(i) + "]." + field.name, value,
                               field.range, log);
        }
}

// Reports every object of the envDev layers whose posNo lies outside the map. An object without a
// posNo is accepted.
void checkDeviceCells(const DataFile& map, ProblemLog& log) {
    // A missing size reads as 0 and fails the test below. That test is written as a negated "all
    // hold", so a NaN, which fails every comparison, is turned away too.
    const double width = map.root["width"].asNumber(0), height = map.root["height"].asNumber(0);
    // A map without a sound size is the map check's to report.
    if (!(width >= 1 && height >= 1 && width * height <= 1e9)) return;
    // The product is at most 1e9 here, which fits a 32-bit int. A map of 20 by 12 gives 240 cells,
    // so posNo may run from 1 to 240.
    const int cells = static_cast<int>(width * height);
    // Has to come before the walk, which reads the objects' properties by name.
    ConfigCenter::indexTiledProperties(map.root);
    const morvix::Table* layers = map.root["layers"].table();
    for (std::size_t l = 1; layers != nullptr && l <= layers->length(); ++l) {
        // arrayPart counts from 0 while the loop and the reported paths count from 1, hence the -
        // 1 here and for the objects.
        const Value& layer = layers->arrayPart()[l - 1];
        const morvix::Table* objects = layer["objects"].table();
        if (layer["name"].asString() != "envDev" || objects == nullptr) continue;
        for (std::size_t i = 1; i <= objects->length(); ++i) {
            const Value& posNo = objects->arrayPart()[i - 1]["properties"]["posNo"];
            if (!posNo.isNil() && !level_values::cellOf(posNo, cells))
                log.report(map.name, "layers.envDev[" + std::to_string(i) + "].properties.posNo",
                           "must be a cell of the map, a whole number from 1 to " + std::to_string(cells));
        }
    }
}

// An id counts as goods when the goods table holds a row for it; an entry that is no table does
// not count.
bool isGoods(const DataFile& economy, const Value& id) {
    return economy.root["goods"][id].isTable();
}

void requireGoods(const DataFile& economy, const std::string& path, const Value& id, ProblemLog& log) {
    if (!isGoods(economy, id)) log.report(economy.name, path, "no goods " + id.toString());
}

// Every row of a keyed table (or list) of the economy, with its numbers in their ranges; false when the table is
// missing.
bool checkRows(const DataFile& economy, const char* table, std::initializer_list<Field> fields, ProblemLog& log) {
    // The result tells only whether the table exists: it is true even when rows were reported.
    // Callers rely on it to read the table again without a null test.
    const morvix::Table* rows = economy.root[table].table();
    if (rows == nullptr) {
        log.report(economy.name, table, "the table is missing");
        return false;
    }
    rows->forEach([&](const Value& key, const Value& row) {
        const std::string path = table + keyPath(key);
        if (!row.isTable()) {
            log.report(economy.name, path, "is no row");
            // Skips the fields of this row only; the remaining rows are still checked.
            return;
        }
        for (const Field& field : fields)
            requireInRange(economy, path + "." + field.name, row[field.name], field.range, log);
    });
    return true;
}

// The two lists of a day belong together by position: awards[i] names the goods and counts[i] says
// how many. The second count of day 3 is reported as "qiandao[3].awardNum[2]".
void checkSignInDays(const DataFile& economy, ProblemLog& log) {
    const Value& days = economy.root["qiandao"];
    if (!days.isTable()) {
        log.report(economy.name, "qiandao", "must be a table of the sign-in days 1 to 7");
        return;
    }
    for (int day = 1; day <= 7; ++day) {
        const std::string path = "qiandao[" + std::to_string(day) + "]";
        const Value& awards = days[day]["award"];
        const Value& counts = days[day]["awardNum"];
        // The lengths are read only after both values proved to be tables. Two empty lists have
        // equal lengths, so emptiness needs its own test.
        if (!awards.isTable() || !counts.isTable() || awards.length() == 0 || awards.length() != counts.length()) {
            log.report(economy.name, path, "needs the lists award and awardNum, of one length");
            continue;
        }
        for (std::size_t i = 1; i <= awards.length(); ++i) {
            const std::string entry = "[" + std::to_string(i) + "]";
            requireGoods(economy, path + ".award" + entry, awards[i], log);
            requireInRange(economy, path + ".awardNum" + entry, counts[i], kCount, log);
        }
    }
}

}  // namespace

// The two files are tested separately, so an unreadable instance table does not keep the map's
// devices from being checked.
void checkLevelValueRanges(const DataFile& instance, const DataFile& map, ProblemLog& log) {
    if (instance.root.isTable()) {
        checkListFields(instance, "stage", {{"readyTime", level_values::kSeconds}, {"coin", level_values::kCoins}},
                        log);
        checkListFields(instance, "createEnemy", {{"time", level_values::kSeconds}, {"award", level_values::kCoins}},
                        log);
    }
    if (map.root.isTable()) checkDeviceCells(map, log);
}

void checkEconomy(const DataFile& economy, ProblemLog& log) {
    if (!economy.root.isTable()) return;
    checkRows(economy, "goods", {{"price", kAmount}, {"isSale", kFlag}}, log);
    checkRows(economy, "playerLevel",
              {{"gemAddition", kAmount}, {"shellAddition", kAmount}, {"dressAddition", kAmount}}, log);
    checkRows(economy, "tollgateAward",
              {{"lv", kCount},
               {"star1", kAmount},
               {"star2", kAmount},
               {"star3", kAmount},
               {"sp1", kAmount},
               {"sp2", kAmount},
               {"sp3", kAmount},
               {"shellFactor", kAmount}},
              log);
    // The second walk uses table() without a null test, which holds only because checkRows
    // returned true. It resolves goodsId, a reference that a range cannot express; the task awards
    // below work the same way.
    if (checkRows(economy, "shell", {{"gailv", kDrawShare}, {"num", kCount}}, log))
        economy.root["shell"].table()->forEach([&](const Value& key, const Value& row) {
            requireGoods(economy, "shell" + keyPath(key) + ".goodsId", row["goodsId"], log);
        });
    if (checkRows(economy, "task", {{"achieveNum", kCount}, {"awardNum", kCount}}, log))
        economy.root["task"].table()->forEach([&](const Value& key, const Value& row) {
            requireGoods(economy, "task" + keyPath(key) + ".award", row["award"], log);
        });
    checkSignInDays(economy, log);
    checkRows(economy, "unlock_level", {{"starNum", kAmount}, {"coins", kAmount}}, log);
    checkRows(economy, "vit", {{"type", kFlag}, {"price", kAmount}, {"data", kAmount}}, log);
    checkRows(economy, "gem", {{"data", kAmount}}, log);
}

// A group passes when it is a pure list of strings. An empty list passes as well, but a single
// named key beside the list makes it fail.
void checkSheetGroups(const DataFile& groups, ProblemLog& log) {
    const morvix::Table* table = groups.root.table();
    if (table == nullptr) return;
    table->forEach([&](const Value& key, const Value& sheets) {
        const morvix::Table* list = sheets.table();
        bool sound = list != nullptr && list->keyedPart().empty();
        // Starting from sound guards the null list, since length() is not reached then, and it
        // also stops the loop at the first entry that is no string.
        for (std::size_t i = 1; sound && i <= list->length(); ++i) sound = list->arrayPart()[i - 1].isString();
        if (!sound) log.report(groups.name, keyPath(key).substr(1), "must be a list of sprite-sheet file names");
    });
}

}  // namespace fz::data_check
