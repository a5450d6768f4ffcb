#include "shadow_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace forge {

namespace {

// Clear pixels between the ink and each edge of the picture.
struct Room {
    int left, top, right, bottom;
};

std::optional<Room> roomAround(cairo_surface_t* ink) {
    cairo_surface_flush(ink);
    const int w = cairo_image_surface_get_width(ink);
    const int h = cairo_image_surface_get_height(ink);
    const int stride = cairo_image_surface_get_stride(ink);
    const unsigned char* data = cairo_image_surface_get_data(ink);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return std::nullopt;
    return Room{x0, y0, w - 1 - x1, h - 1 - y1};
}

// The share of its full size that a shadow reaching `reach` pixels past the ink may keep beside `room` clear
// pixels; one pixel of the room goes to the smear of an offset that is not a whole pixel.
double shareBeside(double reach, int room) {
    if (room == 0 || reach <= 0) return 1;
    return std::clamp((room - 1) / reach, 0.0, 1.0);
}

}  // namespace

ShadowFit fitShadow(cairo_surface_t* ink, double dx, double dy, int radius) {
    const std::optional<Room> room = roomAround(ink);
    if (!room) return {dx, dy, radius, radius};
    const double spread = 3.0 * radius;
    const double across = std::min(shareBeside(spread - dx, room->left), shareBeside(spread + dx, room->right));
    const double down = std::min(shareBeside(spread - dy, room->top), shareBeside(spread + dy, room->bottom));
    return {dx * across, dy * down, static_cast<int>(std::floor(radius * across)),
            static_cast<int>(std::floor(radius * down))};
}

}  // namespace forge
