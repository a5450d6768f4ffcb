// The forged sheets, bitmap fonts and particle files load in the game's engine: every frame the manifest puts on
// a sheet is found there with its picture's size, and the texts and particles come up from their files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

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
                    EXPECT_EQ(found->rect.size.width, file->getPixelsWide());
                    EXPECT_EQ(found->rect.size.height, file->getPixelsHigh());
                }
            }
        }
    }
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
