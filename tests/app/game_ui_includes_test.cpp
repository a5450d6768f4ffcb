// The battle core calls into its interface through a few narrow headers; everything else of the UI stays out of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// The UI headers game code may include, from its .cpp files only: the HUD's interface, the map-cell arithmetic the
// widgets share with the battle, the build, range and facing widgets the touch centre and the placed objects open,
// and the menu panels the player record's hooks raise.
const std::set<std::string> kAllowed = {
    "app/ui/game_ui/game_hud.h",           "app/ui/wdiget/map_cells.h",          "app/ui/wdiget/select_dir_wdiget.h",
    "app/ui/wdiget/attack_range_wdiget.h", "app/ui/wdiget/build_tower_wdiget.h", "app/ui/wdiget/build_trap_wdiget.h",
    "app/ui/tollgate_ui/tips_box.h",       "app/ui/tollgate_ui/tips_panel.h",    "app/ui/tollgate_ui/up_panel_layer.h",
};

TEST(Layers, GameCodeReachesTheUiOnlyThroughItsNarrowHeadersAndNeverFromAHeader) {
    const fs::path game = fs::path(FZ_SOURCE_DIR) / "src/app/game";
    const std::string prefix = "#include \"app/ui/";
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".cpp" && file.extension() != ".h") continue;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            if (!line.starts_with(prefix)) continue;
            const std::string header = line.substr(10, line.rfind('"') - 10);
            const std::string where = fs::relative(file, game).string();
            EXPECT_NE(file.extension(), ".h") << where << " includes " << header << " in a header";
            EXPECT_TRUE(kAllowed.count(header) == 1) << where << " includes " << header;
        }
    }
}

}  // namespace
