// Reading files through the search paths: loadText gives a file's text, loadJson reads a file each time it is asked;
// loadDataModule reads a data module ("res/config/main") once per process and hands out the same shared table
// afterwards, which callers must not change (they take a copy).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "morvix/value.h"

namespace morvix {

// Turns a relative file name into the full path of an existing file, or nothing.
using PathResolver = std::function<std::optional<std::string>(std::string_view name)>;

// Replaces the resolver; an empty one restores the default, the engine's file layer and its search paths.
void setPathResolver(PathResolver resolver);

// The full path of the file the readers below would read for that name, or nothing.
std::optional<std::string> resolveDataPath(std::string_view name);

// The decoded file, or nil when it is missing, holds no text or is not valid JSON (the last with a printed message
// naming the file, line and column).
Value loadJson(std::string_view path);

// The whole text of a file found through the resolver, or nothing when it is missing.
std::optional<std::string> loadText(std::string_view path);

// The data module of that name (".json" is added when the name lacks it), read and decoded on the first request
// only; nil when the file is missing or malformed.
Value loadDataModule(std::string_view name);

// Forgets every loaded module, so tests can load changed fixtures again.
void clearDataModuleCache();

}  // namespace morvix
