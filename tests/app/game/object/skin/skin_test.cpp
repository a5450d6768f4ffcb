// Skins on the generated skeletons: the skeleton of a level's step, the frame-sequence fallback and its level
// search, the durations the motions report, and mirroring that follows the motion in use.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game/center/config_center.h"
#include "app/game/center/object_center.h"
#include "app/game/object/object.h"
#include "app/game/object/skin/normal_skin.h"
#include "app/game/object/skin/skin_classes.h"
#include "engine/core/file_utils.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"

namespace {

using morvix::Value;

// Built once, on the first call. Being static, it outlives the fixture registries that are made
// from it.
const TypeFactory<Base>& skinClasses() {
    static const TypeFactory<Base> classes = [] {
        TypeFactory<Base> made;
        registerSkinClasses(made);
        return made;
    }();
    return classes;
}

class SkinTest : public ::testing::Test {
protected:
    // Skeleton files are read from the generated resources under the build folder, so those must
    // exist before these tests run. The image list starts empty, so a test names the files its
    // skins may find.
    SkinTest() : _registry(skinClasses()) {
        eng::FileUtils& files = eng::FileUtils::getInstance();
        files.setResourceRoots({std::string(FZ_SOURCE_DIR) + "/build/res-gen"});
        files.setSearchPaths({"image/"});
        _config._imageList = Value::newTable();
        g_configCenter = &_config;
    }
    // The skins are cleared while the owner and the config center still exist. The global is reset
    // last, so that no later test reads a pointer to a destroyed fixture member.
    ~SkinTest() override {
        _registry.clear();
        g_configCenter = nullptr;
    }

    void list(const std::string& file) { _config._imageList.set(file, 1); }

    // A skin for the owner from a record of the kind and level (0: none).
    NormalSkin& skin(const std::string& name, int level = 0) {
        Value record = Value::newTable();
        record.set("name", name);
        if (level > 0) {
            record.set("level", level);
            // The level goes into both the record and the owner's properties. Level 0 writes
            // neither, so the owner keeps the level of an earlier call in the same test.
            _owner._properties.set("level", level);
        }
        return static_cast<NormalSkin&>(*_registry.create(TypeInfo::get("NormalSkin"), _owner, record));
    }

