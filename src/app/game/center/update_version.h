// How the updater orders two version values of its version records: numbers by value, texts by their numeric
// parts ("1.10" after "1.9", "10" after "9"). A number and a text, or a text with a part that is no number, do
// not compare.
#pragma once

#include <optional>

#include "morvix/value.h"

namespace update_version {

// True when `remote` is newer than `local`; nothing when the two cannot be compared.
std::optional<bool> isNewer(const morvix::Value& remote, const morvix::Value& local);

}  // namespace update_version
