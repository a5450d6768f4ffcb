#include "app/game/center/update_version.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace update_version {

namespace {

// The numeric parts of a dotted text version; nothing when a part is empty or not all digits.
std::optional<std::vector<unsigned long long>> parts(std::string_view version) {
    std::vector<unsigned long long> numbers;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(version.find('.', start), version.size());
        const std::string_view piece = version.substr(start, end - start);
        unsigned long long number = 0;
        const auto [stop, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
        if (piece.empty() || error != std::errc{} || stop != piece.data() + piece.size()) return std::nullopt;
        numbers.push_back(number);
        if (end == version.size()) return numbers;
        start = end + 1;
    }
}

}  // namespace

std::optional<bool> isNewer(const morvix::Value& remote, const morvix::Value& local) {
    if (remote.isNumber() && local.isNumber()) return remote.asNumber() > local.asNumber();
    if (!remote.isString() || !local.isString()) return std::nullopt;
    std::optional<std::vector<unsigned long long>> newer = parts(remote.asString());
    std::optional<std::vector<unsigned long long>> older = parts(local.asString());
    if (!newer || !older) return std::nullopt;
    // Missing trailing parts count as 0, so "2" and "2.0" are the same version.
    const std::size_t length = std::max(newer->size(), older->size());
    newer->resize(length, 0);
    older->resize(length, 0);
    return *newer > *older;
}

}  // namespace update_version