    Object _owner;
    ConfigCenter _config;
    ObjectCenter _registry;
};

TEST_F(SkinTest, LevelsPickTheSkeletonOfTheirStep) {
    struct Case {
        std::string name;
        int level;
        std::string listed;
        bool loads;
    };
    // High levels reuse the skeletons of lower ones: level 7 takes file 2, and level 10 takes file
    // 5, as level 5 does. Listing a file 10 does not help level 10. With no level, the name alone
    // makes the file name, as for zhujue_1.
    const Case cases[] = {
        {"jijuxie", 7, "skel_jijuxie_2.json", true},  {"jijuxie", 5, "skel_jijuxie_5.json", true},
        {"jijuxie", 10, "skel_jijuxie_5.json", true}, {"jijuxie", 10, "skel_jijuxie_10.json", false},
        {"zhujue_1", 0, "skel_zhujue_1.json", true},  {"shayu", 3, "skel_shayu_1.json", false},
    };
    for (const Case& c : cases) {
        // A fresh list per case, otherwise a skeleton listed for an earlier case could make a
        // failing one load.
        _config._imageList = Value::newTable();
        list(c.listed);
        const NormalSkin& made = skin(c.name, c.level);
        EXPECT_EQ(made._skeleton != nullptr, c.loads) << c.name << " level " << c.level;
        // Without a skeleton the empty sprite is the body, for frame sequences.
        EXPECT_EQ(made._body.get(), c.loads ? static_cast<eng::Node*>(made._skeleton.get()) : made._sprite.get());
        // The owner points at the newest skin, although the earlier ones were never removed from
        // the registry.
        EXPECT_EQ(_owner._skin, &made);
    }
}

TEST_F(SkinTest, SizesOfTheRecordGoToTheOwner) {
    Value record = Value::newTable();
    record.set("name", "jijuxie");
    Value collide = Value::newTable();
    collide.set("width", 50);
    collide.set("height", 40);
    record.set("collide", collide);
    // No image is listed, so this skin has no skeleton; the collision size still reaches the
    // owner, since it comes from the record.
    _registry.create(TypeInfo::get("NormalSkin"), _owner, record);
    EXPECT_EQ(_owner._collideSize.width, 50.0f);
    EXPECT_EQ(_owner._collideSize.height, 40.0f);
}

TEST_F(SkinTest, SkeletonDurationsFollowTheTimeScale) {
    list("skel_jijuxie_1.json");
    NormalSkin& made = skin("jijuxie", 1);
    const double run = made._skeleton->getDuration("run");
    ASSERT_GT(run, 0.0);
    // A scale of 1.5 plays faster, so the reported time is the skeleton's own duration divided by
    // 1.5.
    EXPECT_DOUBLE_EQ(made.play("run", true, 1.5).value(), run / 1.5);
    // The scale stays in force for a play that gives none.
    EXPECT_DOUBLE_EQ(made.play("run", true).value(), run / 1.5);
    // getInfo gives the unscaled length even while the scale of 1.5 is in force.
    EXPECT_DOUBLE_EQ(made.getInfo("run"), run);
    // An action neither the skeleton nor a frame sequence has changes nothing.
    EXPECT_FALSE(made.play("fly", true).has_value());
    EXPECT_EQ(made._skeleton->getCurrentAnimation(), "run");
}

TEST_F(SkinTest, FrameSequencesCountTheirFramesAndFallBackToLowerLevels) {
    struct Case {
        int level;
        int listedLevel;
        int frames;
    };
    // The search only goes down: level 2 finds the four frames of level 1, but level 3 does not
    // find those listed for level 4.
    for (const Case& c : {Case{1, 1, 4}, Case{2, 1, 4}, Case{3, 3, 1}, Case{3, 4, 0}}) {
        _config._imageList = Value::newTable();
        const std::string prefix = "jijuxie_" + std::to_string(c.listedLevel) + "_run_";
        for (int frame = 1; frame <= c.frames; ++frame) list(prefix + std::to_string(frame) + ".png");
        list(prefix + "6.png");  // beyond a gap: not counted
        NormalSkin& made = skin("jijuxie", c.level);
        // The cast gives null both for no motion and for one of another kind, so the null check
        // below covers either.
        auto* motion = dynamic_cast<FrameMotion*>(made.getMotion("run"));
        if (c.frames == 0) {
            EXPECT_EQ(motion, nullptr) << "level " << c.level;
            continue;
        }
        ASSERT_NE(motion, nullptr) << "level " << c.level;
        EXPECT_EQ(motion->_num, c.frames);
        // The pattern keeps the level where the frames were found, not the level asked for: level
        // 2 ends up with the file names of level 1.
        EXPECT_EQ(motion->_imageFile, prefix + "%d.png");
    }
}

TEST_F(SkinTest, FrameSequencesReportTheTimeTheirFramesTake) {
    for (int frame = 1; frame <= 4; ++frame) list("shayu_1_tong_" + std::to_string(frame) + ".png");
    NormalSkin& made = skin("shayu", 1);
    // Four frames of 0.15 s at scale 1 take 0.6 s.
    EXPECT_NEAR(made.play("tong", false, 1.0, 0.15).value(), 0.6, 1e-9);
    // Without a frame time the default of 0.1 s applies, not the 0.15 of the previous play: 4 *
    // 0.1 / 2 = 0.2 s.
    EXPECT_NEAR(made.play("tong", false, 2.0).value(), 0.2, 1e-9);
    EXPECT_NE(made._sprite->getActionByTag(FrameMotion::kActionTag), nullptr);
}

TEST_F(SkinTest, FacingMirrorsTheMotionInUseAcrossPlays) {
    list("skel_zhangyu_1.json");
    NormalSkin& made = skin("zhangyu", 1);
    // Pictures face left unmirrored, so Right needs a half turn about the vertical axis. It is
    // applied when the first motion starts.
    made.updateToword(Direction::Right);  // nothing plays yet: only remembered
    EXPECT_EQ(made._skeleton->getRotationSkewY(), 0.0f);
    made.play("breath", true);
    EXPECT_EQ(made._skeleton->getRotationSkewY(), 180.0f);
    made.play("run", true);
    EXPECT_EQ(made._skeleton->getRotationSkewY(), 180.0f);
    // With a motion playing, a turn shows at once, without another play.
    made.updateToword(Direction::Left);
    EXPECT_EQ(made._skeleton->getRotationSkewY(), 0.0f);
}

}  // namespace
