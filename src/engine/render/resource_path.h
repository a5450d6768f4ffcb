// Where the drawing side finds its files (pictures, sheets, fonts, particle files): through the resolver
// the game installs over its search paths, else the name as given if such a file exists.
#pragma once

#include <functional>
#include <string>

namespace eng {

// Turns a resource name into the path of its file, or "" when there is none.
using ResourcePathResolver = std::function<std::string(const std::string&)>;

void setResourcePathResolver(ResourcePathResolver resolver);
std::string resolveResourcePath(const std::string& name);
// A file named relative to another one (a sheet's texture, a font's page): beside it first, else by name.
std::string resolveBeside(const std::string& ownerPath, const std::string& name);

}  // namespace eng
