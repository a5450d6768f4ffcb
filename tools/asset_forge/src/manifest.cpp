/*
 * Reads the JSON manifest and flattens it into a Manifest of concrete items. Each section goes
 * through expand, where multiply makes the combinations and applyTemplate then fills in the
 * templates. Image items go on through itemLanguages, inLanguage and addPictures, which yield one
 * ImageItem per language, frame and button state. Sheets name their frames by pattern, so they are
 * resolved against the finished image list and have to come after it. The Manifest methods derive
 * file names and languages from those lists again on every call and store nothing. Bad input is
 * reported by throwing.
 */
#include "manifest.h"

#include <fnmatch.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

namespace forge {

namespace {

using nlohmann::json;

// Replaces "${key}" in every string of j; a string that is exactly "${key}" takes the value itself.
json substitute(const json& j, const json& vars) {
    // Works on a copy and recurses through arrays and objects; object keys are left as they are.
    // With n = 3, "${n}" becomes the number 3, while "a_${n}.png" becomes the string "a_3.png".
    // That difference lets a variable carry a number, a list or an object into a field. A marker
    // without a matching variable stays in the text.
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        for (const auto& [key, value] : vars.items()) {
            const std::string marker = "${" + key + "}";
            if (s == marker) return value;
            // dump() would put quotes around a string, so strings are taken raw and only other
            // values are dumped.
            const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
            // The search resumes behind the inserted text. A value that contains its own marker
            // would otherwise be replaced without end.
            for (size_t at = s.find(marker); at != std::string::npos; at = s.find(marker, at + text.size())) {
                s.replace(at, marker.size(), text);
            }
        }
        return s;
    }
    if (j.is_array() || j.is_object()) {
        json out = j;
        for (auto it = out.begin(); it != out.end(); ++it) *it = substitute(*it, vars);
        return out;
    }
    return j;
}

// The item doubles as the variable set, so "${name}" in a template takes the item's own "name".
// Keys of the item then replace whole top-level keys of the template; nested objects are not
// merged. The result is not expanded again, so a template that names another template is not
// followed.
json applyTemplate(const json& item, const json& templates) {
    if (!item.contains("template")) return item;
    const std::string name = item["template"].get<std::string>();
    // Has to come before the lookup below: operator[] on a const json requires the key to exist.
    if (!templates.contains(name)) throw std::runtime_error("unknown template '" + name + "'");
    json out = substitute(templates[name], item);
    for (const auto& [key, value] : item.items()) {
        if (key != "template") out[key] = value;
    }
    return out;
}

// Multiplies out "each": {"var": [values...]}, one item per combination, in list order.
void multiply(const json& item, std::vector<json>& out) {
    // An item without "each" passes through unchanged as a single result.
    if (!item.contains("each")) {
        out.push_back(item);
        return;
    }
    // Starts from one empty combination, so the first variable has something to multiply. With a =
    // [1, 2] and b = ["x", "y"] the list grows from 1 to 2 to 4 entries: 1x, 1y, 2x, 2y. Variables
    // are taken in the sorted key order of the JSON object, and an empty value list leaves no
    // items at all.
    std::vector<json> partial{json::object()};
    for (const auto& [var, values] : item["each"].items()) {
        std::vector<json> next;
        for (const auto& p : partial) {
            for (const auto& v : values) {
                json q = p;
                q[var] = v;
                next.push_back(q);
            }
        }
        partial = std::move(next);
    }
    json base = item;
    // The variables fill markers written in the item but do not become keys of it. A template
    // therefore sees them only through the item's fields, for instance through a "name" built from
    // them.
    base.erase("each");
    for (const auto& vars : partial) out.push_back(substitute(base, vars));
}

// A missing section or a missing "templates" counts as empty. The order matters: multiplying first
// lets "each" choose even the template name, and it also means that an "each" inside a template is
// not multiplied out.
std::vector<json> expand(const json& manifest, const char* section) {
    std::vector<json> out;
    const json templates = manifest.value("templates", json::object());
    for (const auto& item : manifest.value(section, json::array())) {
        std::vector<json> items;
        multiply(item, items);
        for (auto& i : items) out.push_back(applyTemplate(i, templates));
    }
    return out;
}

// Replaces the first "%d" only, with a plain number and no padding: "fx_%d.png" and 3 give
// "fx_3.png". Width forms such as "%02d" are not recognised and end in the exception.
std::string frameName(const std::string& pattern, int index) {
    const size_t at = pattern.find("%d");
    if (at == std::string::npos) throw std::runtime_error("'" + pattern + "' has frames but no %d");
    return pattern.substr(0, at) + std::to_string(index) + pattern.substr(at + 2);
}

// The first code point of UTF-8 text at `at`, stepping `at` past it.
char32_t nextCodePoint(const std::string& s, size_t& at) {
    // Reads past the end yield 0, so a sequence cut off at the end of the text stays within
    // bounds.
    const auto byte = [&](size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
    const unsigned lead = byte(at);
    // The lead byte alone decides the length, which is at least 1, so a caller's loop over the
    // text comes to an end.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    // For the bytes E4 B8 AD the length is 3 and the lead gives 4; the next two bytes make it
    // 0x138 and then 0x4E2D.
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int i = 1; i < length; ++i) c = (c << 6) | (byte(at + i) & 0x3F);
    at += length;
    return c;
}

// Chinese characters and full-width punctuation: words that belong to one build language.
bool hasChineseWords(const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        const char32_t c = nextCodePoint(text, at);
        // The first range also covers kana and CJK punctuation such as U+3002. Curly quotes
        // (U+201C) and ideographs above U+FFFF fall outside all three.
        if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF)) return true;
    }
    return false;
}

