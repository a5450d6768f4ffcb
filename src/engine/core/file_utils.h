// The file layer: finds resources by name through ordered search paths under the resource roots, reads whole
// files, and owns the writable directory where saved data lives.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils& getInstance();

    /* WHERE RESOURCES ARE */
    // Directories that hold the resource tree, searched in order (authored resources, then generated ones).
    void setResourceRoots(std::vector<std::string> roots);
    const std::vector<std::string>& getResourceRoots() const { return _roots; }
    // Relative search paths are looked up under each root; absolute paths are used as they are.
    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }
    // A game that writes names from the top of its package ("res/image", "res/config/main") gives the package's
    // folder name here: in file names and search paths that prefix then stands for the roots themselves, and a
    // file name with it is looked up under the roots only. Empty (the default) turns this off.
    void setPackagePrefix(std::string prefix);
    const std::string& getPackagePrefix() const { return _packagePrefix; }

    /* LOOKUP */
    // The full path of the first existing match, or empty when there is none.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const { return !fullPathForFilename(filename).empty(); }
    static bool isAbsolutePath(const std::string& path) { return !path.empty() && path.front() == '/'; }

    /* READING */
    std::optional<std::string> getStringFromFile(const std::string& filename) const;
    std::optional<std::vector<std::uint8_t>> getDataFromFile(const std::string& filename) const;

    /* WRITING */
    // Created when missing; ends with '/'.
    const std::string& getWritablePath() const { return _writablePath; }
    bool setWritablePath(const std::string& directory);
    static bool createDirectory(const std::string& path);
    // Writes through a temporary file and a rename, so a crash never leaves half a file behind.
    static bool writeStringToFile(const std::string& content, const std::string& fullPath);

private:
    std::vector<std::string> candidateDirectories() const;

    std::vector<std::string> _roots;
    std::vector<std::string> _searchPaths;
    std::string _packagePrefix;
    std::string _writablePath;
    mutable std::unordered_map<std::string, std::string> _fullPathCache;
};

}  // namespace eng
