/*
 * Finds files through a replaceable resolver, reads their text and decodes JSON, keeping decoded
 * modules in a process-wide cache. Each reader goes through the same resolver, and failures come
 * back as nothing or nil rather than as exceptions of its own.
 */
#include "morvix/data_module.h"

#include <unordered_map>

#include "engine/core/file_utils.h"
#include "morvix/json_reader.h"
#include "morvix/log.h"

namespace morvix {

namespace {

std::optional<std::string> defaultResolve(std::string_view name) {
    std::string path = eng::FileUtils::getInstance().fullPathForFilename(std::string(name));
    if (path.empty()) {
        return std::nullopt;
    }
    return path;
}

PathResolver& resolver() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static PathResolver current = defaultResolve;
    return current;
}

std::unordered_map<std::string, Value>& moduleCache() {
    static std::unordered_map<std::string, Value> cache;
    return cache;
}

// The text of the file the resolver finds for path, which it names in fullPath.
std::optional<std::string> readResolved(std::string_view path, std::string& fullPath) {
    const std::optional<std::string> found = resolver()(path);
    if (!found) {
        return std::nullopt;
    }
    fullPath = *found;
    return eng::FileUtils::getInstance().getStringFromFile(fullPath);
}

bool holdsNoText(std::string_view text) {
    // Empty text also gives npos, so it counts as blank.
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

void setPathResolver(PathResolver newResolver) {
    // Calling an empty std::function throws, so the default takes its place.
    resolver() = newResolver ? std::move(newResolver) : PathResolver(defaultResolve);
}

std::optional<std::string> loadText(std::string_view path) {
    std::string fullPath;
    return readResolved(path, fullPath);
}

std::optional<std::string> resolveDataPath(std::string_view name) {
    return resolver()(name);
}

Value loadJson(std::string_view path) {
    std::string fullPath;
    const std::optional<std::string> text = readResolved(path, fullPath);
    // Missing and blank files give nil without a message; only malformed text is logged.
    if (!text || holdsNoText(*text)) {
        return {};
    }
    JsonError error;
    std::optional<Value> value = parseJson(*text, error);
    if (!value) {
        logf("%s:%zu:%zu: malformed JSON, file ignored: %s", fullPath.c_str(), error.line, error.column,
             error.message.c_str());
        return {};
    }
    return *value;
}

Value loadDataModule(std::string_view name) {
    std::string fileName(name);
    // With the suffix added, "res/config/main" and "res/config/main.json" share one cache entry.
    if (!fileName.ends_with(".json")) {
        fileName += ".json";
    }
    auto& cache = moduleCache();
    if (const auto it = cache.find(fileName); it != cache.end()) {
        return it->second;
    }
    Value module = loadJson(fileName);
    // A nil result is cached too: a file that appears later, or a new resolver, has no effect on
    // this name until the cache is cleared.
    cache.emplace(fileName, module);
    return module;
}

void clearDataModuleCache() {
    moduleCache().clear();
}

}  // namespace morvix
