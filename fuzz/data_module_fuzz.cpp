// Feeds arbitrary bytes to the JSON data-module reader through a file, as a damaged resource would arrive: it must
// never crash, only report the file and give nothing.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "morvix/data_module.h"

namespace {

const std::string& scratchFile() {
    static const std::string path = "/tmp/fz_data_module_fuzz_" + std::to_string(getpid()) + ".json";
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    morvix::setPathResolver([](std::string_view) -> std::optional<std::string> { return scratchFile(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(scratchFile().c_str(), "wb");
    if (file == nullptr) {
        return 0;
    }
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    const morvix::Value module = morvix::loadJson("module.json");
    (void)module;
    return 0;
}
