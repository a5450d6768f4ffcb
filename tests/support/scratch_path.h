// A path in the temporary folder that belongs to this test process alone, removed when the process ends: every
// checkout on the machine runs the same tests at the same time, and they all share the temporary folder.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

namespace test {

namespace detail {

struct ScratchPaths {
    ~ScratchPaths() {
        std::error_code ignored;
        for (const auto& path : made) std::filesystem::remove_all(path, ignored);
    }
    std::set<std::filesystem::path> made;
};

}  // namespace detail

inline std::filesystem::path scratchPath(const std::string& name) {
    static detail::ScratchPaths paths;
    std::filesystem::path path = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    paths.made.insert(path);
    return path;
}

}  // namespace test
