// The forged sheets, bitmap fonts and particle files load in the game's engine: every frame the manifest puts on
// a sheet is found there with its picture's size, and the texts and particles come up from their files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/sprite_frame_cache.h"
#include "engine/core/texture_cache.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/label.h"
#include "engine/scene/particle_system.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = FZ_SOURCE_DIR;
const fs::path kImages = kSource / "build/res-gen/image";

nlohmann::json manifestSection(const char* section) {
    std::ifstream in(kSource / "tools/asset_forge/manifest.json");
    return nlohmann::json::parse(in).at(section);
}

}  // namespace

// A build language's picture: its own folder's when it has one (the pictures with words), else the shared one.
fs::path pictureOf(const std::string& language, const std::string& name) {
    const fs::path own = kImages / language / name;
    return fs::exists(own) ? own : kImages / name;
}

TEST(ForgedSheets, EverySheetLoadsWithItsFramesInEveryLanguage) {
    const auto sheets = manifestSection("sheets");
    ASSERT_FALSE(sheets.empty());
    for (const auto& language : manifestSection("languages")) {
        SCOPED_TRACE(language.get<std::string>());
        eng::TextureCache textures;
        eng::SpriteFrameCache frames{textures};
        for (const auto& sheet : sheets) {
            const std::string name = sheet.at("name").get<std::string>();
            SCOPED_TRACE(name);
            ASSERT_TRUE(frames.addSpriteFramesWithFile(pictureOf(language, name).string()));
        }
        // Frames named outright (not by a pattern) must be there, at the size of their own picture file when it
        // has one.
        for (const auto& sheet : sheets) {
            for (const auto& entry : sheet.at("frames")) {
                const std::string frame = entry.get<std::string>();
                if (frame.find_first_of("*?") != std::string::npos) continue;
                SCOPED_TRACE(frame);
                const auto found = frames.getSpriteFrameByName(frame);
                ASSERT_TRUE(found);
                EXPECT_FALSE(found->rotated);
                const fs::path picture = pictureOf(language, frame);
                if (fs::exists(picture)) {
                    const auto file = textures.addImage(picture.string());
                    ASSERT_TRUE(file);
                    EXPECT_EQ(found->originalSize.width, file->getPixelsWide());
                    EXPECT_EQ(found->originalSize.height, file->getPixelsHigh());
                }
            }
        }
    }
}

// A trimmed sheet leaves out only clear pixels: each frame holds its picture's pixels where they show, placed by
// its offset, and the picture is clear all round them, so a sprite of the frame shows what the picture shows.
TEST(ForgedSheets, TrimmedFramesHoldEveryPixelThatShows) {
    int checked = 0;
    for (const auto& sheet : manifestSection("sheets")) {
        if (!sheet.value("trim", false)) continue;
        const std::string name = sheet.at("name").get<std::string>();
        eng::TextureCache textures;
        eng::SpriteFrameCache frames{textures};
        ASSERT_TRUE(frames.addSpriteFramesWithFile(pictureOf("en", name).string()));
        // The frames are the keys of the list that name pictures.
        std::vector<std::string> names;
        std::ifstream list(pictureOf("en", name));
        const std::regex key("<key>(.+\\.png)</key>");
        for (std::string line; std::getline(list, line);) {
            if (std::smatch m; std::regex_search(line, m, key)) names.push_back(m[1]);
        }
        ASSERT_FALSE(names.empty()) << name;
        for (const std::string& frameName : names) {
            SCOPED_TRACE(frameName);
            const auto frame = frames.getSpriteFrameByName(frameName);
            const auto file = textures.addImage(pictureOf("en", frameName).string());
            ASSERT_TRUE(frame && file);
            ASSERT_EQ(frame->originalSize, file->getContentSize());
            const eng::Image& whole = file->getImage();
            const eng::Image& page = frame->texture->getImage();
            const int left =
                static_cast<int>((frame->originalSize.width - frame->rect.size.width) / 2 + frame->offset.x);
            const int top =
                static_cast<int>((frame->originalSize.height - frame->rect.size.height) / 2 - frame->offset.y);
            const auto at = [](const eng::Image& image, int x, int y) {
                return image.pixels[static_cast<std::size_t>(y) * image.width + x];
            };
            int differing = 0, shownOutside = 0;
            for (int y = 0; y < whole.height; ++y) {
                for (int x = 0; x < whole.width; ++x) {
                    const int px = x - left, py = y - top;
                    const bool inside =
                        px >= 0 && py >= 0 && px < frame->rect.size.width && py < frame->rect.size.height;
                    if (!inside) {
                        shownOutside += eng::channel(at(whole, x, y), 3) != 0 ? 1 : 0;
                    } else if (eng::channel(at(whole, x, y), 3) != 0) {
                        const int sx = static_cast<int>(frame->rect.getMinX()) + px;
                        const int sy = static_cast<int>(frame->rect.getMinY()) + py;
                        differing += at(page, sx, sy) != at(whole, x, y) ? 1 : 0;
                    }
                }
            }
            EXPECT_EQ(shownOutside, 0);
            EXPECT_EQ(differing, 0);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(ForgedSkeletonPages, LoadAsTexturesWhateverTheirFormat) {
    eng::TextureCache textures;
    for (const auto& skeleton : manifestSection("skeletons")) {
        const std::string page = skeleton.at("name").get<std::string>() + "#0." + skeleton.value("page", "png");
        SCOPED_TRACE(page);
        const auto texture = textures.addImage((kImages / page).string());
        ASSERT_TRUE(texture);
        EXPECT_GT(texture->getPixelsWide(), 0);
    }
}

TEST(ForgedFontsAndParticles, LoadFromTheirFiles) {
    for (const auto& font : manifestSection("fonts")) {
        const std::string name = font.at("name").get<std::string>();
        SCOPED_TRACE(name);
        const auto label = eng::Label::createWithBMFont((kImages / name).string(), "0123");
        ASSERT_TRUE(label);
        EXPECT_GT(label->getContentSize().width, 0);
    }
    for (const auto& particles : manifestSection("particles")) {
        const std::string name = particles.at("name").get<std::string>();
        SCOPED_TRACE(name);
        EXPECT_TRUE(eng::ParticleSystem::create((kImages / name).string()));
    }
}
