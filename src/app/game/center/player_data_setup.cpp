#include "app/game/center/player_data_setup.h"

#include <filesystem>

#include "engine/core/file_utils.h"
#include "morvix/data_module.h"
#include "morvix/log.h"
#include "morvix/table_functions.h"

namespace {

constexpr const char* kSchemaScript = "shader/fizzlemoor.sql";

// The module's table of that name, as a private deep copy; nil (printed) when it is missing.
morvix::Value moduleTable(const char* module, const char* section) {
    const morvix::Value data = morvix::loadDataModule(module);
    const morvix::Value& table = section != nullptr ? data[section] : data;
    if (!table.isTable()) {
        morvix::logf("%s.json: %s%s missing; the player record goes on without it", module,
                     section != nullptr ? section : "the whole module", section != nullptr ? " table" : " is");
        return {};
    }
    return morvix::copy(table);
}

bool sameDirectory(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    return !b.empty() && std::filesystem::equivalent(a, b, error);
}

// The schema comes only from the shipped resource trees, never from the writable directory (where downloads
// land) searched as a root: nothing written there may stand in for it. A shipped tree that happens to lie inside
// the writable directory is still shipped.
std::string schemaScript() {
    const eng::FileUtils& files = eng::FileUtils::getInstance();
    for (const std::string& root : files.getResourceRoots()) {
        const std::filesystem::path path = std::filesystem::path(root) / kSchemaScript;
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error) && !sameDirectory(root, files.getWritablePath())) {
            return files.getStringFromFile(path.string()).value_or("");
        }
    }
    morvix::logf("%s: not found among the shipped resources; a new player record cannot be created", kSchemaScript);
    return {};
}

}  // namespace

PlayerDataCenter::Setup loadPlayerDataSetup(SqliteConn* conn, const PlayerClock* clock,
                                            PlayerDataCenter::UniformDraw random, PlayerDataHooks* hooks) {
    PlayerDataCenter::Setup setup;
    setup.conn = conn;
    setup.gemSystem = moduleTable("res/config/gem_system", nullptr);
    setup.playerTable = moduleTable("res/config/common", "Player");
    setup.mainTable = moduleTable("res/config/main", "main");
    setup.schemaSql = schemaScript();
    setup.clock = clock;
    setup.random = std::move(random);
    setup.hooks = hooks;
    return setup;
}
