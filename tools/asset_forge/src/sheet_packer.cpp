#include "sheet_packer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace forge {

namespace {

std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char ch : s) {
        if (ch == '&') {
            out += "&amp;";
        } else if (ch == '<') {
            out += "&lt;";
        } else if (ch == '>') {
            out += "&gt;";
        } else {
            out += ch;
        }
    }
    return out;
}

// Places every picture on shelves of a page of the given width; gives the height used, or -1 when too tall.
int shelve(const std::vector<PackInput>& order, std::vector<PackedFrame>& frames, int width, int maxSide, int padding) {
    int x = padding, y = padding, shelf = 0;
    frames.clear();
    for (const auto& in : order) {
        const int w = cairo_image_surface_get_width(in.picture);
        const int h = cairo_image_surface_get_height(in.picture);
        if (w + 2 * padding > width) return -1;
        if (x + w + padding > width) {
            y += shelf + padding;
            x = padding;
            shelf = 0;
        }
        frames.push_back({in.name, x, y, w, h});
        x += w + padding;
        shelf = std::max(shelf, h);
    }
    const int used = y + shelf + padding;
    return used > maxSide ? -1 : used;
}

}  // namespace

PackedPage packPictures(std::vector<PackInput> pictures, int maxSide, int padding) {
    std::sort(pictures.begin(), pictures.end(), [](const PackInput& a, const PackInput& b) {
        const int ha = cairo_image_surface_get_height(a.picture);
        const int hb = cairo_image_surface_get_height(b.picture);
        return ha != hb ? ha > hb : a.name < b.name;
    });
    double area = 0;
    for (const auto& p : pictures) {
        area += double(cairo_image_surface_get_width(p.picture) + padding) *
                (cairo_image_surface_get_height(p.picture) + padding);
    }
    std::vector<PackedFrame> frames;
    int width = 64;
    while (width < std::sqrt(area)) width *= 2;
    int height = -1;
    for (; width <= maxSide; width *= 2) {
        height = shelve(pictures, frames, width, maxSide, padding);
        if (height > 0) break;
    }
    if (height < 0) throw std::runtime_error("the pictures do not fit a page of " + std::to_string(maxSide));
    width = std::min(width, maxSide);
    height = (height + 3) / 4 * 4;
    PackedPage out{makeSurface(width, height), {}};
    cairo_t* cr = cairo_create(out.page.get());
    for (size_t i = 0; i < pictures.size(); ++i) {
        cairo_set_source_surface(cr, pictures[i].picture, frames[i].x, frames[i].y);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(out.page.get());
    std::sort(frames.begin(), frames.end(), [](const PackedFrame& a, const PackedFrame& b) { return a.name < b.name; });
    out.frames = std::move(frames);
    return out;
}

void writeSheetPlist(const PackedPage& page, const std::string& textureName, const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n    <dict>\n";
    for (const auto& f : page.frames) {
        out << "        <key>" << xmlEscape(f.name) << "</key>\n        <dict>\n"
            << "            <key>frame</key>\n            <string>{{" << f.x << "," << f.y << "},{" << f.w << "," << f.h
            << "}}</string>\n"
            << "            <key>offset</key>\n            <string>{0,0}</string>\n"
            << "            <key>rotated</key>\n            <false/>\n"
            << "            <key>sourceColorRect</key>\n            <string>{{0,0},{" << f.w << "," << f.h
            << "}}</string>\n"
            << "            <key>sourceSize</key>\n            <string>{" << f.w << "," << f.h << "}</string>\n"
            << "        </dict>\n";
    }
    const int w = cairo_image_surface_get_width(page.page.get());
    const int h = cairo_image_surface_get_height(page.page.get());
    out << "    </dict>\n    <key>metadata</key>\n    <dict>\n"
        << "        <key>format</key>\n        <integer>2</integer>\n"
        << "        <key>realTextureFileName</key>\n        <string>" << xmlEscape(textureName) << "</string>\n"
        << "        <key>size</key>\n        <string>{" << w << "," << h << "}</string>\n"
        << "        <key>textureFileName</key>\n        <string>" << xmlEscape(textureName) << "</string>\n"
        << "    </dict>\n</dict>\n</plist>\n";
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace forge
