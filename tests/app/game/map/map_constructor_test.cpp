// The map builder on the fixture levels: water under the screen or the whole map, the mirrored mask, the brick
// sprites the road cells file, pedestals, the decorations written back, and a map whose pictures are all missing.
#include "app/game/map/map_constructor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/game/battle_fixture.h"
#include "app/game/bg_layer.h"
#include "app/game/center/zorder_center.h"
#include "app/game/config/brick_config.h"
#include "engine/render/resource_path.h"
#include "engine/render/shader_effect.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"

namespace {

constexpr int kBrickZ = ZorderCenter::kBrickZorder;

class MapConstructorTest : public battle_test::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        usePictures(true);
    }
    void TearDown() override {
        BattleTest::TearDown();
        eng::setResourcePathResolver(nullptr);
    }
    // The forged pictures, or none at all.
    static void usePictures(bool on) {
        eng::setResourcePathResolver([on](const std::string& name) {
            const std::filesystem::path path = std::filesystem::path(FZ_SOURCE_DIR) / "build/res-gen/image" / name;
            return on && std::filesystem::is_regular_file(path) ? path.string() : std::string();
        });
    }
    std::vector<const eng::Sprite*> worldSprites(int z) {
        std::vector<const eng::Sprite*> found;
        for (const auto& child : model()._gameLayer->getChildren())
            if (const auto* s = dynamic_cast<const eng::Sprite*>(child.get()); s && s->getLocalZOrder() == z)
                found.push_back(s);
        return found;
    }
    static eng::Vec2 centre(int no) { return g_supFunction->getCenterPointByNo(no); }
};

TEST_F(MapConstructorTest, WaterCoversTheScreenOrTheWholeMapAndFlows) {
    // Level 1 is 6 x 5 cells, smaller than the screen; level 2 is 2 x 12 cells, taller than it.
    for (const auto& [level, size] : {std::pair{1, eng::Size{1920, 1080}}, std::pair{2, eng::Size{1920, 1152}}}) {
        SCOPED_TRACE(level);
        enterAndStart(level);
        const eng::Sprite* water = model()._BgLayer->_bgSprite;
        ASSERT_NE(water, nullptr);
        EXPECT_EQ(water->getLocalZOrder(), -10000);
        EXPECT_EQ(water->getAnchorPoint(), eng::Vec2(0, 0));
        EXPECT_EQ(water->getPosition(), eng::Vec2(0, 0));
        EXPECT_EQ(water->getTextureRect(), eng::Rect(0, 0, size.width, size.height));
        EXPECT_TRUE(water->getTexture()->isRepeated());
        ASSERT_NE(water->getEffect(), nullptr);
        EXPECT_EQ(water->getEffect()->getKind(), eng::ShaderEffect::Kind::WATER_FLOW);
        const auto flow = water->getEffect()->getUniformTexture("u_flowTex");
        ASSERT_NE(flow, nullptr);
        EXPECT_TRUE(flow->isRepeated());
    }
}

TEST_F(MapConstructorTest, TheMaskIsOnePictureMirroredIntoTheFourQuartersAroundTheCentre) {
    enterAndStart();
    struct Quarter {
        eng::Vec2 anchor;
        bool flipX, flipY;
    };
    std::vector<Quarter> seen;
    for (const auto& child : model()._bgUILayer->getChildren()) {
        const auto* mask = dynamic_cast<const eng::Sprite*>(child.get());
        ASSERT_NE(mask, nullptr);
        EXPECT_EQ(mask->getLocalZOrder(), -2);
        EXPECT_EQ(mask->getPosition(), eng::Vec2(960, 540));
        EXPECT_EQ(mask->getTexture()->getFilter(), eng::TextureFilter::NEAREST);
        seen.push_back({mask->getAnchorPoint(), mask->isFlippedX(), mask->isFlippedY()});
    }
    ASSERT_EQ(seen.size(), 4u);
    const Quarter expected[] = {
        {{1, 0}, false, false}, {{0, 0}, true, false}, {{1, 1}, false, true}, {{0, 1}, true, true}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(seen[i].anchor, expected[i].anchor) << i;
        EXPECT_EQ(seen[i].flipX, expected[i].flipX) << i;
        EXPECT_EQ(seen[i].flipY, expected[i].flipY) << i;
    }
}

