// Forged pictures that the game lays over others or stretches, read back from their files: what they must leave
// clear, which way they fade, and where the part that turns points.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/render/image.h"

namespace {

namespace fs = std::filesystem;

const fs::path kImages = fs::path(FZ_SOURCE_DIR) / "build/res-gen/image";

eng::Image picture(const std::string& name) {
    std::string error;
    std::optional<eng::Image> image = eng::decodeImageFile((kImages / name).string(), error);
    EXPECT_TRUE(image.has_value()) << name << ": " << error;
    return image ? std::move(*image) : eng::Image();
}

std::uint32_t at(const eng::Image& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(y) * image.width + x];
}

int alphaAt(const eng::Image& image, int x, int y) {
    return eng::channel(at(image, x, y), 3);
}

// The special tower's frame sits on a slot frame of the tower bar: a ring of the slot's size, clear inside, so the
// tower's picture and cost show through.
TEST(FinishedPictures, TheSpecialTowerFrameRingsTheSlotAndIsClearInside) {
    const eng::Image frame = picture("teshukuang_gameui.png");
    const eng::Image slot = picture("gameui_slot.png");
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(frame.width, slot.width);
    EXPECT_EQ(frame.height, slot.height);
    int inked = 0;
    for (int y = frame.height / 6; y < frame.height * 5 / 6; ++y) {
        for (int x = frame.width / 6; x < frame.width * 5 / 6; ++x) inked += alphaAt(frame, x, y) > 0 ? 1 : 0;
    }
    EXPECT_EQ(inked, 0);
    EXPECT_GT(alphaAt(frame, frame.width / 2, 6), 200) << "no ring along the top";
}

// The build target's mark (tinted green under a dragged tower, red where a catapult lands, plain on the places a
// trap may go) is a ring round a small plus: the dragged picture covers the plus, and the ring marks the cell.
TEST(FinishedPictures, TheTargetMarkIsARingRoundASmallPlus) {
    const eng::Image mark = picture("add_icon.png");
    ASSERT_FALSE(mark.empty());
    const int c = mark.width / 2;
    EXPECT_GT(alphaAt(mark, c, c), 200) << "no plus in the middle";
    EXPECT_GT(alphaAt(mark, c, 4), 200) << "no ring along the top";
    // Between the plus and the ring, on the diagonals, nothing is drawn.
    const int d = mark.width * 19 / 100;
    for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
        EXPECT_EQ(alphaAt(mark, c + dx * d, c + dy * d), 0) << dx << "," << dy;
    }
}

// The list panels' edge shade is stretched along an edge and mirrored or turned: it is strongest at the edge (its
// right end) and fades to nothing toward the list.
TEST(FinishedPictures, TheEdgeShadeFadesToNothingTowardTheList) {
    const eng::Image shade = picture("tujian2px.png");
    ASSERT_FALSE(shade.empty());
    EXPECT_EQ(shade.height, 2) << "the panels stretch it by half a list's height";
    EXPECT_LE(alphaAt(shade, 0, 0), 10);
    EXPECT_GE(alphaAt(shade, shade.width - 1, 0), 200);
    for (int x = 1; x < shade.width; ++x) EXPECT_GE(alphaAt(shade, x, 1), alphaAt(shade, x - 1, 1)) << x;
}

// The cannon turns its body round the turret's centre, the picture aiming 45 degrees up to the right: the barrel
// points there, and the opposite side is the turret's round top.
TEST(FinishedPictures, TheCannonsBarrelPointsUpToTheRight) {
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        const eng::Image cannon = picture("tower_xiaopaota_" + std::to_string(level) + ".png");
        ASSERT_EQ(cannon.width, 100);
        const int cx = cannon.width / 2, cy = cannon.width / 2;  // the turning point, from the top
        const auto grey = [&](int distance, int towardX, int towardY) {
            const std::uint32_t p = at(cannon, cx + towardX * distance * 7 / 10, cy + towardY * distance * 7 / 10);
            const int r = eng::channel(p, 0), g = eng::channel(p, 1), b = eng::channel(p, 2);
            return std::abs(r - g) < 24 && std::abs(g - b) < 24 && r < 150 && eng::channel(p, 3) > 200;
        };
        EXPECT_TRUE(grey(36, 1, -1)) << "no barrel up to the right";
        EXPECT_FALSE(grey(36, -1, 1)) << "a barrel down to the left";
    }
}

// The level-select map is two pictures side by side, each a frame at (2, 2) of its sheet: where they meet there is
// open sea only (but for the dashed route, which runs on across), so no island or its shallows end in a straight
// cut when the map scrolls past the seam.
TEST(FinishedPictures, TheMapHalvesMeetOnOpenSea) {
    constexpr int kFrameX = 2, kFrameY = 2, kWidth = 2000, kHeight = 1080;
    constexpr int kRouteRow = 486;  // 0.45 of the height, from the top
    const struct {
        const char* sheet;
        int column;
    } edges[] = {{"scene_xuanguan.jpg", kWidth - 1}, {"scene_xuanguan2.jpg", 0}};
    for (const auto& edge : edges) {
        SCOPED_TRACE(edge.sheet);
        const eng::Image sheet = picture(edge.sheet);
        ASSERT_GE(sheet.width, kFrameX + kWidth);
        int landRows = 0;
        for (int y = 0; y < kHeight; ++y) {
            if (std::abs(y - kRouteRow) < 24) continue;
            const std::uint32_t p = at(sheet, kFrameX + edge.column, kFrameY + y);
            landRows += eng::channel(p, 2) > eng::channel(p, 0) + 30 ? 0 : 1;
        }
        EXPECT_EQ(landRows, 0);
    }
}

// An enemy's hit-point bar stands on its node at the figure's art height (its record's theme height); the ranked
// enemies wear a hat over their heads, and the bar clears it.
TEST(FinishedPictures, HitPointBarsStandAboveTheRankHats) {
    const eng::Image frame = picture("frame_enemy_hp.png");
    ASSERT_FALSE(frame.empty());
    int lowestRow = 0;
    for (int y = 0; y < frame.height; ++y) {
        if (alphaAt(frame, frame.width / 2, y) > 0) lowestRow = y;
    }
    const float barBottomOverNode = frame.height / 2.0f - static_cast<float>(lowestRow + 1);
    std::ifstream records(fs::path(FZ_SOURCE_DIR) / "res/config/common.json");
    const nlohmann::json enemies = nlohmann::json::parse(records).at("Enemy");
    int hats = 0;
    for (const auto& [id, levels] : enemies.items()) {
        const std::string name = levels.at("1").at("name");
        const float theme = levels.at("1").at("theme").at("height");
        for (int rank = 2; rank <= 5; ++rank) {
            const fs::path file = kImages / ("skel_" + name + "_" + std::to_string(rank) + ".json");
            if (!fs::exists(file)) continue;
            std::ifstream in(file);
            const nlohmann::json skeleton = nlohmann::json::parse(in);
            float hatY = 0;
            for (const auto& bone : skeleton.at("bones")) {
                if (bone.at("name") == "hat") hatY = bone.value("y", 0.0f);
            }
            const float hatTop = hatY + skeleton.at("attachments").at("hat").at("hat").at("height").get<float>() / 2;
            EXPECT_GE(theme + barBottomOverNode, hatTop) << file.filename();
            ++hats;
        }
    }
    EXPECT_EQ(hats, 12);
}

}  // namespace