// Whether some "text" of the item is a map from build language to words.
bool hasWordMap(const json& j) {
    // Searches at any depth, so one map in a nested layer makes the whole item a worded one.
    if (!j.is_structured()) return false;
    for (const auto& [key, value] : j.items()) {
        if ((j.is_object() && key == "text" && value.is_object()) || hasWordMap(value)) return true;
    }
    return false;
}

// Words outside a language map would show in every build, so a Chinese one is refused.
void refuseBareWords(const json& j) {
    // Tests strings that sit directly under a "text" key, at any depth. Words without such
    // characters, digits for example, pass and are drawn alike in every build.
    if (!j.is_structured()) return;
    for (const auto& [key, value] : j.items()) {
        if (j.is_object() && key == "text" && value.is_string() && hasChineseWords(value.get<std::string>())) {
            throw std::runtime_error("the words \"" + value.get<std::string>() +
                                     "\" belong to no language: write them as {\"zh\": ..., \"en\": ...}");
        }
        refuseBareWords(value);
    }
}

// The item with every language map of its texts replaced by the words of one language.
json inLanguage(const json& j, const std::string& language) {
    if (!j.is_structured()) return j;
    json out = j;
    for (auto it = out.begin(); it != out.end(); ++it) {
        // The is_object test has to come first, because key() throws on an array iterator.
        if (j.is_object() && it.key() == "text" && it->is_object()) {
            if (!it->contains(language)) throw std::runtime_error("its words lack the language '" + language + "'");
            *it = (*it)[language];
        } else {
            *it = inLanguage(*it, language);
        }
    }
    return out;
}

// The languages an item is drawn in: every build language when it carries words, the one of "only" for a picture
// that one build alone shows, and {""} for a picture without words.
std::vector<std::string> itemLanguages(const json& item, const std::vector<std::string>& languages) {
    // "only" is decided before the words are looked at, so such an item may hold plain Chinese
    // strings: it is drawn for that one language anyway.
    if (item.contains("only")) {
        const std::string only = item["only"].get<std::string>();
        if (std::find(languages.begin(), languages.end(), only) == languages.end())
            throw std::runtime_error("\"only\" names '" + only + "', which is no language of the manifest");
        return {only};
    }
    if (!hasWordMap(item)) {
        refuseBareWords(item);
        return {""};
    }
    if (languages.empty()) throw std::runtime_error("it carries words but the manifest names no \"languages\"");
    return languages;
}

