/*
 * Reads the game's JSON data files and runs the rule checks over them, gathering the problems in
 * one log whose count is the result. The constructor loads the files that the checks share; check
 * then tests one level, while checkAll tests the shared tables, each level in id order and finally
 * the campaign as a whole. A file that cannot be read is reported and leaves an empty root, so the
 * run goes on.
 */
#include "app/data_check/data_check.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/data_check/campaign_check.h"
#include "app/data_check/hud_bars.h"
#include "app/data_check/level_check.h"
#include "app/data_check/value_range_check.h"
#include "morvix/json_reader.h"
#include "morvix/table.h"

namespace fz {

namespace data_check {

DataFile readDataFile(const std::string& dir, const std::string& fileName, ProblemLog& log,
                      const std::string& shownDir) {
    // Reports use shownDir with the file name, while dir is only for opening the file.
    DataFile file{shownDir + fileName, {}};
    std::ifstream in(dir + "/" + fileName, std::ios::binary);
    if (!in) {
        log.report(file.name, "(file)", "missing");
        return file;
    }
    std::ostringstream text;
    text << in.rdbuf();
    morvix::JsonError error;
    if (std::optional<morvix::Value> value = morvix::parseJson(text.str(), error)) {
        file.root = *value;
    } else {
        log.report(file.name, "line " + std::to_string(error.line) + " column " + std::to_string(error.column),
                   "malformed JSON: " + error.message);
    }
    return file;
}

// Gives the piece to append to a path: the number 3 gives "[3]" and the text "road" gives ".road",
// so "main" can grow into "main[3].introduce".
std::string keyPath(const morvix::Value& key) {
    // Built by appending: GCC 12 at -O3 warns falsely about "[" + text + "]".
    std::string path(key.isNumber() ? "[" : ".");
    path += key.toString();
    if (key.isNumber()) path += ']';
    return path;
}

}  // namespace data_check

// The reads use _configDir and _log, so the class must declare these two before _shared and _main.
LevelDataCheck::LevelDataCheck(std::string configDir, std::ostream& out)
    : _configDir(std::move(configDir)),
      _log(out),
      _shared{data_check::readDataFile(_configDir, "common.json", _log),
              data_check::readDataFile(_configDir, "images_list.json", _log)},
      _main(data_check::readDataFile(_configDir, "main.json", _log)) {}

int LevelDataCheck::check(int levelId) {
    const int before = _log.count();
    const morvix::Value id(levelId);
    data_check::checkLevel(_configDir, id, _main.root["main"][id], _shared, _log);
    // Only this level's problems are returned: a count going from 5 to 7 gives 2, and those found
    // while loading the shared files are left out.
    return _log.count() - before;
}

int LevelDataCheck::checkAll() {
    data_check::checkObjectTables(_shared, _log);
    data_check::checkEconomy(data_check::readDataFile(_configDir, "gem_system.json", _log), _log);
    data_check::checkSheetGroups(data_check::readDataFile(_configDir, "autoPackPlist.json", _log), _log);
    // The battle's own pre-flight check leaves the HUD out: a covered picture spoils the view, not the battle.
    const data_check::HudBars hud(
        data_check::readDataFile(_configDir + "/../ui", "game_ui.ExportJson", _log, "res/ui/"), _log);
    _shared.hud = &hud;
    const morvix::Table* levels = _main.root["main"].table();
    // Reported only when the file itself was read as a table; a missing or malformed file already
    // has its own report.
    if (_main.root.isTable() && !levels) _log.report(_main.name, "main", "the level list is missing");
    if (levels) {
        // Level order for readable output: the walk order of a table is not defined.
        std::vector<std::pair<morvix::Value, morvix::Value>> rows;
        levels->forEach([&](const morvix::Value& id, const morvix::Value& row) { rows.emplace_back(id, row); });
        // An id that is not a number counts as 1e300 and so sorts last.
        std::sort(rows.begin(), rows.end(),
                  [](const auto& a, const auto& b) { return a.first.asNumber(1e300) < b.first.asNumber(1e300); });
        std::vector<data_check::CampaignLevel> campaign;
        for (const auto& [id, row] : rows) {
            // The entry is added first so that checkLevel can fill its roads in place;
            // checkCampaign needs them for all levels and therefore runs after the loop.
            campaign.push_back({id, row, {}});
            data_check::checkLevel(_configDir, id, row, _shared, _log, &campaign.back().roads);
        }
        data_check::checkCampaign(campaign, _shared, _log);
    }
    // The bars are local to this call, so the pointer has to be cleared before a later check could
    // follow it.
    _shared.hud = nullptr;
    return _log.count();
}

int checkGameData(const std::string& configDir, std::ostream& out) {
    return LevelDataCheck(configDir, out).checkAll();
}

}  // namespace fz
