// Digests of whole files, for checking a download against what its source lists.
#pragma once

#include <optional>
#include <string>

namespace eng {

// The file's SHA-256 in lower-case hexadecimal; nothing when it cannot be read.
std::optional<std::string> sha256OfFile(const std::string& path);

}  // namespace eng