TEST_F(MapConstructorTest, SingleAndRimBricksAreFiledAndPedestalsAreNot) {
    enterAndStart();
    // The bottom row is road: spawns at 1 and 6, a trap place at 3, narrow cells between; the device at 11 stands
    // off the road above cell 5 and gets a rim; the special tower place 8 a pedestal.
    std::set<int> filed;
    for (const auto& [no, sprite] : model()._mapBricks) {
        filed.insert(no);
        EXPECT_EQ(sprite->getParent(), model()._gameLayer) << no;
        EXPECT_EQ(sprite->getLocalZOrder(), kBrickZ) << no;
        EXPECT_EQ(sprite->getPosition(), centre(no)) << no;
    }
    EXPECT_EQ(filed, (std::set<int>{1, 3, 6, 11}));
    int pedestals = 0;
    for (const eng::Sprite* s : worldSprites(kBrickZ)) pedestals += s->getPosition() == centre(8);
    EXPECT_EQ(pedestals, 1);
    // The narrow cells 2, 4, 5 and 9, the four filed bricks and the pedestal.
    EXPECT_EQ(worldSprites(kBrickZ).size(), 9u);

    // A device opening a special tower place later adds one more, still not filed.
    eng::Sprite* opened = g_mapConstructor->addTowerXPlaceData(10);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getPosition(), centre(10));
    EXPECT_EQ(opened->getLocalZOrder(), kBrickZ);
    EXPECT_EQ(model()._mapBricks.count(10), 0u);
}

TEST_F(MapConstructorTest, ADecorationsPlaceIsWrittenBackIntoTheModel) {
    enterAndStart();
    // The corner island stands in the map's top-left part, so it turns into the screen's top-left corner.
    ASSERT_EQ(model()._garnishData.size(), 1u);
    const morvix::Value& pos = model()._garnishData[0]["pos"];
    const auto islands = worldSprites(kBrickZ - 1);
    ASSERT_EQ(islands.size(), 1u);
    EXPECT_FLOAT_EQ(islands[0]->getRotation(), 90.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(pos["x"].asNumber()), islands[0]->getPosition().x);
    EXPECT_FLOAT_EQ(static_cast<float>(pos["y"].asNumber()), islands[0]->getPosition().y);
    const eng::Size size = islands[0]->getContentSize();
    EXPECT_FLOAT_EQ(islands[0]->getPosition().x, size.height / 2);
    EXPECT_FLOAT_EQ(islands[0]->getPosition().y, 1080 - size.width / 2);
}

TEST_F(MapConstructorTest, MissingPicturesAreReportedAndTheBattleGoesOn) {
    usePictures(false);
    testing::internal::CaptureStderr();
    enterAndStart();
    const std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("bkimg not found:brick_st_y_1_"), std::string::npos) << out;
    EXPECT_NE(out.find("NT img not found : brick_st_"), std::string::npos) << out;
    EXPECT_NE(out.find("GarnishImg error not found brick_st_env_dao1.png"), std::string::npos) << out;
    EXPECT_TRUE(model()._mapBricks.empty());
    EXPECT_TRUE(worldSprites(kBrickZ).empty());
    EXPECT_EQ(g_mapConstructor->addTowerXPlaceData(10), nullptr);
    frames(2);
}

TEST_F(MapConstructorTest, HolidayLevelsTakeTheOtherThemesBricks) {
    for (const auto& [level, prefix] : {std::pair{1, "brick_st"}, std::pair{10001, "brick_xd"}}) {
        g_mainModel->_tollgateId = level;
        const GameModel fresh;
        ASSERT_NE(fresh._brickTheme, nullptr) << level;
        EXPECT_EQ(fresh._brickTheme->prefix, prefix);
    }
}

}  // namespace
