/*
 * Checks that the files a manifest promises exist and that the pictures, fonts and skeletons named
 * in the game data can be found. A Finder is built once from the manifest and the two folder
 * trees. checkData then gathers names from the JSON files, both those written out as strings and
 * those that two of the files imply through their tables, and asks the Finder for them. A problem
 * is printed and counted and the run goes on, so one pass can report many; the total is the
 * result.
 */
#include "coverage.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>

#include "manifest.h"

namespace forge {

namespace fs = std::filesystem;

namespace {

using nlohmann::json;

bool endsWith(const std::string& s, const std::string& tail) {
    // The size test comes first because the subtraction would wrap around for a shorter s.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool namesResource(const std::string& s) {
    // A text with a space or a % sign is not taken for a file name, so a pattern such as
    // "icon_%d.png" is not looked up.
    if (s.empty() || s.find(' ') != std::string::npos || s.find('%') != std::string::npos) return false;
    for (const char* ext : {".png", ".jpg", ".webp", ".plist", ".fnt", ".atlas"}) {
        if (endsWith(s, ext)) return true;
    }
    return s.rfind("skel_", 0) == 0;
}

void collect(const json& j, std::set<std::string>& names) {
    if (j.is_string()) {
        if (namesResource(j.get<std::string>())) names.insert(j.get<std::string>());
    } else if (j.is_structured()) {
        // For an array, items() gives the index as the key, so keys are tested in objects alone.
        // Numbers, booleans and null end the walk.
        for (const auto& [key, value] : j.items()) {
            // Keys of the image list are file names too.
            if (j.is_object() && namesResource(key)) names.insert(key);
            collect(value, names);
        }
    }
}

bool existsUnder(const std::vector<fs::path>& roots, const std::string& file) {
    return std::any_of(roots.begin(), roots.end(), [&](const fs::path& r) { return fs::exists(r / file); });
}

class Finder {
public:
    Finder(const fs::path& generated, const fs::path& res, const Manifest& manifest) {
        for (auto& frame : manifest.sheetFrames()) _frames.insert(std::move(frame));
        // The empty entry stands for the root itself, so each root is searched directly and in
        // three subfolders.
        for (const auto& root : {res, generated}) {
            for (const char* sub : {"", "image", "audio", "fonts"}) _roots.push_back(root / sub);
        }
        for (const auto& language : manifest.languages) {
            // The two folders of one language stay together, so a file counts for that language if
            // either has it.
            _languageRoots.push_back({res / imageFolder(language), generated / imageFolder(language)});
        }
    }

