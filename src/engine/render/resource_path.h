// Where the drawing and sound side finds its files (pictures, sheets, fonts, particle files, sounds): through
// the file layer's search paths, else the name as given when such a file exists. Tests and tools may install
// their own resolver in front.
#pragma once

#include <functional>
#include <string>

namespace eng {

// Turns a resource name into the path of its file, or "" when there is none.
using ResourcePathResolver = std::function<std::string(const std::string&)>;

// Null removes it.
void setResourcePathResolver(ResourcePathResolver resolver);

// The path of the file, or "" when there is none.
std::string resolveResourcePath(const std::string& name);
// A file named relative to another one (a sheet's texture, a font's page): beside it first, else by name.
std::string resolveBeside(const std::string& ownerPath, const std::string& name);

}  // namespace eng
