/*
 * Finds, caches and draws the SVG pictures by code. The first drawing of a code reads its file,
 * removes the shapes whose fill the cut-outs name and keeps the resulting text; later drawings
 * reuse it. One mutex guards that cache, and rendering happens after it is released, so several
 * threads can draw from one library at once.
 */
#include "emoji_library.h"

#include <librsvg/rsvg.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace forge {

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The picture without its shapes of one fill colour; a colour it does not use is a fault of the manifest.
void cutOut(std::string& svg, const std::string& code, const std::string& fill) {
    const std::string marker = "<path fill=\"" + fill + "\"";
    size_t at = svg.find(marker);
    if (at == std::string::npos) throw std::runtime_error("Twemoji picture " + code + " has no shape filled " + fill);
    // The fill must be the path's first attribute and match letter for letter. A marker at 10 with
    // its "/>" at 50 erases 42 characters, and the next search starts at 10 again because the
    // following text has moved there.
    for (; at != std::string::npos; at = svg.find(marker, at)) {
        const size_t end = svg.find("/>", at);
        if (end == std::string::npos) throw std::runtime_error("Twemoji picture " + code + " has an unclosed path");
        svg.erase(at, end + 2 - at);
    }
}

}  // namespace

EmojiLibrary::EmojiLibrary(std::filesystem::path svgDir, Cutouts cutouts)
    : _dir(std::move(svgDir)), _cutouts(std::move(cutouts)) {
    if (!std::filesystem::is_directory(_dir))
        throw std::runtime_error("Twemoji pictures not found in " + _dir.string() +
                                 " (run tools/asset_forge/install.sh)");
}

bool EmojiLibrary::has(const std::string& code) const {
    return std::filesystem::exists(_dir / (code + ".svg"));
}

std::string EmojiLibrary::packageVersion() const {
    return readFile(_dir / "package.json");
}

const std::string& EmojiLibrary::svg(const std::string& code) const {
    std::lock_guard lock(_mutex);
    auto it = _files.find(code);
    if (it != _files.end()) return it->second;
    std::string data = readFile(_dir / (code + ".svg"));
    // readFile gives an empty string for a file it cannot open, so missing and empty pictures both
    // end here, and nothing is cached.
    if (data.empty()) throw std::runtime_error("no Twemoji picture " + (_dir / (code + ".svg")).string());
    if (const auto cut = _cutouts.find(code); cut != _cutouts.end()) {
        for (const auto& fill : cut->second) cutOut(data, code, fill);
    }
    // Map entries stay in place when others are added, and nothing erases them, so the reference
    // is still good after the lock is released.
    return _files.emplace(code, std::move(data)).first->second;
}

void EmojiLibrary::render(cairo_t* cr, const std::string& code, const Box& b) const {
    const std::string& data = svg(code);
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(data.data()), data.size(), &error);
    if (!handle) {
        std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw std::runtime_error("Twemoji picture " + code + " cannot be read: " + message);
    }
    RsvgRectangle viewport{b.x, b.y, b.w, b.h};
    rsvg_handle_render_document(handle, cr, &viewport, &error);
    if (error) g_error_free(error);
    g_object_unref(handle);
}

}  // namespace forge
