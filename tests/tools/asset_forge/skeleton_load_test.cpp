// Every forged skeleton loads in the game's skeletal runtime, shows only regions its atlas holds, and has the
// animations and bones the game asks of it, with lengths that read well.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/skeleton/atlas_data.h"
#include "engine/skeleton/skeleton_data.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = FZ_SOURCE_DIR;
const fs::path kImages = kSource / "build/res-gen/image";

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<nlohmann::json> forgedSkeletons() {
    std::ifstream in(kSource / "tools/asset_forge/manifest.json");
    return nlohmann::json::parse(in).at("skeletons").get<std::vector<nlohmann::json>>();
}

const char* const kActorAnimations[] = {
    "breath",  "breath_1", "breath_2",      "breath_3",    "run",      "walk",      "hurt_1", "hurt_2",   "nanshou",
    "meihuo",  "tao",      "jingkong_xiao", "jingkong_da", "tiao",     "tong",      "yiwen",  "la",       "dead_pt",
    "dead_dc", "dead_ss",  "dead_td",       "win",         "win_loop", "win_loop2", "lose",   "lose_loop"};

}  // namespace

TEST(ForgedSkeletons, LoadInTheRuntimeWithTheirAnimations) {
    const auto skeletons = forgedSkeletons();
    ASSERT_FALSE(skeletons.empty());
    for (const auto& spec : skeletons) {
        const std::string name = spec.at("name").get<std::string>();
        SCOPED_TRACE(name);
        std::string error;
        const auto data = eng::skel::parseSkeletonData(readFile(kImages / (name + ".json")), error);
        ASSERT_TRUE(data) << error;
        const auto atlas = eng::skel::parseAtlasData(readFile(kImages / (name + ".atlas")), error);
        ASSERT_TRUE(atlas) << error;
        ASSERT_EQ(atlas->pages.size(), 1u);
        EXPECT_EQ(atlas->pages[0].file, name + "#0." + spec.value("page", "png"));
        EXPECT_TRUE(fs::exists(kImages / atlas->pages[0].file));
        for (const auto& slot : data->slots) {
            for (const auto& a : slot.attachments) EXPECT_NE(atlas->findRegion(a.region), nullptr) << a.region;
        }
        if (spec.value("rig", "actor") == "actor") {
            for (const char* anim : kActorAnimations) EXPECT_NE(data->findAnimation(anim), nullptr) << anim;
        }
        const nlohmann::json named = spec.value("animations", nlohmann::json::object());
        for (const auto& [anim, motion] : named.items()) {
            EXPECT_NE(data->findAnimation(anim), nullptr) << anim;
        }
    }
}

TEST(ForgedSkeletons, HeroesCarryTheWheelBoneAndActorTimingsReadWell) {
    for (int dress = 1; dress <= 8; ++dress) {
        const std::string name = "skel_zhujue_" + std::to_string(dress);
        SCOPED_TRACE(name);
        std::string error;
        const auto data = eng::skel::parseSkeletonData(readFile(kImages / (name + ".json")), error);
        ASSERT_TRUE(data) << error;
        EXPECT_GE(data->findBone("zhuanlun"), 0);
        ASSERT_NE(data->findAnimation("run"), nullptr);
        EXPECT_NEAR(data->findAnimation("run")->duration, 0.6f, 0.05f);
        for (const char* death : {"dead_pt", "dead_dc", "dead_ss", "dead_td"}) {
            ASSERT_NE(data->findAnimation(death), nullptr);
            EXPECT_NEAR(data->findAnimation(death)->duration, 1.0f, 0.05f) << death;
        }
    }
}