// Expects an item already reduced to one language. Missing "name" or "size" throws through at(),
// and loadManifest adds the item's name to the message.
void addPictures(const json& item, const std::string& language, std::vector<ImageItem>& images) {
    const std::string name = item.at("name").get<std::string>();
    const int frames = item.value("frames", 0);
    const auto& size = item.at("size");
    // Frames count from 1. An item without "frames" runs the loop once, keeps its name unchanged
    // and gets Frame{1, 1}; "frames": 1 still takes the pattern route and needs a "%d".
    for (int i = 1; i <= std::max(1, frames); ++i) {
        ImageItem image;
        image.name = frames > 0 ? frameName(name, i) : name;
        image.width = size.at(0).get<int>();
        image.height = size.at(1).get<int>();
        image.recipe = item.value("recipe", "compose");
        image.params = item;
        image.frame = Frame{i, std::max(1, frames)};
        image.sheetOnly = item.value("sheetOnly", false);
        image.language = language;
        // A misspelt recipe stops the load here, before anything is painted.
        if (!findPainter(image.recipe)) throw std::runtime_error("unknown recipe '" + image.recipe + "'");
        if (item.value("states", false)) {
            // "ok_btn.png" also gives "ok_btn_press.png" and "ok_btn_disabled.png".
            const size_t dot = image.name.rfind('.');
            // The variants copy the finished image and differ only in name and state. They are
            // made before the move below, which empties image, and so stand ahead of the normal
            // picture in the list. The name needs a dot, as substr throws when rfind finds none.
            for (auto [state, suffix] :
                 {std::pair{ButtonState::Pressed, "_press"}, {ButtonState::Disabled, "_disabled"}}) {
                ImageItem variant = image;
                variant.name = image.name.substr(0, dot) + suffix + image.name.substr(dot);
                variant.state = state;
                images.push_back(std::move(variant));
            }
        }
        images.push_back(std::move(image));
    }
}

void addImages(const json& item, const std::vector<std::string>& languages, std::vector<ImageItem>& images) {
    // The empty language marks an item without words, which is used as it stands. Otherwise the
    // pictures of each language share their names and differ in language, and thereby in path().
    for (const auto& language : itemLanguages(item, languages)) {
        addPictures(language.empty() ? item : inLanguage(item, language), language, images);
    }
}

}  // namespace

