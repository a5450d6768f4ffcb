/*
 * Packs pictures into one page and writes the list that finds them again. Each picture is first
 * measured, whole or cut to its visible part, then sorted by height and set out on shelves, trying
 * pages of doubling width until one fits. Only then is the page made and drawn, by looking each
 * picture up by name. The list writer uses the positions, cut-off borders and full sizes kept in
 * each frame, so the frames must stay with the page they came from.
 */
#include "sheet_packer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace forge {

namespace {

// Works through the text once, so the ampersands it writes are not escaped again. Quotes stay as
// they are, since the text goes between tags and not into attributes.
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

// How far the packed part's centre lies from the whole picture's along one side (y up in the list), from where the
// part starts on that side: a half pixel where the border left out is odd.
std::string offsetText(int start, int part, int whole) {
    std::ostringstream text;
    // The sum stays whole until the division by 2.0, which keeps the half: a part 41 wide starting
    // at 10 in a whole of 100 gives -19.5.
    text << (2 * start + part - whole) / 2.0;
    return text.str();
}

// The smallest rectangle holding every pixel that is not fully clear (one clear pixel for a clear picture).
PackedFrame shownPart(cairo_surface_t* picture) {
    cairo_surface_flush(picture);
    const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    const unsigned char* data = cairo_image_surface_get_data(picture);
    // The limits start inside out, so the first visible pixel sets all four, and maxX still at -1
    // means there was none.
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            // The top byte of a 32-bit pixel is its alpha; even the faintest pixel counts as
            // visible.
            if ((row[x] >> 24) == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    PackedFrame part;
    part.fullW = w;
    part.fullH = h;
    if (maxX < 0) {
        part.left = w / 2;
        part.top = h / 2;
        part.w = part.h = 1;
    } else {
        part.left = minX;
        part.top = minY;
        // Both limits are inside the part, hence the 1: columns 3 to 7 are 5 wide.
        part.w = maxX - minX + 1;
        part.h = maxY - minY + 1;
    }
    return part;
}

// Places every picture on shelves of a page of the given width; gives the height used, or -1 when too tall.
int shelve(const std::vector<PackedFrame>& parts, std::vector<PackedFrame>& frames, int width, int maxSide,
           int padding) {
    // x and y are the next free corner, shelf the tallest part on the current row.
    int x = padding, y = padding, shelf = 0;
    // The caller reuses the list for each width it tries, so a failed try must leave nothing
    // behind.
    frames.clear();
    for (const auto& part : parts) {
        if (part.w + 2 * padding > width) return -1;
        // With width 64 and padding 2, parts 28 wide go at 2 and 32; the third would end at 92 and
        // opens a new shelf.
        if (x + part.w + padding > width) {
            y += shelf + padding;
            x = padding;
            shelf = 0;
        }
        PackedFrame placed = part;
        placed.x = x;
        placed.y = y;
        frames.push_back(placed);
        x += part.w + padding;
        shelf = std::max(shelf, part.h);
    }
    const int used = y + shelf + padding;
    return used > maxSide ? -1 : used;
}

}  // namespace

PackedPage packPictures(std::vector<PackInput> pictures, int maxSide, int padding, bool trim) {
    std::vector<PackedFrame> parts;
    for (const auto& in : pictures) {
        PackedFrame part;
        if (trim) {
            part = shownPart(in.picture);
        } else {
            part.w = part.fullW = cairo_image_surface_get_width(in.picture);
            part.h = part.fullH = cairo_image_surface_get_height(in.picture);
        }
        part.name = in.name;
        parts.push_back(part);
    }
    // Tallest first puts parts of like height on one shelf, which wastes little room below them.
    std::sort(parts.begin(), parts.end(),
              [](const PackedFrame& a, const PackedFrame& b) { return a.h != b.h ? a.h > b.h : a.name < b.name; });
    double area = 0;
    // Padding is counted with each part. The search starts at the first power of two not below the
    // root of this area: three 100 x 100 pictures with padding 2 give about 177, so 256.
    for (const auto& p : parts) area += double(p.w + padding) * (p.h + padding);
    std::vector<PackedFrame> frames;
    int width = 64;
    while (width < std::sqrt(area)) width *= 2;
    int height = -1;
    for (; width <= maxSide; width *= 2) {
        height = shelve(parts, frames, width, maxSide, padding);
        if (height > 0) break;
    }
    // Still -1 when every width failed, or when the starting width was already above maxSide and
    // none was tried.
    if (height < 0) throw std::runtime_error("the pictures do not fit a page of " + std::to_string(maxSide));
    // The page ends where its widest shelf does: a picture wider than half the page would otherwise leave the
    // rest of every row clear.
    int usedWidth = 0;
    for (const PackedFrame& f : frames) usedWidth = std::max(usedWidth, f.x + f.w + padding);
    // Rounds up to a multiple of 4, 201 to 204, but never past the width just tried or maxSide.
    width = std::min({width, maxSide, (usedWidth + 3) / 4 * 4});
    height = (height + 3) / 4 * 4;
    std::map<std::string, cairo_surface_t*> byName;
    // A repeated name keeps only its last picture here, so names must be distinct.
    for (const auto& in : pictures) byName[in.name] = in.picture;
    PackedPage out{makeSurface(width, height), {}};
    cairo_t* cr = cairo_create(out.page.get());
    for (const PackedFrame& f : frames) {
        // The picture is shifted back by its cut-off border, and the rectangle lets only the part
        // through: with left 10 and x 2 it starts at -8, so its column 10 lands on 2.
        cairo_set_source_surface(cr, byName.at(f.name), f.x - f.left, f.y - f.top);
        cairo_rectangle(cr, f.x, f.y, f.w, f.h);
        cairo_fill(cr);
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
    // The offset counts y upwards, so it is given the clear rows below the part. For a picture 100
    // high with top 10 and h 40 that is 50, and the offset is 20 above the centre.
    for (const auto& f : page.frames) {
        out << "        <key>" << xmlEscape(f.name) << "</key>\n        <dict>\n"
            << "            <key>frame</key>\n            <string>{{" << f.x << "," << f.y << "},{" << f.w << "," << f.h
            << "}}</string>\n"
            << "            <key>offset</key>\n            <string>{" << offsetText(f.left, f.w, f.fullW) << ","
            << offsetText(f.fullH - f.top - f.h, f.h, f.fullH) << "}</string>\n"
            << "            <key>rotated</key>\n            <false/>\n"
            << "            <key>sourceColorRect</key>\n            <string>{{" << f.left << "," << f.top << "},{"
            << f.w << "," << f.h << "}}</string>\n"
            << "            <key>sourceSize</key>\n            <string>{" << f.fullW << "," << f.fullH << "}</string>\n"
            << "        </dict>\n";
    }
    // Read from the page itself, so the size includes the rounding to 4.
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
