#include "manifest.h"

#include <fnmatch.h>

#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

namespace forge {

namespace {

using nlohmann::json;

// Replaces "${key}" in every string of j; a string that is exactly "${key}" takes the value itself.
json substitute(const json& j, const json& vars) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        for (const auto& [key, value] : vars.items()) {
            const std::string marker = "${" + key + "}";
            if (s == marker) return value;
            const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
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

json applyTemplate(const json& item, const json& templates) {
    if (!item.contains("template")) return item;
    const std::string name = item["template"].get<std::string>();
    if (!templates.contains(name)) throw std::runtime_error("unknown template '" + name + "'");
    json out = substitute(templates[name], item);
    for (const auto& [key, value] : item.items()) {
        if (key != "template") out[key] = value;
    }
    return out;
}

// Multiplies out "each": {"var": [values...]}, one item per combination, in list order.
void multiply(const json& item, std::vector<json>& out) {
    if (!item.contains("each")) {
        out.push_back(item);
        return;
    }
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
    base.erase("each");
    for (const auto& vars : partial) out.push_back(substitute(base, vars));
}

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

std::string frameName(const std::string& pattern, int index) {
    const size_t at = pattern.find("%d");
    if (at == std::string::npos) throw std::runtime_error("'" + pattern + "' has frames but no %d");
    return pattern.substr(0, at) + std::to_string(index) + pattern.substr(at + 2);
}

void addImages(const json& item, std::vector<ImageItem>& images) {
    const std::string name = item.at("name").get<std::string>();
    const int frames = item.value("frames", 0);
    const auto& size = item.at("size");
    for (int i = 1; i <= std::max(1, frames); ++i) {
        ImageItem image;
        image.name = frames > 0 ? frameName(name, i) : name;
        image.width = size.at(0).get<int>();
        image.height = size.at(1).get<int>();
        image.recipe = item.value("recipe", "compose");
        image.params = item;
        image.frame = Frame{i, std::max(1, frames)};
        image.sheetOnly = item.value("sheetOnly", false);
        if (!findPainter(image.recipe)) throw std::runtime_error("unknown recipe '" + image.recipe + "'");
        if (item.value("states", false)) {
            // "ok_btn.png" also gives "ok_btn_press.png" and "ok_btn_disabled.png".
            const size_t dot = image.name.rfind('.');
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
    std::set<std::string> seen;
    for (const auto& item : expand(root, "images")) {
        try {
            addImages(item, m.images);
        } catch (const std::exception& e) {
            throw std::runtime_error(path.string() + ": image " + item.value("name", "?") + ": " + e.what());
        }
    }
    for (const auto& image : m.images) {
        if (!seen.insert(image.name).second)
            throw std::runtime_error(path.string() + ": image " + image.name + " twice");
    }
    m.sheets = expand(root, "sheets");
    // A frame on two sheets would vanish from the frame cache when either sheet is released.
    std::map<std::string, std::string> sheetOf;
    for (const auto& sheet : m.sheets) {
        const std::string sheetName = sheet.value("name", "?");
        for (const auto& frame : sheetMembers(sheet, m.images)) {
            auto [it, fresh] = sheetOf.emplace(frame, sheetName);
            if (!fresh)
                throw std::runtime_error(path.string() + ": frame " + frame + " is on both " + it->second + " and " +
                                         sheetName);
        }
    }
    m.skeletons = expand(root, "skeletons");
    m.fonts = expand(root, "fonts");
    m.particles = expand(root, "particles");
    m.sounds = expand(root, "sounds");
    m.music = expand(root, "music");
    m.copies = expand(root, "copies");
    m.texts = expand(root, "texts");
    return m;
}

std::vector<std::string> sheetMembers(const json& sheet, const std::vector<ImageItem>& images) {
    std::vector<std::string> out;
    std::set<std::string> taken;
    for (const auto& entry : sheet.at("frames")) {
        const std::string pattern = entry.get<std::string>();
        bool matched = false;
        for (const auto& image : images) {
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

std::vector<std::string> Manifest::outputFiles() const {
    std::vector<std::string> files;
    for (const auto& image : images) {
        if (!image.sheetOnly) files.push_back("image/" + image.name);
    }
    for (const auto& sheet : sheets) {
        const std::string name = sheet.at("name").get<std::string>();
        const std::string stem = name.substr(0, name.rfind('.'));
        files.push_back("image/" + name);
        files.push_back("image/" + stem + "." + sheet.value("texture", "png"));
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

}  // namespace forge
