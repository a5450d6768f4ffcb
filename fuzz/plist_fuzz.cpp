// Feeds arbitrary text to the property-list reader and the geometry strings of sprite sheets: it must never crash,
// only refuse what is not a property list.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/render/plist.h"

namespace {

void walk(const eng::PlistValue& value, int depth) {
    if (const auto* dict = value.asDict()) {
        for (const auto& [key, entry] : *dict) walk(entry, depth + 1);
    } else if (const auto* array = value.asArray()) {
        for (const eng::PlistValue& entry : *array) walk(entry, depth + 1);
    } else {
        const std::string text = value.asString();
        (void)eng::rectFromString(text);
        (void)eng::pointFromString(text);
        (void)value.asNumber();
        (void)value.asBool();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    if (const auto root = eng::parsePlistText({reinterpret_cast<const char*>(data), size}, error)) walk(*root, 0);
    return 0;
}
