// The object tables: every row names a creatable type and the skeletons its skin loads are shipped.
#include "app/data_check/level_check.h"
#include "app/game/config/campaign.h"
#include "app/game/other/type_info.h"
#include "morvix/table.h"

namespace fz::data_check {

namespace {

using morvix::Value;

// Bag items are used from the item bar rather than built on the map, so they need no type of their own.
bool isBagItem(std::string_view name) {
    // An Enemy row with one of these names still has its skeleton checked; only the registry
    // lookup is skipped.
    return name == "cheerup" || name == "speedup" || name == "chuansongqi";
}

// The image list maps a file name to 1, so a name that is absent or holds another number is
// reported. Without a decoded list nothing is reported, which avoids one false problem for every
// row.
void requireImage(const SharedData& shared, const std::string& path, const std::string& image, ProblemLog& log) {
    if (shared.images.root.isTable() && shared.images.root[image].asNumber() != 1)
        log.report(shared.common.name, path, "\"" + image + "\" is not in " + shared.images.name);
}

// Walks two levels, id and then level, down to the row that holds the name. With skeletons set, it
// also requires the image that the row's name and level lead to.
void checkLeveledTable(const SharedData& shared, const char* table, bool skeletons, ProblemLog& log) {
    const morvix::Table* rows = shared.common.root[table].table();
    if (!rows) {
        log.report(shared.common.name, table, "the table is missing");
        return;
    }
    rows->forEach([&](const Value& id, const Value& levels) {
        if (!levels.isTable()) {
            log.report(shared.common.name, table + keyPath(id), "is no table of levels");
            // Leaves only this id; forEach goes on with the next one.
            return;
        }
        levels.table()->forEach([&](const Value& level, const Value& row) {
            const std::string path = table + keyPath(id) + keyPath(level);
            const std::string name(row["name"].asString());
            if (name.empty()) {
                log.report(shared.common.name, path + ".name", "missing");
                // Without a name, the registry lookup and the skeleton's file name would only add
                // follow-up problems.
                return;
            }
            if (!isBagItem(name) && !TypeInfo::find(name))
                log.report(shared.common.name, path + ".name", "\"" + name + "\" is no type of the registry");
            if (skeletons) {
                // The look comes from the row's own level field, not from the key it is filed
                // under. Name "shayu" with look 2 needs "skel_shayu_2.json".
                const int look = enemyLookOf(static_cast<int>(row["level"].asInt()));
                requireImage(shared, path, "skel_" + name + "_" + std::to_string(look) + ".json", log);
            }
        });
    });
}

}  // namespace

void checkObjectTables(const SharedData& shared, ProblemLog& log) {
    if (!shared.common.root.isTable()) return;
    checkLeveledTable(shared, "Enemy", true, log);
    checkLeveledTable(shared, "Tower", false, log);
    checkLeveledTable(shared, "Trap", false, log);
    checkLeveledTable(shared, "EnvDevice", false, log);
    // Player rows sit directly under their id, with no levels between, and their skeleton name
    // carries no look number.
    if (const morvix::Table* dresses = shared.common.root["Player"].table()) {
        dresses->forEach([&](const Value& id, const Value& row) {
            requireImage(shared, "Player" + keyPath(id), "skel_" + std::string(row["name"].asString()) + ".json", log);
        });
    } else {
        log.report(shared.common.name, "Player", "the table is missing");
    }
}

}  // namespace fz::data_check