Manifest loadManifest(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read the manifest " + path.string());
    json root;
    try {
        root = json::parse(in);
    } catch (const json::parse_error& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
    Manifest m;
    m.languages = root.value("languages", std::vector<std::string>{});
    m.emojiCutouts = root.value("emojiCutouts", decltype(m.emojiCutouts){});
    // Keyed by path and not by name, since a worded picture occurs once per language under the
    // same name.
    std::set<std::string> seen;
    for (const auto& item : expand(root, "images")) {
        try {
            addImages(item, m.languages, m.images);
        } catch (const std::exception& e) {
            throw std::runtime_error(path.string() + ": image " + item.value("name", "?") + ": " + e.what());
        }
    }
    // Runs over the finished list, so it also catches clashes with generated names, such as a
    // handwritten "a_press.png" beside "a.png" with "states".
    for (const auto& image : m.images) {
        if (!seen.insert(image.path()).second)
            throw std::runtime_error(path.string() + ": image " + image.name + " twice");
    }
    m.sheets = expand(root, "sheets");
    // A frame on two sheets would vanish from the frame cache when either sheet is released.
    std::map<std::string, std::string> sheetOf;
    for (const auto& sheet : m.sheets) {
        const std::string sheetName = sheet.value("name", "?");
        // Resolving the members here also makes a pattern that matches no image fail at load.
        for (const auto& frame : sheetMembers(sheet, m.images)) {
            // sheetMembers names a frame once per sheet, so a failed emplace means that another
            // sheet entry already holds it.
            auto [it, fresh] = sheetOf.emplace(frame, sheetName);
            if (!fresh)
                throw std::runtime_error(path.string() + ": frame " + frame + " is on both " + it->second + " and " +
                                         sheetName);
        }
    }
    m.skeletons = expand(root, "skeletons");
    for (const auto& skeleton : m.skeletons) {
        try {
            refuseBareWords(skeleton);
        } catch (const std::exception& e) {
            throw std::runtime_error(path.string() + ": skeleton " + skeleton.value("name", "?") + ": " + e.what());
        }
    }
    // These sections stay as expanded JSON. outputFiles reads their required keys with at(), which
    // throws when one is absent.
    m.fonts = expand(root, "fonts");
    m.particles = expand(root, "particles");
    m.sounds = expand(root, "sounds");
    m.music = expand(root, "music");
    m.copies = expand(root, "copies");
    m.texts = expand(root, "texts");
    return m;
}

// The order follows the sheet's entries and, within a pattern, the image list. A name that several
// languages or several patterns bring up is listed once.
std::vector<std::string> sheetMembers(const json& sheet, const std::vector<ImageItem>& images) {
    std::vector<std::string> out;
    std::set<std::string> taken;
    for (const auto& entry : sheet.at("frames")) {
        const std::string pattern = entry.get<std::string>();
        bool matched = false;
        for (const auto& image : images) {
            // With flags 0 the '*' also matches '/', and '?' and '[...]' act as wildcards too. An
            // entry whose matches were all taken earlier still counts as matched.
            if (fnmatch(pattern.c_str(), image.name.c_str(), 0) == 0) {
                matched = true;
                if (taken.insert(image.name).second) out.push_back(image.name);
            }
        }
        if (!matched) {
            throw std::runtime_error("sheet " + sheet.value("name", "?") + ": no image matches '" + pattern + "'");
        }
    }
    return out;
}

std::string imageFolder(const std::string& language) {
    return language.empty() ? "image/" : "image/" + language + "/";
}

std::string ImageItem::path() const {
    return imageFolder(language) + name;
}

std::vector<std::string> Manifest::outputFiles() const {
    std::vector<std::string> files;
    for (const auto& image : images) {
        if (!image.sheetOnly) files.push_back(image.path());
    }
    for (const auto& sheet : sheets) {
        const std::string name = sheet.at("name").get<std::string>();
        // Without a dot rfind gives npos, and the whole name becomes the stem.
        const std::string stem = name.substr(0, name.rfind('.'));
        for (const auto& language : sheetLanguages(sheet)) {
            files.push_back(imageFolder(language) + name);
            // "texture" is a file extension here, as "page" is for skeletons below. For particles
            // and fonts the same keys hold full file names.
            files.push_back(imageFolder(language) + stem + "." + sheet.value("texture", "png"));
        }
    }
    for (const auto& s : skeletons) {
        const std::string name = s.at("name").get<std::string>();
        files.push_back("image/" + name + ".json");
        files.push_back("image/" + name + ".atlas");
        files.push_back("image/" + name + "#0." + s.value("page", "png"));
    }
    for (const auto& f : fonts) {
        files.push_back("image/" + f.at("name").get<std::string>());
        files.push_back("image/" + f.at("page").get<std::string>());
    }
    for (const auto& p : particles) {
        files.push_back("image/" + p.at("name").get<std::string>());
        files.push_back("image/" + p.at("texture").get<std::string>());
    }
    for (const auto& s : sounds) files.push_back("audio/" + s.at("name").get<std::string>() + ".mp3");
    for (const auto& s : music) files.push_back("audio/" + s.at("name").get<std::string>() + ".mp3");
    // The target is taken as written, without a folder in front; the same goes for the names of
    // texts.
    for (const auto& c : copies) files.push_back(c.at("to").get<std::string>());
    for (const auto& t : texts) files.push_back(t.at("name").get<std::string>());
    return files;
}

std::vector<std::string> Manifest::sheetFrames() const {
    std::vector<std::string> frames;
    for (const auto& sheet : sheets) {
        for (auto& name : sheetMembers(sheet, images)) frames.push_back(std::move(name));
    }
    return frames;
}

std::vector<std::string> Manifest::sheetLanguages(const json& sheet) const {
    const std::vector<std::string> members = sheetMembers(sheet, images);
    const std::set<std::string> names(members.begin(), members.end());
    // One worded frame is enough to give the sheet every language of the manifest, even if that
    // picture is drawn for a single one through "only".
    const bool worded = std::any_of(images.begin(), images.end(), [&](const ImageItem& image) {
        return !image.language.empty() && names.count(image.name) > 0;
    });
    return worded ? languages : std::vector<std::string>{""};
}

std::vector<std::pair<std::string, std::vector<std::string>>> Manifest::wordedPictures() const {
    std::vector<std::pair<std::string, std::vector<std::string>>> worded;
    // Maps a name to its index in worded. An index stays valid when the vector grows, where a
    // pointer would not. Names keep the order of their first appearance.
    std::map<std::string, size_t> at;
    for (const auto& image : images) {
        if (image.language.empty()) continue;
        const auto [it, fresh] = at.emplace(image.name, worded.size());
        if (fresh) worded.push_back({image.name, {}});
        worded[it->second].second.push_back(image.language);
    }
    return worded;
}

}  // namespace forge
