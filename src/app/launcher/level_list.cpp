/*
 * Reads main.json and prints the reachable levels from its "main" table, campaign levels first and
 * holiday levels after them.
 */
#include "app/launcher/level_list.h"

#include <fstream>
#include <sstream>

#include "app/game/config/campaign.h"
#include "app/global_var.h"
#include "app/ui/tollgate_ui/tollgate_rules.h"
#include "morvix/json_reader.h"

namespace fz {

std::vector<int> playableLevels(const morvix::Value& mainTable) {
    std::vector<int> levels = tollgate::mapLevels(mainTable, g_mainCfgMaxn);
    for (int n = 0; n < tollgate::kPlayableHolidayLevels; ++n) {
        // Each holiday row is tested by itself, so a gap is skipped and later rows are still
        // listed.
        if (!mainTable[kFirstHolidayLevel + n].isNil()) levels.push_back(kFirstHolidayLevel + n);
    }
    return levels;
}

int printPlayableLevels(const std::string& configDir, std::ostream& out, std::ostream& err) {
    const std::string path = configDir + "/main.json";
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    morvix::JsonError error;
    // A file that did not open is not parsed; the message below then says so instead of quoting a
    // parse error.
    const std::optional<morvix::Value> root = in ? morvix::parseJson(text.str(), error) : std::nullopt;
    if (!root || !(*root)["main"].isTable()) {
        err << path << ": no level table to list (" << (in ? error.message : "cannot be read") << ")\n";
        return 1;
    }
    for (const int level : playableLevels((*root)["main"])) out << level << '\n';
    return 0;
}

}  // namespace fz
