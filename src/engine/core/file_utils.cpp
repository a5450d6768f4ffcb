/*
 * Turns resource names into full paths, reads whole files and writes them through a rename. Roots,
 * search paths and the package prefix together define which directories are tried and in what
 * order; the first regular file found wins, and its path is cached under the name asked for. Each
 * change to those three therefore empties the cache, since an old answer may no longer be the
 * first match. Reads go through the same lookup, while writes take the path they are given.
 */
#include "engine/core/file_utils.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

namespace {

// An empty path stays empty, as a lone slash would turn it into the file system root.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

// The error_code overload reports a failed query as false instead of throwing.
bool isRegularFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

template <class Container>
std::optional<Container> readWhole(const std::string& fullPath) {
    if (fullPath.empty()) {
        return std::nullopt;
    }
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // Braces keep this from being parsed as a function declaration. An empty file gives an empty
    // container, not nullopt.
    Container content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return std::nullopt;
    }
    return content;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

/* WHERE RESOURCES ARE */

void FileUtils::setResourceRoots(std::vector<std::string> roots) {
    _roots.clear();
    for (auto& root : roots) {
        _roots.push_back(withSlash(std::move(root)));
    }
    _fullPathCache.clear();
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    _searchPaths.clear();
    for (auto& path : paths) {
        _searchPaths.push_back(withSlash(std::move(path)));
    }
    _fullPathCache.clear();
}

void FileUtils::setPackagePrefix(std::string prefix) {
    // The closing slash limits the match to a whole folder: a prefix of res does not catch
    // resource/a.png.
    _packagePrefix = prefix.empty() ? std::string() : withSlash(std::move(prefix));
    _fullPathCache.clear();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    const std::string entry = withSlash(path);
    if (front) {
        _searchPaths.insert(_searchPaths.begin(), entry);
    } else {
        _searchPaths.push_back(entry);
    }
    _fullPathCache.clear();
}

// Search paths form the outer loop: relative paths p and q with roots A and B give A/p/, B/p/,
// A/q/, B/q/, A/, B/.
std::vector<std::string> FileUtils::candidateDirectories() const {
    std::vector<std::string> dirs;
    const auto addUnderRoots = [&](const std::string& relative) {
        std::string rest = relative;
        if (!_packagePrefix.empty() && rest.starts_with(_packagePrefix)) {
            rest.erase(0, _packagePrefix.size());
        }
        for (const auto& root : _roots) {
            dirs.push_back(root + rest);
        }
    };
    for (const auto& path : _searchPaths) {
        if (isAbsolutePath(path)) {
            dirs.push_back(path);
        } else {
            addUnderRoots(path);
        }
    }
    // The roots themselves come last, so a name given from the top of the tree is always found.
    addUnderRoots("");
    return dirs;
}

/* LOOKUP */

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) {
        return {};
    }
    if (isAbsolutePath(filename)) {
        return isRegularFile(filename) ? filename : std::string{};
    }
    // A hit is returned without looking at the disk again.
    if (const auto it = _fullPathCache.find(filename); it != _fullPathCache.end()) {
        return it->second;
    }
    // With prefix res/ and the single root /data/, res/image/a.png is tried as /data/image/a.png
    // alone.
    const bool fromPackageTop = !_packagePrefix.empty() && filename.starts_with(_packagePrefix);
    const std::string relative = fromPackageTop ? filename.substr(_packagePrefix.size()) : filename;
    const std::vector<std::string> dirs = fromPackageTop ? _roots : candidateDirectories();
    for (const auto& dir : dirs) {
        const std::string candidate = dir + relative;
        if (isRegularFile(candidate)) {
            _fullPathCache.emplace(filename, candidate);
            return candidate;
        }
    }
    // Misses are not cached: a file written later (a download, a save) must be found then.
    return {};
}

/* READING */

std::optional<std::string> FileUtils::getStringFromFile(const std::string& filename) const {
    return readWhole<std::string>(fullPathForFilename(filename));
}

std::optional<std::vector<std::uint8_t>> FileUtils::getDataFromFile(const std::string& filename) const {
    return readWhole<std::vector<std::uint8_t>>(fullPathForFilename(filename));
}

/* WRITING */

bool FileUtils::setWritablePath(const std::string& directory) {
    // On failure the previous writable path stays in force.
    if (directory.empty() || !createDirectory(directory)) {
        return false;
    }
    _writablePath = withSlash(directory);
    return true;
}

bool FileUtils::createDirectory(const std::string& path) {
    std::error_code ec;
    // create_directories() returns false for a directory that already exists, so the answer is
    // taken from is_directory() instead.
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

bool FileUtils::writeStringToFile(const std::string& content, const std::string& fullPath) {
    const std::string temporary = fullPath + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // The flush brings out write errors while the old file is still untouched; leaving the
        // block closes the stream before the rename.
        if (!out || !out.write(content.data(), static_cast<std::streamsize>(content.size())) || !out.flush()) {
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, fullPath, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace eng
