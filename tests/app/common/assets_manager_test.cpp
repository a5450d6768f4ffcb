// Which textures a scene change keeps, releases and loads, and how the batch counts its completions. The caches are
// the test's own, drained when the test says so.
#include "app/common/assets_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/game/center/player_data_center.h"
#include "app/game/config/lang_config.h"
#include "app/my_app.h"
#include "engine/core/file_utils.h"
#include "engine/core/sprite_frame_cache.h"
#include "engine/core/texture_cache.h"
#include "engine/skeleton/skeleton_asset.h"
#include "morvix/assert.h"
#include "morvix/data_module.h"
#include "support/scoped_globals.h"
#include "support/scratch_path.h"

namespace {

bool has(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Gives each test its own texture and frame caches, while the resource roots, path resolver and
// module cache are shared by the process and are set up and undone around it.
class AssetsManagerTest : public testing::Test {
protected:
    void SetUp() override {
        useRoots({std::string(FZ_SOURCE_DIR) + "/res", std::string(FZ_SOURCE_DIR) + "/build/res-gen"});
        morvix::setPathResolver(MyApp::findDataModule);
    }
    void TearDown() override {
        // The global may point at this fixture's player record, so it is put back before the
        // record is destroyed.
        globals.restore();
        morvix::setPathResolver({});
        morvix::clearDataModuleCache();
    }
    static void useRoots(std::vector<std::string> roots) {
        eng::FileUtils& files = eng::FileUtils::getInstance();
        files.setResourceRoots(std::move(roots));
        MyApp::setUpResources();
        // Modules read from the former roots would otherwise still be found. The missing module
        // test depends on this.
        morvix::clearDataModuleCache();
    }

    std::unique_ptr<AssetsManager> make(const char* platform = "windows") {
        return std::make_unique<AssetsManager>(textures, frames, platform);
    }
    void drain() {
        // Waiting comes first: completions are counted only when they are processed on this
        // thread, and a load still with the worker would be missed.
        textures.waitForWorker();
        textures.processCompletedLoads();
    }
    // The player record with this dress on, without a database.
    void wearDress(int dress) {
        record = std::make_unique<PlayerDataCenter>(PlayerDataCenter::Setup{});
        record->saveKVdata("dress_id", morvix::Value(dress));
        globals.set(g_playerDataCenter, record.get());
    }

    // The frame cache is built on the texture cache, so textures has to be declared before it.
    eng::TextureCache textures;
    eng::SpriteFrameCache frames{textures};
    std::unique_ptr<PlayerDataCenter> record;
    test::ScopedGlobals globals;
};

TEST_F(AssetsManagerTest, TitleToLevelSelectKeepsTheSharedSheets) {
    const auto assets = make();
    assets->loadStartSceneRes();
    // No drain is needed before this check, because the start scene's resources are held as soon
    // as the call returns.
    EXPECT_EQ(assets->_loadInfos.at("common_ui.plist"), AssetsManager::kHeld);
    EXPECT_TRUE(frames.isSpriteFramesWithFileLoaded("common_ui.plist"));

    assets->startLoadRes("tollgate_scene");
    // Both scenes list this sheet, so it is neither loaded again nor released.
    EXPECT_FALSE(has(assets->_needLoadRes, "common_ui.plist"));
    EXPECT_FALSE(has(assets->_needUnloadRes, "common_ui.plist"));
    for (const char* name : {"start_ui.plist", "skel_fengmian#0.png", "skel_logo#0.png", "bg_fengmian.jpg"}) {
        EXPECT_TRUE(has(assets->_needUnloadRes, name)) << name;
        // A released name leaves the record at once, before any of the new loads has finished.
        EXPECT_FALSE(assets->_loadInfos.contains(name)) << name;
    }
    EXPECT_EQ(assets->_needUnloadRes.size(), 4u);
    for (const char* name : {"tollgate_ui.plist", "scene_xuanguan2.plist", "skel_zhujue_7#0.png", "skel_shayu_5#0.png",
                             "skel_sheng_dan_level#0.png", "xiaoxuanguan_0.png"}) {
        EXPECT_TRUE(has(assets->_needLoadRes, name)) << name;
    }
    EXPECT_EQ(assets->_texCountNum, static_cast<int>(assets->_needLoadRes.size()));
    // Nothing counts as complete before the caches are drained, even if the worker is already
    // done.
    EXPECT_LT(assets->getLoadProgress(), 1.0);
    drain();
    EXPECT_DOUBLE_EQ(assets->getLoadProgress(), 1.0);
    EXPECT_EQ(assets->_loadInfos.at("tollgate_ui.plist"), AssetsManager::kHeld);
    EXPECT_EQ(assets->_loadInfos.at("common_ui.plist"), AssetsManager::kHeld);
}

TEST_F(AssetsManagerTest, BattleToBattleWithTheSameDressLoadsNothing) {
    wearDress(2);
    const auto assets = make();
    assets->startLoadRes("game_scene");
    // The battle list takes in the skin of the dress worn when the change is asked for.
    EXPECT_TRUE(has(assets->_needLoadRes, "skel_zhujue_2#0.png"));
    drain();
    assets->startLoadRes("game_scene");
    EXPECT_TRUE(assets->_needLoadRes.empty());
    EXPECT_TRUE(assets->_needUnloadRes.empty());
    // A batch with nothing to load has a count of zero and must still report full progress, or a
    // screen waiting for 1.0 would not move on.
    EXPECT_DOUBLE_EQ(assets->getLoadProgress(), 1.0);
}

TEST_F(AssetsManagerTest, IntoBattleKeepsOnlyTheWornHeroSkin) {
    // In the third case the player enters level select in dress 1 and puts on dress 5 before the
    // battle, so the skin to keep must be looked up again.
    const struct {
        int dress;
        bool changeAfterLevelSelect;
    } cases[] = {{1, false}, {3, false}, {5, true}};
    for (const auto& c : cases) {
        wearDress(c.changeAfterLevelSelect ? 1 : c.dress);
        const auto assets = make();
        assets->startLoadRes("tollgate_scene");
        drain();
        if (c.changeAfterLevelSelect) wearDress(c.dress);
        assets->startLoadRes("game_scene");
        const std::string worn = "skel_zhujue_" + std::to_string(c.dress) + "#0.png";
        EXPECT_FALSE(has(assets->_needUnloadRes, worn)) << c.dress;
        EXPECT_FALSE(has(assets->_needLoadRes, worn)) << c.dress;
        int releasedSkins = 0;
        for (int dress = 1; dress <= 7; ++dress) {
            // The bool adds 0 or 1. Level select loaded the seven skins and one is worn, so 7 - 1
            // = 6 are released.
            releasedSkins += has(assets->_needUnloadRes, "skel_zhujue_" + std::to_string(dress) + "#0.png");
        }
        EXPECT_EQ(releasedSkins, 6) << c.dress;
        // The enemies are wanted by both scenes.
        EXPECT_FALSE(has(assets->_needUnloadRes, "skel_jijuxie_1#0.png"));
        EXPECT_FALSE(has(assets->_needLoadRes, "skel_jijuxie_1#0.png"));
    }
}

// A scene change lets go of the pictures nothing holds: what the next scene's list loaded stays for it, with the
// skeletons of its pages read, until a scene that does not list it comes.
TEST_F(AssetsManagerTest, WhatAListLoadedOutlivesTheSweepOfUnusedPictures) {
    const auto assets = make();
    assets->startLoadRes("game_scene");
    drain();
    // A weak pointer watches the skeleton without keeping it alive, so the checks below show
    // whether something else holds it.
    const std::weak_ptr<const eng::skel::SkeletonAsset> skeleton =
        eng::skel::loadSkeletonAsset("skel_jijuxie_1.json", "skel_jijuxie_1.atlas");
    ASSERT_FALSE(skeleton.expired());
    // The test holds none of these textures itself. If the manager did not, this sweep would
    // remove them.
    textures.removeUnusedTextures();
    eng::skel::removeUnusedSkeletonAssets();
    for (const char* name : {"scene_purple_1.png", "skel_jijuxie_1#0.png", "number_0.png"}) {
        EXPECT_TRUE(textures.getTextureForKey(name)) << name;
    }
    EXPECT_FALSE(skeleton.expired()) << "the enemy's skeleton is read before it first comes on";

    assets->startLoadRes("start_scene");
    drain();
    // The start scene does not list the battle pictures, so the manager has let go of them and the
    // same sweep now takes them.
    textures.removeUnusedTextures();
    EXPECT_FALSE(textures.getTextureForKey("scene_purple_1.png"));
    EXPECT_TRUE(textures.getTextureForKey("bg_fengmian.jpg"));
}

TEST_F(AssetsManagerTest, ANameListedTwiceIsLoadedTwiceAndReleasedOnce) {
    const auto assets = make();
    // The scene's real list is replaced, so the counts below depend on this one name alone.
    assets->_resData["tollgate_scene"] = {"tujian2px.png", "tujian2px.png"};
    assets->startLoadRes("tollgate_scene");
    EXPECT_EQ(assets->_texCountNum, 2);
    drain();
    EXPECT_EQ(assets->_texLoadedNum, 2);
    assets->startLoadRes("opening_scene");
    // Loads are counted per entry in the list, but held resources are recorded by name, so the
    // repeat gives a single release.
    EXPECT_EQ(std::count(assets->_needUnloadRes.begin(), assets->_needUnloadRes.end(), "tujian2px.png"), 1);
}

TEST_F(AssetsManagerTest, FailedLoadsCountAsCompletedAndAreTriedAgain) {
    const auto assets = make();
    assets->_resData["tollgate_scene"] = {"fz_absent_one.png", "fz_absent_two.plist"};
    assets->startLoadRes("tollgate_scene");
    drain();
    // Failures have to count too, or a single missing file would keep the progress below 1.0 for
    // good.
    EXPECT_DOUBLE_EQ(assets->getLoadProgress(), 1.0);
    EXPECT_TRUE(assets->_loadInfos.empty()) << "nothing that failed is held";
    assets->startLoadRes("tollgate_scene");
    EXPECT_EQ(assets->_needLoadRes.size(), 2u) << "so the next change asks for them again";

    assets->_resData["start_scene"] = {"fz_absent_three.png"};
    // The start scene's direct loading follows the same rule: a name that failed is not recorded
    // as held.
    assets->loadStartSceneRes();
    EXPECT_FALSE(assets->_loadInfos.contains("fz_absent_three.png"));
}

TEST_F(AssetsManagerTest, CompletionsOfAnAbandonedBatchDoNotCountForTheNext) {
    const auto assets = make();
    assets->_resData["tollgate_scene"] = {"fz_absent_one.png", "fz_absent_two.png", "fz_absent_three.png"};
    assets->_resData["game_scene"] = {"fz_absent_four.png"};
    assets->startLoadRes("tollgate_scene");
    // A second change asked for before the first batch called back: its own two loads (with the hero skin).
    assets->startLoadRes("game_scene");
    ASSERT_EQ(assets->_texCountNum, 2);
    drain();
    // If the first batch's three loads were counted as well, this would be 5 and the progress
    // would pass 1.0.
    EXPECT_EQ(assets->_texLoadedNum, 2);
    EXPECT_DOUBLE_EQ(assets->getLoadProgress(), 1.0);
}

TEST_F(AssetsManagerTest, AndroidListsHoldTheOtherScenesSheets) {
    const auto phone = make("android");
    const auto desktop = make("windows");
    // On Android the level select and battle lists each include the other's sheet, so going
    // between the two need not reload it.
    EXPECT_TRUE(has(*phone->sceneList("tollgate_scene"), "game_ui.plist"));
    EXPECT_TRUE(has(*phone->sceneList("game_scene"), "tollgate_ui.plist"));
    EXPECT_FALSE(has(*desktop->sceneList("tollgate_scene"), "game_ui.plist"));
    // The desktop's battle list comes to 6 + 18 + 8 = 32 names.
    EXPECT_EQ(desktop->sceneList("game_scene")->size(), 6u + 18u + 8u);
}

TEST_F(AssetsManagerTest, SheetTexturesTakeTheImageExtension) {
    const auto assets = make();
    // The image type differs from sheet to sheet, so the texture's name can't be had by swapping
    // in one fixed extension.
    EXPECT_EQ(assets->sheetTexture("common_ui.plist"), "common_ui.png");
    EXPECT_EQ(assets->sheetTexture("scene_xuanguan.plist"), "scene_xuanguan.jpg");
    EXPECT_EQ(assets->sheetTexture("scene_xuanguan2.plist"), "scene_xuanguan2.jpg");
    EXPECT_TRUE(AssetsManager::isPlist("a.plist"));
    EXPECT_FALSE(AssetsManager::isPlist("a.png"));
}

TEST_F(AssetsManagerTest, MissingListModuleFailsConstruction) {
    const std::filesystem::path empty = test::scratchPath("fz_assets_no_modules");
    std::filesystem::create_directories(empty);
    // The directory exists but holds no modules, so the roots are valid and it is the search for
    // the scene lists that fails, as an assertion in the constructor.
    useRoots({empty.string()});
    EXPECT_THROW(make(), morvix::AssertionError);
}

}  // namespace
