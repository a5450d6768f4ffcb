// What one node adds to a screenshot: the running scene photographed by the headless renderer with the node shown
// and again hidden, compared pixel by pixel. Tests of what a player sees ask where a picture's ink lies (is a slot
// left clear, how tall is a count, does an effect spill) without knowing how the picture was drawn.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/launcher/headless_shot.h"
#include "engine/core/director.h"
#include "engine/render/image.h"
#include "engine/scene/node.h"
#include "support/scratch_path.h"

namespace test {

// The running scene as the player sees it, one pixel a design unit on the tests' 1920 x 1080 frame. A shot given
// a name stays in the temporary folder's "fizzlemoor_shots" for a look.
inline eng::Image photograph(const std::string& keepAs = {}) {
    const std::filesystem::path kept = std::filesystem::temp_directory_path() / "fizzlemoor_shots";
    if (!keepAs.empty()) std::filesystem::create_directories(kept);
    const std::string path = (keepAs.empty() ? scratchPath("fz_probe.png") : kept / keepAs).string();
    EXPECT_TRUE(fz::headlessShot(eng::Director::getInstance(), path)) << path;
    std::string error;
    std::optional<eng::Image> image = eng::decodeImageFile(path, error);
    EXPECT_TRUE(image.has_value()) << error;
    return image ? std::move(*image) : eng::Image();
}

// The pixels the node changes, inside `within` (design coordinates, y up): how many, and the box round them.
struct Ink {
    int pixels = 0;
    eng::Rect box;  // empty when nothing changed
};

inline Ink inkOf(eng::Node& node, const eng::Rect& within = {0.0f, 0.0f, 1920.0f, 1080.0f}) {
    const bool shown = node.isVisible();
    node.setVisible(true);
    const eng::Image with = photograph();
    node.setVisible(false);
    const eng::Image without = photograph();
    node.setVisible(shown);
    Ink ink;
    if (with.empty() || with.width != without.width || with.height != without.height) return ink;
    const int x0 = std::max(0, static_cast<int>(within.getMinX()));
    const int x1 = std::min(with.width, static_cast<int>(within.getMaxX()));
    const int rowTop = std::max(0, with.height - static_cast<int>(within.getMaxY()));
    const int rowBottom = std::min(with.height, with.height - static_cast<int>(within.getMinY()));
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (int row = rowTop; row < rowBottom; ++row) {
        for (int x = x0; x < x1; ++x) {
            const std::size_t at = static_cast<std::size_t>(row) * with.width + x;
            int difference = 0;
            for (int c = 0; c < 3; ++c) {
                difference = std::max(difference,
                                      std::abs(eng::channel(with.pixels[at], c) - eng::channel(without.pixels[at], c)));
            }
            // A few levels of change are rounding in the blend, not ink.
            if (difference <= 8) continue;
            ++ink.pixels;
            const float y = static_cast<float>(with.height - 1 - row);
            minX = std::min(minX, static_cast<float>(x)), maxX = std::max(maxX, x + 1.0f);
            minY = std::min(minY, y), maxY = std::max(maxY, y + 1.0f);
        }
    }
    if (ink.pixels > 0) ink.box = {minX, minY, maxX - minX, maxY - minY};
    return ink;
}

}  // namespace test
