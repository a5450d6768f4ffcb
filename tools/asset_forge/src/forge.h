// One run of the forge: every item of the manifest made on a pool of threads into a fresh tree that then
// replaces the output folder, skipped when the manifest, the forge itself and the artwork are unchanged.
#pragma once

#include <filesystem>

namespace forge {

struct ForgeOptions {
    std::filesystem::path manifest;
    std::filesystem::path out;
    std::filesystem::path twemoji;
    int jobs = 8;
    bool force = false;
};

// Gives the process exit code; prints one line per failed item.
int runForge(const ForgeOptions& options);

}  // namespace forge
