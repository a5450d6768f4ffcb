/*
 * Loads JSON text and reads its fields with checks, so that bad input ends in a FormatError naming
 * its place. readResourceText fetches the text, parseText turns it into a document, and a Fields
 * pairs one object of that document with its path. The typed readers look a key up through find:
 * an absent key gives a fallback, a present value of the wrong kind throws, and the required
 * readers throw for absence too. Nested Fields get a longer path, which is how a message can name
 * a deep field.
 */
#include "engine/ui/json_fields.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/core/file_utils.h"
#include "engine/render/resource_path.h"

namespace eng::json {

namespace {

// Far beyond any position, size or time a hand-made file holds; the caps keep float arithmetic and integer
// conversions of a damaged file finite and defined.
constexpr double MAX_MAGNITUDE = 1e9;
// Upper limit for each side in size(); exactly 16384 still passes.
constexpr float MAX_SIDE = 16384.0f;

const char* typeName(const nlohmann::json& value) {
    return value.type_name();
}

std::uint8_t toByte(const nlohmann::json& v, const Fields& where, std::string_view what) {
    // The range is tested before the cast, so the rounded value fits a byte. Fractions are
    // accepted: 127.5 becomes 128.
    if (!v.is_number() || v.get<double>() < 0.0 || v.get<double>() > 255.0) {
        where.fail(std::string(what) + " needs numbers 0-255");
    }
    return static_cast<std::uint8_t>(std::lround(v.get<double>()));
}

}  // namespace

nlohmann::json parseText(std::string_view text) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // The library's message carries the line and column of the fault. A number too large for a double is no
        // syntax error to the library, so its own kind of exception, and caught here all the same.
        throw FormatError(std::string("malformed JSON: ") + e.what());
    }
}

std::optional<std::string> readResourceText(std::initializer_list<std::string> names, std::string& path) {
    path.clear();
    for (const std::string& name : names) {
        // Overwritten on each try, so after the loop it is empty only when no name was found.
        path = resolveResourcePath(name);
        if (!path.empty()) {
            break;
        }
    }
    if (path.empty()) {
        // The message names the last candidate tried, so the list must hold at least one name.
        std::fprintf(stderr, "%s: no such file\n", std::data(names)[names.size() - 1].c_str());
        return std::nullopt;
    }
    // The file layer takes relative names as resource names; a file found by its plain path is read as such.
    path = std::filesystem::absolute(path).string();
    auto text = FileUtils::getInstance().getStringFromFile(path);
    if (!text) {
        std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
    }
    // When reading fails, `path` stays set to the file that was found, though the result is empty.
    return text;
}

// Only a reference to the object is kept, so the parsed document must outlive this Fields and
// those made from it.
Fields::Fields(const nlohmann::json& object, std::string path) : _object(object), _path(std::move(path)) {
    if (!_object.is_object()) {
        fail(std::string("expected an object, found ") + typeName(_object));
    }
}

void Fields::failMissing(std::string_view key) const {
    std::string message = "missing required field \"";
    message.append(key);
    message += '"';
    fail(message);
}

void Fields::failField(std::string_view key, std::string_view what, std::string_view detail) const {
    // Built by appending: GCC 12 misreads chains of string temporaries as overlapping copies.
    std::string message = "\"";
    message.append(key);
    message += "\" ";
    message.append(what);
    message.append(detail);
    fail(message);
}

void Fields::fail(const std::string& message) const {
    throw FormatError(_path + ": " + message);
}

// A key whose value is null counts as present: the typed readers then reject it as the wrong kind
// instead of using their fallback.
const nlohmann::json* Fields::find(std::string_view key) const {
    const auto it = _object.find(key);
    return it == _object.end() ? nullptr : &*it;
}

bool Fields::has(std::string_view key) const {
    return find(key) != nullptr;
}

std::string Fields::requiredString(std::string_view key) const {
    if (!has(key)) {
        failMissing(key);
    }
    return string(key);
}

float Fields::requiredNumber(std::string_view key) const {
    if (!has(key)) {
        failMissing(key);
    }
    // The fallback is never used, since the key is known to be present; it only fills the
    // parameter.
    return number(key, 0.0f);
}

const nlohmann::json& Fields::requiredArray(std::string_view key) const {
    if (!has(key)) {
        failMissing(key);
    }
    return array(key);
}

Fields Fields::requiredObject(std::string_view key) const {
    const nlohmann::json* v = find(key);
    if (v == nullptr) {
        failMissing(key);
    }
    // The key is added to the path, so "ui.json: root" and "upPanel" give "ui.json: root/upPanel".
    return child(*v, _path + "/" + std::string(key));
}

std::string Fields::string(std::string_view key, const std::string& fallback) const {
    const nlohmann::json* v = find(key);
    if (v == nullptr) {
        return fallback;
    }
    if (!v->is_string()) {
        failField(key, "must be a string, found ", typeName(*v));
    }
    return v->get<std::string>();
}

float Fields::number(std::string_view key, float fallback) const {
    const nlohmann::json* v = find(key);
    if (v == nullptr) {
        return fallback;
    }
    if (!v->is_number()) {
        failField(key, "must be a number, found ", typeName(*v));
    }
    // Compared as a double, before the value is narrowed to float.
    if (std::fabs(v->get<double>()) > MAX_MAGNITUDE) {
        failField(key, "must be within -1e9 to 1e9");
    }
    return v->get<float>();
}

