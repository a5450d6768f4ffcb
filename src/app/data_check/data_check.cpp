#include "app/data_check/data_check.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/data_check/level_check.h"
#include "morvix/json_reader.h"
#include "morvix/table.h"

namespace fz {

namespace data_check {

DataFile readDataFile(const std::string& configDir, const std::string& fileName, ProblemLog& log) {
    DataFile file{"res/config/" + fileName, {}};
    std::ifstream in(configDir + "/" + fileName, std::ios::binary);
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

std::string keyPath(const morvix::Value& key) {
    // Built by appending: GCC 12 at -O3 warns falsely about "[" + text + "]".
    std::string path(key.isNumber() ? "[" : ".");
    path += key.toString();
    if (key.isNumber()) path += ']';
    return path;
}

}  // namespace data_check

int checkGameData(const std::string& configDir, std::ostream& out) {
    using namespace data_check;
    ProblemLog log(out);
    SharedData shared{readDataFile(configDir, "common.json", log), readDataFile(configDir, "images_list.json", log)};
    checkObjectTables(shared, log);
    const DataFile main = readDataFile(configDir, "main.json", log);
    const morvix::Table* levels = main.root["main"].table();
    if (main.root.isTable() && !levels) log.report(main.name, "main", "the level list is missing");
    if (levels) {
        // Level order for readable output: the walk order of a table is not defined.
        std::vector<std::pair<morvix::Value, morvix::Value>> rows;
        levels->forEach([&](const morvix::Value& id, const morvix::Value& row) { rows.emplace_back(id, row); });
        std::sort(rows.begin(), rows.end(),
                  [](const auto& a, const auto& b) { return a.first.asNumber(1e300) < b.first.asNumber(1e300); });
        for (const auto& [id, row] : rows) checkLevel(configDir, id, row, shared, log);
    }
    return log.count();
}

}  // namespace fz