    // A picture of a build language's folder must be there in every build language.
    bool found(const std::string& name) const {
        if (_frames.count(name)) return true;
        // A skeleton may be named by its stem, as data rows and the image list's users do.
        const std::string file =
            name.rfind("skel_", 0) == 0 && name.find('.') == std::string::npos ? name + ".json" : name;
        if (existsUnder(_roots, file)) return true;
        // all_of is true for an empty list, so without the first test every name would count as
        // found when the manifest has no languages.
        return !_languageRoots.empty() && std::all_of(_languageRoots.begin(), _languageRoots.end(),
                                                      [&](const auto& roots) { return existsUnder(roots, file); });
    }

private:
    std::set<std::string> _frames;
    std::vector<fs::path> _roots;
    std::vector<std::vector<fs::path>> _languageRoots;
};

// The pictures the object tables name only by a kind's key: every tower, trap and introduced kind shows
// "<name>_icon.png", towers drawn whole show "tower_<name>_<level>.png", enemies and dresses play skeletons.
std::set<std::string> namesOfObjectTables(const json& common) {
    std::set<std::string> names;
    // Table rows come in two shapes: an id may hold the row itself, seen by its name field, or one
    // row per level. Missing tables and entries of other types are passed over.
    auto rows = [&](const char* table, const auto& each) {
        if (!common.contains(table) || !common[table].is_object()) return;
        for (const auto& [id, byLevel] : common[table].items()) {
            if (!byLevel.is_object()) continue;
            if (byLevel.contains("name")) {
                each(byLevel);
                continue;
            }
            for (const auto& [level, row] : byLevel.items()) {
                if (row.is_object() && row.contains("name")) each(row);
            }
        }
    };
    // These three kinds get an icon but no tower_ picture per level.
    static const std::set<std::string> composedTowers = {"push", "pull", "chuancita"};
    rows("Tower", [&](const json& row) {
        const std::string name = row["name"].get<std::string>();
        names.insert(name + "_icon.png");
        if (!composedTowers.count(name) && row.contains("level"))
            names.insert("tower_" + name + "_" + std::to_string(row["level"].get<int>()) + ".png");
    });
    rows("Trap", [&](const json& row) { names.insert(row["name"].get<std::string>() + "_icon.png"); });
    rows("Introduce", [&](const json& row) { names.insert(row["name"].get<std::string>() + "_icon.png"); });
    rows("Enemy", [&](const json& row) {
        // Levels 6 to 10 reuse the looks of 1 to 5.
        const int step = row.value("level", 1) % 5 == 0 ? 5 : row.value("level", 1) % 5;
        names.insert("skel_" + row["name"].get<std::string>() + "_" + std::to_string(step) + ".json");
    });
    rows("Player", [&](const json& row) { names.insert("skel_" + row["name"].get<std::string>() + ".json"); });
    return names;
}

/* MAP BRICKS */

// The road pictures the brick table names only by a theme prefix, a shape pattern and a variant count: every
// variant the table counts, and the four rims.
std::set<std::string> namesOfBrickConfig(const json& config) {
    // The first text is the middle of the file name, the second the key of the variant count. In
    // the t3 rows the two name opposite sides, such as d with BKIMG_NT_U.
    static const std::pair<const char*, const char*> kPatterns[] = {
        {"_y_1_u_t1_", "BKIMG_U"},       {"_y_1_d_t1_", "BKIMG_D"},        {"_y_1_l_t1_", "BKIMG_L"},
        {"_y_1_r_t1_", "BKIMG_R"},       {"_y_1_lr_t1_", "BKIMG_LR"},      {"_y_1_ud_t1_", "BKIMG_UD"},
        {"_y_1_ld_t1_", "BKIMG_LD"},     {"_y_1_lu_t1_", "BKIMG_LU"},      {"_y_1_rd_t1_", "BKIMG_RD"},
        {"_y_1_ru_t1_", "BKIMG_RU"},     {"_y_1_lrd_t1_", "BKIMG_LRD"},    {"_y_1_lru_t1_", "BKIMG_LRU"},
        {"_y_1_lud_t1_", "BKIMG_LUD"},   {"_y_1_rud_t1_", "BKIMG_RUD"},    {"_y_1_lrud_t1_", "BKIMG_LRUD"},
        {"_y_2_ud_t1_", "BKIMG_UD2"},    {"_y_2_lr_t1_", "BKIMG_LR2"},     {"_y_3_ud_t1_", "BKIMG_UD3"},
        {"_y_3_lr_t1_", "BKIMG_LR3"},    {"_n_1_ud_t1_", "BKIMG_NT_UDSE"}, {"_n_1_lr_t1_", "BKIMG_NT_LRSE"},
        {"_n_1_d_t3_", "BKIMG_NT_U"},    {"_n_1_u_t3_", "BKIMG_NT_D"},     {"_n_1_r_t3_", "BKIMG_NT_L"},
        {"_n_1_l_t3_", "BKIMG_NT_R"},    {"_n_1_ud_t2_", "BKIMG_NT_UD"},   {"_n_1_lr_t2_", "BKIMG_NT_LR"},
        {"_n_2_ud_t2_", "BKIMG_NT_UD2"}, {"_n_2_lr_t2_", "BKIMG_NT_LR2"},
    };
    std::set<std::string> names;
    if (!config.contains("BrickTheme") || !config["BrickTheme"].is_object()) return names;
    for (const auto& [theme, prefix] : config["BrickTheme"].items()) {
        if (!prefix.is_string()) continue;
        const std::string p = prefix.get<std::string>();
        // The rims are expected for each theme, whatever its counts.
        for (const char* side : {"u", "d", "l", "r"}) names.insert(p + "_env_rb_" + side + "_1.png");
        const json counts = config.value("BrickIMGno", json::object()).value(theme, json::object());
        for (const auto& [pattern, key] : kPatterns) {
            const int count = counts.value(key, 0);
            // Variants count from 1: prefix p with BKIMG_U at 2 gives p_y_1_u_t1_1.png and
            // p_y_1_u_t1_2.png. A missing key counts as 0 and adds nothing.
            for (int v = 1; v <= count; ++v) names.insert(p + pattern + std::to_string(v) + ".png");
        }
    }
    return names;
}

int checkData(const fs::path& dir, const char* extension, const Finder& finder) {
    // A folder that is not there has nothing to check and is no problem.
    if (!fs::is_directory(dir)) return 0;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().extension() == extension) files.push_back(e.path());
    }
    // A directory is listed in no fixed order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    int problems = 0;
    for (const auto& file : files) {
        std::ifstream in(file);
        // With exceptions off, bad JSON gives a discarded value, so one broken file adds a problem
        // and the rest are still checked.
        json data = json::parse(in, nullptr, false);
        if (data.is_discarded()) {
            std::cout << file.string() << ": not valid JSON, not checked\n";
            ++problems;
            continue;
        }
        // A set, so a name used many times in a file is reported once.
        std::set<std::string> names;
        collect(data, names);
        if (file.filename() == "common.json") names.merge(namesOfObjectTables(data));
        if (file.filename() == "brick_config.json") names.merge(namesOfBrickConfig(data));
        for (const auto& n : names) {
            if (!finder.found(n)) {
                std::cout << file.string() << ": names \"" << n << "\", which no file or sheet frame provides\n";
                ++problems;
            }
        }
    }
    return problems;
}

}  // namespace

// Missing outputs, invalid JSON and names without a file add to one count; 0 means none was found.
int checkCoverage(const fs::path& manifestPath, const fs::path& generated, const fs::path& res) {
    const Manifest manifest = loadManifest(manifestPath);
    int problems = 0;
    for (const auto& file : manifest.outputFiles()) {
        if (!fs::exists(generated / file)) {
            std::cout << (generated / file).string() << ": promised by the manifest but not generated\n";
            ++problems;
        }
    }
    const Finder finder(generated, res, manifest);
    problems += checkData(res / "ui", ".ExportJson", finder);
    problems += checkData(res / "config", ".json", finder);
    std::cout << "coverage: " << manifest.outputFiles().size() << " generated files ("
              << manifest.wordedPictures().size() << " pictures with words, one per build language) and the data under "
              << res.string() << " checked, " << problems << " problems\n";
    return problems;
}

}  // namespace forge
