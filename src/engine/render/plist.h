// Apple property-list XML as sprite-sheet packers and particle editors write it, read into a small value tree,
// plus the "{x,y}" and "{{x,y},{w,h}}" strings those files use for points and rectangles.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/types.h"

namespace eng {

class PlistValue {
public:
    // Keys in file order; files are small, so lookups walk the list.
    using Dict = std::vector<std::pair<std::string, PlistValue>>;
    using Array = std::vector<PlistValue>;

    PlistValue() = default;
    template <class T>
    explicit PlistValue(T value) : _value(std::move(value)) {}

    /* READING */
    // The entry under `key` of a dictionary; nothing for a missing key or another kind of value.
    const PlistValue* find(std::string_view key) const;
    const Dict* asDict() const { return std::get_if<Dict>(&_value); }
    const Array* asArray() const { return std::get_if<Array>(&_value); }
    // Numbers, booleans and strings convert into each other the way the files mix them.
    std::string asString() const;
    double asNumber(double fallback = 0.0) const;
    bool asBool() const;

    // Shorthands for a dictionary's entries.
    double number(std::string_view key, double fallback = 0.0) const;
    std::string string(std::string_view key) const;
    bool flag(std::string_view key) const;

private:
    std::variant<std::monostate, std::string, double, bool, Dict, Array> _value;
};

// Nesting deeper than this is refused: no sprite sheet or particle file comes close, and it keeps a damaged file
// from exhausting the stack of the reader and of whoever walks the result.
inline constexpr int kMaxPlistDepth = 200;

// The root value of a property-list file; nothing, with the reason in `error`, when it is not one.
std::optional<PlistValue> parsePlistFile(const std::string& path, std::string& error);
std::optional<PlistValue> parsePlistText(std::string_view text, std::string& error);

/* GEOMETRY STRINGS */
Vec2 pointFromString(std::string_view text);
Size sizeFromString(std::string_view text);
Rect rectFromString(std::string_view text);

}  // namespace eng
