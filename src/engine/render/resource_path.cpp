/*
 * Tries each source in turn and takes the first non-empty answer: the installed resolver, then
 * FileUtils, then the plain name if it is a file; resolveBeside looks next to the owner before all
 * of these.
 */
#include "engine/render/resource_path.h"

#include <filesystem>

#include "engine/core/file_utils.h"

namespace eng {

namespace {

bool isFile(const std::filesystem::path& path) {
    // With an error code, a failed check gives false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

ResourcePathResolver& installed() {
    static ResourcePathResolver resolver;
    return resolver;
}

}  // namespace

void setResourcePathResolver(ResourcePathResolver resolver) {
    installed() = std::move(resolver);
}

std::string resolveResourcePath(const std::string& name) {
    if (name.empty()) return {};
    if (installed()) {
        // An empty answer falls through to the file layer, so a resolver may map only some names.
        std::string mapped = installed()(name);
        if (!mapped.empty()) return mapped;
    }
    std::string found = FileUtils::getInstance().fullPathForFilename(name);
    if (!found.empty()) return found;
    return isFile(name) ? name : std::string{};
}

std::string resolveBeside(const std::string& ownerPath, const std::string& name) {
    const std::filesystem::path beside = std::filesystem::path(ownerPath).parent_path() / name;
    if (isFile(beside)) return beside.string();
    return resolveResourcePath(name);
}

}  // namespace eng
