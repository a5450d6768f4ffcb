// fz_levelgen RECIPES COMMON OUT: expands the level recipes into the level list, one instance table and one Tiled
// map per level, and the image list, all written into OUT. Exits 1 with a message naming the recipe on bad input.
// fz_levelgen --preview RECIPES COMMON LEVEL prints a text picture of one level's map instead.
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "level_writer.h"
#include "preview.h"

namespace {

using nlohmann::json;

// Binary mode keeps line ends as "\n" on every platform, so the output doesn't depend on where the
// tool runs.
void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error(path + ": cannot be written");
    out << text;
}

void writeJson(const std::string& path, const json& doc) {
    // The last argument turns off ASCII escaping, so Chinese text stays readable as UTF-8. Text
    // that is not valid UTF-8 makes dump throw.
    writeText(path, doc.dump(2, ' ', false) + "\n");
}

}  // namespace

int main(int argc, char** argv) {
    const bool preview = argc == 5 && std::string(argv[1]) == "--preview";
    // Skips the flag so that argv[1] to argv[3] line up in both modes. argc stays at 5, which is
    // why the check below also asks for preview.
    if (preview) ++argv;
    if (argc != 4 && !preview) {
        std::cerr << "usage: fz_levelgen RECIPE_DIR COMMON_JSON OUT_DIR\n"
                     "       fz_levelgen --preview RECIPE_DIR COMMON_JSON LEVEL_ID\n";
        return 2;
    }
    try {
        // In preview mode this holds the level id to print, not a directory.
        const std::string out = argv[3];
        levelgen::ObjectIds ids;
        {
            std::ifstream in(argv[2]);
            if (!in) throw std::runtime_error(std::string(argv[2]) + ": cannot be read");
            ids.common = json::parse(in);
        }
        const levelgen::Recipes recipes = levelgen::readRecipes(argv[1]);
        json mainTable = json::object();
        for (const auto& level : recipes.levels) {
            try {
                // An unknown layout name makes at() throw, and the catch below adds the level's id
                // to the message.
                const levelgen::Layout& layout =
                    level.inlineLayout ? *level.inlineLayout : recipes.layouts.at(level.layoutName);
                const levelgen::MapPlan map = levelgen::planMap(layout, level);
                if (preview) {
                    // Levels before and after the wanted one are planned too, so a mistake in any
                    // of them fails the preview. An id that matches no level prints nothing and
                    // still exits with 0.
                    if (std::to_string(level.id) == out) std::cout << levelgen::previewText(map);
                    continue;
                }
                const levelgen::BattlePlan battle = levelgen::planBattle(level, map);
                levelgen::InstanceRefs refs;
                // Fills refs, which instanceTable reads below, so the map has to be built first.
                const json tiled = levelgen::tiledMap(map, ids, refs);
                const std::string id = std::to_string(level.id);
                writeText(out + "/tollgate_tiled_" + id + ".json", levelgen::tiledText(tiled));
                writeJson(out + "/instance_" + id + ".json", levelgen::instanceTable(level, battle, refs, ids));
                mainTable[id] = levelgen::mainRow(level, map, battle, ids);
            } catch (const std::exception& e) {
                // The first bad level ends the run. Files of the levels before it are already
                // written by then.
                throw std::runtime_error(std::string(argv[1]) + "/levels.json: level " + std::to_string(level.id) +
                                         ": " + e.what());
            }
        }
        if (preview) return 0;
        // Written only after every level has succeeded, so a failed run leaves the level list as
        // it was.
        writeJson(out + "/main.json", {{"main", mainTable}});
        writeJson(out + "/images_list.json", levelgen::imagesList(ids.common));
    } catch (const std::exception& e) {
        std::cerr << "fz_levelgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
