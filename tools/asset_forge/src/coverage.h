// The coverage check: every file the manifest promises is in the generated tree, and every picture, sheet,
// font or skeleton that the game's own data under res/ names can be found, as a file or a sheet frame.
#pragma once

#include <filesystem>

namespace forge {

// Prints one line per missing name and gives the number of problems found.
int checkCoverage(const std::filesystem::path& manifest, const std::filesystem::path& generated,
                  const std::filesystem::path& res);

}  // namespace forge