int Fields::integer(std::string_view key, int fallback) const {
    const nlohmann::json* v = find(key);
    if (v == nullptr) {
        return fallback;
    }
    // Whole numbers written with a fraction part pass as well: 3.0 equals its floor and is taken
    // as 3, while 3.5 is refused.
    if (!v->is_number_integer() && !(v->is_number() && std::floor(v->get<double>()) == v->get<double>())) {
        failField(key, "must be a whole number");
    }
    if (std::fabs(v->get<double>()) > MAX_MAGNITUDE) {
        failField(key, "must be within -1e9 to 1e9");
    }
    // The limit above makes this cast defined, as 1e9 fits a 32-bit int.
    return static_cast<int>(v->get<double>());
}

bool Fields::boolean(std::string_view key, bool fallback) const {
    const nlohmann::json* v = find(key);
    if (v == nullptr) {
        return fallback;
    }
    if (!v->is_boolean()) {
        failField(key, "must be true or false, found ", typeName(*v));
    }
    return v->get<bool>();
}

// `what` is quoted in the message like a key, so callers reading array elements can pass any label
// that helps to find the value.
Vec2 Fields::toPoint(const nlohmann::json& value, std::string_view what) const {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        failField(what, "must be a pair of numbers");
    }
    if (std::fabs(value[0].get<double>()) > MAX_MAGNITUDE || std::fabs(value[1].get<double>()) > MAX_MAGNITUDE) {
        failField(what, "must be within -1e9 to 1e9");
    }
    return {value[0].get<float>(), value[1].get<float>()};
}

Vec2 Fields::point(std::string_view key, const Vec2& fallback) const {
    const nlohmann::json* v = find(key);
    return v == nullptr ? fallback : toPoint(*v, key);
}

std::optional<Size> Fields::size(std::string_view key) const {
    const nlohmann::json* v = find(key);
    if (v == nullptr) {
        return std::nullopt;
    }
    const Vec2 p = toPoint(*v, key);
    // A side of zero is allowed; only values below it are refused.
    if (p.x < 0.0f || p.y < 0.0f) {
        failField(key, "must not be negative");
    }
    if (p.x > MAX_SIDE || p.y > MAX_SIDE) {
        failField(key, "must be at most 16384 a side");
    }
    return Size{p.x, p.y};
}

Color4B Fields::toColor(const nlohmann::json& value, std::string_view what, std::uint8_t alpha) const {
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) {
        failField(what, "must be [r, g, b] or [r, g, b, a]");
    }
    // A fourth number wins over `alpha`, which serves three-number colours only.
    const std::uint8_t a = value.size() == 4 ? toByte(value[3], *this, what) : alpha;
    return {toByte(value[0], *this, what), toByte(value[1], *this, what), toByte(value[2], *this, what), a};
}

std::optional<Color4B> Fields::color(std::string_view key, std::uint8_t alpha) const {
    const nlohmann::json* v = find(key);
    if (v == nullptr) {
        return std::nullopt;
    }
    return toColor(*v, key, alpha);
}

Vec2 Fields::scalePair(std::string_view key, const Vec2& fallback) const {
    const nlohmann::json* v = find(key);
    if (v == nullptr) {
        return fallback;
    }
    // A single number serves both axes, so 2 gives {2, 2}; anything else has to be a pair.
    if (v->is_number()) {
        return {v->get<float>(), v->get<float>()};
    }
    return toPoint(*v, key);
}

// Returns the position in `choices`, so their order must match the meaning the caller gives the
// numbers. With {"left", "right"}, "right" gives 1 and "up" fails with both names listed. The
// fallback is returned as it is and need not be a valid index.
int Fields::choice(std::string_view key, std::initializer_list<std::string_view> choices, int fallback) const {
    if (!has(key)) {
        return fallback;
    }
    const std::string value = string(key);
    int index = 0;
    std::string list;
    for (const std::string_view c : choices) {
        if (c == value) {
            return index;
        }
        list += (index == 0 ? "" : ", ") + std::string(c);
        ++index;
    }
    failField(key, "is \"" + value + "\", expected one of " + list);
}

const nlohmann::json& Fields::array(std::string_view key) const {
    // Static because a reference is returned: every absent key shares this one empty array, which
    // outlives the call.
    static const nlohmann::json empty = nlohmann::json::array();
    const nlohmann::json* v = find(key);
    if (v == nullptr) {
        return empty;
    }
    if (!v->is_array()) {
        failField(key, "must be an array, found ", typeName(*v));
    }
    return *v;
}

std::optional<Fields> Fields::object(std::string_view key) const {
    const nlohmann::json* v = find(key);
    if (v == nullptr) {
        return std::nullopt;
    }
    // Only absence gives nothing; a present value that is no object throws in child.
    return child(*v, _path + "/" + std::string(key));
}

Fields Fields::child(const nlohmann::json& value, const std::string& childPath) const {
    if (!value.is_object()) {
        // Thrown directly instead of through fail, which would put this object's path in front and
        // not the child's.
        throw FormatError(childPath + ": expected an object, found " + typeName(value));
    }
    return Fields(value, childPath);
}

}  // namespace eng::json
