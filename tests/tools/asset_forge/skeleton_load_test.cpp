// Every forged skeleton loads in the game's skeletal runtime, shows only regions its atlas holds, and has the
// animations and bones the game asks of it, with lengths that read well; the result board shows the stars won.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/skeleton/atlas_data.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_pose.h"

namespace {

namespace fs = std::filesystem;

// These tests read the forge's output under build/res-gen/image and its manifest in the source
// tree; they run no tool, so the assets must be forged before they start. The manifest decides
// which skeletons the first test visits, while the other two go straight to named files. Each JSON
// file is parsed into runtime data first, and the later checks query that data by animation, bone
// or slot name. The last test also poses the skeleton at chosen times and reads slot colours.
const fs::path kSource = FZ_SOURCE_DIR;
const fs::path kImages = kSource / "build/res-gen/image";

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A missing manifest or one without "skeletons" throws here, which fails the calling test instead
// of giving it an empty list.
std::vector<nlohmann::json> forgedSkeletons() {
    std::ifstream in(kSource / "tools/asset_forge/manifest.json");
    return nlohmann::json::parse(in).at("skeletons").get<std::vector<nlohmann::json>>();
}

// Every skeleton on the actor rig must have all of these, whatever its own manifest entry lists.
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
        // The next lines look only at pages[0], so a second page would go unchecked.
        ASSERT_EQ(atlas->pages.size(), 1u);
        // With no "page" in the manifest the extension is png, so skel_zhujue_1 must name its page
        // skel_zhujue_1#0.png.
        EXPECT_EQ(atlas->pages[0].file, name + "#0." + spec.value("page", "png"));
        EXPECT_TRUE(fs::exists(kImages / atlas->pages[0].file));
        for (const auto& slot : data->slots) {
            for (const auto& a : slot.attachments) EXPECT_NE(atlas->findRegion(a.region), nullptr) << a.region;
        }
        // An entry that names no rig counts as an actor.
        if (spec.value("rig", "actor") == "actor") {
            for (const char* anim : kActorAnimations) EXPECT_NE(data->findAnimation(anim), nullptr) << anim;
        }
        // Held in a local because items() only refers to its object; looping over the temporary
        // directly would leave it dangling.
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
        // findBone gives an index, so 0 is a valid find and only a negative result fails.
        EXPECT_GE(data->findBone("zhuanlun"), 0);
        ASSERT_NE(data->findAnimation("run"), nullptr);
        EXPECT_NEAR(data->findAnimation("run")->duration, 0.6f, 0.05f);
        for (const char* death : {"dead_pt", "dead_dc", "dead_ss", "dead_td"}) {
            ASSERT_NE(data->findAnimation(death), nullptr);
            EXPECT_NEAR(data->findAnimation(death)->duration, 1.0f, 0.05f) << death;
        }
    }
}

TEST(ForgedSkeletons, TheResultBoardLightsTheStarsWonOneAfterAnother) {
    std::string error;
    const auto data = eng::skel::parseSkeletonData(readFile(kImages / "skel_jiesuan.json"), error);
    ASSERT_TRUE(data) << error;
    eng::skel::SkeletonPose pose(*data);
    // Poses the skeleton before reading the colour, so the answer belongs to the time asked for. A
    // star whose slot is missing counts as dark and therefore fails wherever it should be lit.
    const auto litAt = [&](const eng::skel::AnimationData& animation, float time, int star) {
        pose.apply(animation, time);
        const int slot = data->findSlot("star_" + std::to_string(star));
        return slot >= 0 && pose.getSlotColor(slot).a > 0;
    };
    // A first three-star result (tag 4) shows three stars too.
    const std::pair<const char*, int> shown[] = {
        {"victory_1", 1}, {"victory_2", 2}, {"victory_3", 3}, {"victory_4", 3}, {"lose", 0},
    };
    for (const auto& [once, stars] : shown) {
        for (const std::string& name : {std::string(once), std::string(once) + "_loop"}) {
            SCOPED_TRACE(name);
            const eng::skel::AnimationData* animation = data->findAnimation(name);
            // Stopping here also protects the dereference of victory_3 after the loops.
            ASSERT_NE(animation, nullptr);
            for (const float time : {0.0f, animation->duration}) {
                for (int star = 1; star <= 3; ++star) {
                    // The one-shot animation starts with all stars dark and ends with the won ones
                    // lit; its loop has them lit from the start. So victory_2 shows none at 0 s
                    // and stars 1 and 2 at its end, while victory_2_loop shows those two at both
                    // times.
                    const bool lit = star <= stars && (time > 0.0f || name != once);
                    EXPECT_EQ(litAt(*animation, time, star), lit) << "star " << star << " at " << time << " s";
                }
            }
        }
    }
    // Each star lights while the one before it is already lit and the next is not yet.
    const eng::skel::AnimationData& three = *data->findAnimation("victory_3");
    // Stars lit in the frame before, against which the current frame's count is compared.
    int lit = 0;
    for (float time = 0.0f; time <= three.duration; time += 1.0f / 60) {
        // Counts the unbroken run of lit stars from star 1. If it stops at 1, star 2 is dark and
        // the next loop demands that star 3 is dark too.
        int now = 0;
        while (now < 3 && litAt(three, time, now + 1)) ++now;
        for (int star = now + 1; star <= 3; ++star) EXPECT_FALSE(litAt(three, time, star)) << time;
        EXPECT_LE(now - lit, 1) << "two stars lit in one frame at " << time << " s";
        lit = now;
    }
    // The last sample can fall up to a frame short of the duration, so the third star has to be
    // lit by then.
    EXPECT_EQ(lit, 3);
}
