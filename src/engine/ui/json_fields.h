// Checked reads from our hand-written JSON resources (layouts, skeletons, atlases): each read knows where in the
// file it is, so a bad field is reported as "file: root/upPanel/pauseBtn: ..." instead of a bare JSON error.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/types.h"

namespace eng::json {

// Thrown by the readers; the loaders catch it and turn it into one printed line.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses the whole text; a syntax error becomes a FormatError naming line and column.
nlohmann::json parseText(std::string_view text);
// Finds a resource file through the resource paths (the first of `names` that exists) and reads it whole;
// `path` is set to where it was found. Nothing, with one printed line naming the file, when it is missing or
// unreadable.
std::optional<std::string> readResourceText(std::initializer_list<std::string> names, std::string& path);

// A JSON object together with its place in the file.
class Fields {
public:
    Fields(const nlohmann::json& object, std::string path);

    const std::string& path() const { return _path; }
    const nlohmann::json& raw() const { return _object; }
    bool has(std::string_view key) const;
    [[noreturn]] void fail(const std::string& message) const;
    [[noreturn]] void failMissing(std::string_view key) const;
    // "\"key\" what detail".
    [[noreturn]] void failField(std::string_view key, std::string_view what, std::string_view detail = {}) const;

    /* REQUIRED */
    std::string requiredString(std::string_view key) const;
    float requiredNumber(std::string_view key) const;
    const nlohmann::json& requiredArray(std::string_view key) const;
    Fields requiredObject(std::string_view key) const;

    /* OPTIONAL WITH DEFAULT */
    std::string string(std::string_view key, const std::string& fallback = {}) const;
    float number(std::string_view key, float fallback) const;
    int integer(std::string_view key, int fallback) const;
    bool boolean(std::string_view key, bool fallback) const;
    Vec2 point(std::string_view key, const Vec2& fallback) const;
    std::optional<Size> size(std::string_view key) const;
    // `[r, g, b]` or `[r, g, b, a]`; a three-number colour takes `alpha`.
    std::optional<Color4B> color(std::string_view key, std::uint8_t alpha = 255) const;
    // A number (both axes) or a pair.
    Vec2 scalePair(std::string_view key, const Vec2& fallback) const;
    // One of `choices`; gives its index.
    int choice(std::string_view key, std::initializer_list<std::string_view> choices, int fallback) const;
    // An array (empty when absent) and an object (nothing when absent).
    const nlohmann::json& array(std::string_view key) const;
    std::optional<Fields> object(std::string_view key) const;

    /* VALUES */
    // Reads a value that is not a field of this object, for arrays of points or keyed values.
    Vec2 toPoint(const nlohmann::json& value, std::string_view what) const;
    Color4B toColor(const nlohmann::json& value, std::string_view what, std::uint8_t alpha = 255) const;
    Fields child(const nlohmann::json& value, const std::string& childPath) const;

private:
    const nlohmann::json* find(std::string_view key) const;

    const nlohmann::json& _object;
    std::string _path;
};

}  // namespace eng::json
