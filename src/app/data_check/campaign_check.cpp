#include "app/data_check/campaign_check.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "morvix/table.h"

namespace fz::data_check {

namespace {

using morvix::Value;

const std::string kMainFile = "res/config/main.json";
// Holiday levels are played apart from the campaign and bring nothing new.
constexpr double kFirstHolidayLevel = 10000;

// The introduction ids whose card shows the object of that name.
std::set<double> cardsOf(const SharedData& shared, std::string_view name) {
    std::set<double> cards;
    if (const morvix::Table* table = shared.common.root["Introduce"].table())
        table->forEach([&](const Value& id, const Value& card) {
            if (card["name"].isString() && card["name"].asString() == name) cards.insert(id.asNumber());
        });
    return cards;
}

// A player meets each tower, trap and item first on one level: that level's briefing shows its card.
void checkFirstCards(const std::vector<CampaignLevel>& levels, const SharedData& shared, ProblemLog& log) {
    std::set<std::string> seen;
    for (const CampaignLevel& level : levels) {
        const Value& id = level.id;
        const Value& row = level.row;
        if (!(id.asNumber() < kFirstHolidayLevel)) continue;
        std::set<double> shown;
        if (const morvix::Table* cards = row["introduce"].table())
            for (const Value& card : cards->arrayPart()) shown.insert(card.asNumber());
        for (const auto& [field, table] : {std::pair{"tower", "Tower"}, std::pair{"trap", "Trap"}}) {
            const morvix::Table* list = row[field].table();
            for (std::size_t i = 1; list != nullptr && i <= list->length(); ++i) {
                const Value& name = shared.common.root[table][row[field][i]][1]["name"];
                if (!name.isString() || !seen.insert(std::string(name.asString())).second) continue;
                const std::set<double> cards = cardsOf(shared, name.asString());
                bool introduced = false;
                for (const double card : cards) introduced = introduced || shown.count(card) > 0;
                if (!introduced)
                    log.report(kMainFile, "main" + keyPath(id) + ".introduce",
                               "\"" + std::string(name.asString()) + "\" first appears here without its card" +
                                   (cards.empty() ? " (Introduce has none)" : ""));
            }
        }
    }
}

// The layout's cells seen in a mirror: left to right (x), top to bottom (y) or both.
std::vector<int> mirrored(const RoadLayout& roads, bool x, bool y) {
    std::vector<int> cells;
    for (const int no : roads.cells) {
        const int cx = (no - 1) % roads.width + 1, cy = (no - 1) / roads.width + 1;
        cells.push_back((x ? roads.width + 1 - cx : cx) + ((y ? roads.height + 1 - cy : cy) - 1) * roads.width);
    }
    std::sort(cells.begin(), cells.end());
    return cells;
}

// Every level has roads of its own: none repeats another level's, as drawn or mirrored.
void checkOwnLayouts(const std::vector<CampaignLevel>& levels, ProblemLog& log) {
    std::map<std::tuple<int, int, std::vector<int>>, const CampaignLevel*> drawn;  // each layout of its own
    for (const CampaignLevel& level : levels) {
        if (level.roads.cells.empty()) continue;
        bool repeats = false;
        for (const auto& [x, y] :
             {std::pair{false, false}, std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
            const auto found = drawn.find({level.roads.width, level.roads.height, mirrored(level.roads, x, y)});
            if (found == drawn.end()) continue;
            log.report("res/config/tollgate_tiled_" + level.id.toString() + ".json", "layers.road",
                       "the roads are those of level " + found->second->id.toString() + (x || y ? ", mirrored" : ""));
            repeats = true;
            break;
        }
        if (!repeats) drawn.emplace(std::tuple{level.roads.width, level.roads.height, level.roads.cells}, &level);
    }
}

}  // namespace

void checkCampaign(const std::vector<CampaignLevel>& levels, const SharedData& shared, ProblemLog& log) {
    checkOwnLayouts(levels, log);
    if (shared.common.root.isTable()) checkFirstCards(levels, shared, log);
}

}  // namespace fz::data_check
