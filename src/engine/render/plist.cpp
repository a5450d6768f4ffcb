/*
 * Turns property-list XML into a tree of PlistValue and reads numbers out of brace-wrapped
 * strings. Both parse functions load the text with pugixml, let readDocument find the root
 * element, and have a fresh NodeReader recurse from there. The resulting tree holds its own copies
 * of the strings, so it outlives the XML document. Failures come back as an empty optional with a
 * message in the caller's string, while the getters answer a missing or unsuitable value with a
 * default.
 */
#include "engine/render/plist.h"

#include <cstdlib>
#include <pugixml.hpp>
#include <string>

namespace eng {

namespace {

// Reads one element and everything below it; refuses, naming the depth, a tree nested deeper than the limit.
class NodeReader {
public:
    // Keeps a reference to the caller's string. The depth flag is never cleared, so one reader
    // serves one document.
    explicit NodeReader(std::string& error) : _error(error) {}

    std::optional<PlistValue> read(const pugi::xml_node& node) {
        const std::optional<PlistValue> value = readNode(node, 1);
        // Checked only after the recursion has unwound, because readNode stops with a partly
        // filled tree that must be thrown away.
        if (_tooDeep) {
            _error = "nesting deeper than " + std::to_string(kMaxPlistDepth) + " levels";
            return std::nullopt;
        }
        return value;
    }

private:
    PlistValue readNode(const pugi::xml_node& node, int depth) {
        // The root counts as depth 1, so with a limit of 200 the 200th level is still read and the
        // 201st sets the flag. The sibling loops test that flag too, which ends the walk at every
        // level.
        if (depth > kMaxPlistDepth) {
            _tooDeep = true;
            return {};
        }
        const std::string_view tag = node.name();
        if (tag == "dict") {
            PlistValue::Dict dict;
            for (pugi::xml_node child = node.first_child(); child && !_tooDeep; child = child.next_sibling()) {
                if (std::string_view(child.name()) != "key") continue;
                pugi::xml_node value = child.next_sibling();
                while (value && value.type() != pugi::node_element) value = value.next_sibling();
                // A key with no element after it is still stored, with an empty value. Repeated
                // keys are all kept in order.
                dict.emplace_back(child.text().get(), value ? readNode(value, depth + 1) : PlistValue());
                if (value) child = value;
            }
            return PlistValue(std::move(dict));
        }
        if (tag == "array") {
            PlistValue::Array array;
            for (pugi::xml_node child = node.first_child(); child && !_tooDeep; child = child.next_sibling()) {
                if (child.type() == pugi::node_element) array.push_back(readNode(child, depth + 1));
            }
            return PlistValue(std::move(array));
        }
        // Integers become doubles too; text that does not start with a number reads as 0.
        if (tag == "real" || tag == "integer") return PlistValue(std::strtod(node.text().get(), nullptr));
        if (tag == "true") return PlistValue(true);
        if (tag == "false") return PlistValue(false);
        // Dates and data stay as the text in the file, with no decoding.
        if (tag == "string" || tag == "date" || tag == "data") return PlistValue(std::string(node.text().get()));
        return {};
    }

    std::string& _error;
    bool _tooDeep = false;
};

std::optional<PlistValue> readDocument(const pugi::xml_document& doc, std::string& error) {
    const pugi::xml_node plist = doc.child("plist");
    // The plist wrapper is optional: without it the first top-level element is the root.
    pugi::xml_node root = plist ? plist.first_child() : doc.first_child();
    while (root && root.type() != pugi::node_element) root = root.next_sibling();
    if (!root) {
        error = "no property list in the file";
        return std::nullopt;
    }
    return NodeReader(error).read(root);
}

// The numbers of a "{a,b}" or "{{a,b},{c,d}}" string in order, braces and blanks ignored.
std::vector<float> numbersIn(std::string_view text) {
    // strtof needs a terminating zero, which a string_view does not promise.
    const std::string copy(text);
    std::vector<float> numbers;
    const char* p = copy.c_str();
    while (*p != '\0') {
        char* end = nullptr;
        const float value = std::strtof(p, &end);
        if (end != p) {
            numbers.push_back(value);
            p = end;
        } else {
            // No number starts here, so step over one character. "{{10,20},{30,40}}" gives 10, 20,
            // 30, 40.
            ++p;
        }
    }
    return numbers;
}

}  // namespace

// The first of several equal keys wins. The pointer leads into this value's own storage, so it
// must not outlive it.
const PlistValue* PlistValue::find(std::string_view key) const {
    const Dict* dict = asDict();
    if (dict == nullptr) return nullptr;
    for (const auto& [name, value] : *dict) {
        if (name == key) return &value;
    }
    return nullptr;
}

std::string PlistValue::asString() const {
    if (const auto* s = std::get_if<std::string>(&_value)) return *s;
    // to_string writes six decimals: 3 becomes "3.000000".
    if (const auto* d = std::get_if<double>(&_value)) return std::to_string(*d);
    if (const auto* b = std::get_if<bool>(&_value)) return *b ? "true" : "false";
    return {};
}

double PlistValue::asNumber(double fallback) const {
    if (const auto* d = std::get_if<double>(&_value)) return *d;
    if (const auto* b = std::get_if<bool>(&_value)) return *b ? 1.0 : 0.0;
    if (const auto* s = std::get_if<std::string>(&_value)) {
        char* end = nullptr;
        const double parsed = std::strtod(s->c_str(), &end);
        // A leading number is enough, so "12px" gives 12; text without one gives the fallback.
        return end != s->c_str() ? parsed : fallback;
    }
    return fallback;
}

bool PlistValue::asBool() const {
    if (const auto* b = std::get_if<bool>(&_value)) return *b;
    // "true" must match exactly; other text counts by its number, so "1" is true and "0" false.
    if (const auto* s = std::get_if<std::string>(&_value)) return *s == "true" || asNumber() != 0.0;
    return asNumber() != 0.0;
}

double PlistValue::number(std::string_view key, double fallback) const {
    const PlistValue* v = find(key);
    // The fallback covers both a missing key and a value that has no number.
    return v != nullptr ? v->asNumber(fallback) : fallback;
}

std::string PlistValue::string(std::string_view key) const {
    const PlistValue* v = find(key);
    return v != nullptr ? v->asString() : std::string{};
}

bool PlistValue::flag(std::string_view key) const {
    const PlistValue* v = find(key);
    return v != nullptr && v->asBool();
}

std::optional<PlistValue> parsePlistFile(const std::string& path, std::string& error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_file(path.c_str());
    if (!result) {
        error = result.description();
        return std::nullopt;
    }
    return readDocument(doc, error);
}

std::optional<PlistValue> parsePlistText(std::string_view text, std::string& error) {
    pugi::xml_document doc;
    // The length is passed along, so the text needs no terminating zero.
    const pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
    if (!result) {
        error = result.description();
        return std::nullopt;
    }
    return readDocument(doc, error);
}

Vec2 pointFromString(std::string_view text) {
    const auto n = numbersIn(text);
    // Numbers past the second are ignored; with fewer than two the result is a default point
    // rather than half of one.
    return n.size() >= 2 ? Vec2{n[0], n[1]} : Vec2{};
}

Size sizeFromString(std::string_view text) {
    const auto n = numbersIn(text);
    return n.size() >= 2 ? Size{n[0], n[1]} : Size{};
}

Rect rectFromString(std::string_view text) {
    const auto n = numbersIn(text);
    // Origin first, then size; anything short of four numbers gives a default rectangle.
    return n.size() >= 4 ? Rect{n[0], n[1], n[2], n[3]} : Rect{};
}

}  // namespace eng
