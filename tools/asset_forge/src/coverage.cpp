#include "coverage.h"

#include <fstream>
#include <iostream>
#include <set>

#include <nlohmann/json.hpp>

#include "manifest.h"

namespace forge {

namespace fs = std::filesystem;

namespace {

using nlohmann::json;

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool namesResource(const std::string& s) {
    if (s.empty() || s.find(' ') != std::string::npos || s.find('%') != std::string::npos) return false;
    for (const char* ext : {".png", ".jpg", ".webp", ".plist", ".fnt", ".atlas"}) {
        if (endsWith(s, ext)) return true;
    }
    return s.rfind("skel_", 0) == 0;
}

void collect(const json& j, std::set<std::string>& names) {
    if (j.is_string()) {
        if (namesResource(j.get<std::string>())) names.insert(j.get<std::string>());
    } else if (j.is_structured()) {
        for (const auto& [key, value] : j.items()) {
            // Keys of the image list are file names too.
            if (j.is_object() && namesResource(key)) names.insert(key);
            collect(value, names);
        }
    }
}

class Finder {
public:
    Finder(const fs::path& generated, const fs::path& res, const std::vector<std::string>& frames)
        : _frames(frames.begin(), frames.end()) {
        for (const auto& root : {res, generated}) {
            for (const char* sub : {"", "image", "audio", "fonts"}) _roots.push_back(root / sub);
        }
    }

    bool found(const std::string& name) const {
        if (_frames.count(name)) return true;
        // A skeleton may be named by its stem, as data rows and the image list's users do.
        const std::string file = name.rfind("skel_", 0) == 0 && name.find('.') == std::string::npos ? name + ".json" : name;
        for (const auto& r : _roots) {
            if (fs::exists(r / file)) return true;
        }
        return false;
    }

private:
    std::set<std::string> _frames;
    std::vector<fs::path> _roots;
};

int checkData(const fs::path& dir, const char* extension, const Finder& finder) {
    if (!fs::is_directory(dir)) return 0;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().extension() == extension) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    int problems = 0;
    for (const auto& file : files) {
        std::ifstream in(file);
        json data = json::parse(in, nullptr, false);
        if (data.is_discarded()) {
            std::cout << file.string() << ": not valid JSON, not checked\n";
            ++problems;
            continue;
        }
        std::set<std::string> names;
        collect(data, names);
        for (const auto& n : names) {
            if (!finder.found(n)) {
                std::cout << file.string() << ": names \"" << n << "\", which no file or sheet frame provides\n";
                ++problems;
            }
        }
    }
    return problems;
}

}  // namespace

int checkCoverage(const fs::path& manifestPath, const fs::path& generated, const fs::path& res) {
    const Manifest manifest = loadManifest(manifestPath);
    int problems = 0;
    for (const auto& file : manifest.outputFiles()) {
        if (!fs::exists(generated / file)) {
            std::cout << (generated / file).string() << ": promised by the manifest but not generated\n";
            ++problems;
        }
    }
    const Finder finder(generated, res, manifest.sheetFrames());
    problems += checkData(res / "ui", ".ExportJson", finder);
    problems += checkData(res / "config", ".json", finder);
    std::cout << "coverage: " << manifest.outputFiles().size() << " generated files and the data under "
              << res.string() << " checked, " << problems << " problems\n";
    return problems;
}

}  // namespace forge
