// Feeds arbitrary level data to the data check as one level's tile map and instance table (the two split at the
// first zero byte), against the shipped object tables: the check must name every fault and never crash, hang or
// allocate for a map that is not there.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "app/data_check/data_check.h"

namespace {

namespace fs = std::filesystem;

const fs::path& scratchDir() {
    static const fs::path dir = fs::temp_directory_path() / ("fz_level_data_fuzz_" + std::to_string(getpid()));
    return dir;
}

std::ostream& discard() {
    static std::ostringstream sink;
    sink.str({});
    return sink;
}

std::unique_ptr<fz::LevelDataCheck> g_check;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const fs::path res = fs::path(FZ_SOURCE_DIR) / "res/config";
    fs::create_directories(scratchDir());
    for (const char* name : {"common.json", "images_list.json"})
        fs::copy_file(res / name, scratchDir() / name, fs::copy_options::overwrite_existing);
    const nlohmann::json main = nlohmann::json::parse(std::ifstream(res / "main.json"));
    std::ofstream(scratchDir() / "main.json") << nlohmann::json{{"main", {{"1", main["main"]["1"]}}}}.dump();
    g_check = std::make_unique<fz::LevelDataCheck>(scratchDir().string(), discard());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    std::ofstream(scratchDir() / "tollgate_tiled_1.json", std::ios::binary) << input.substr(0, split);
    std::ofstream(scratchDir() / "instance_1.json", std::ios::binary)
        << (split == std::string_view::npos ? std::string_view{} : input.substr(split + 1));
    discard();
    g_check->check(1);
    return 0;
}
