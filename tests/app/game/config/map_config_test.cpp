/*
 * Reads the brick and garnish tables of both themes, once from the shipped modules and once from
 * broken ones. Stderr is captured from set-up on, so a test has to collect it once, after both
 * reads. Shipped data must print nothing; broken data must name each bad field and still yield the
 * good ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/game/config/brick_config.h"
#include "app/game/config/garnish_img_config.h"
#include "morvix/data_module.h"

namespace {

class MapConfigTest : public testing::Test {
protected:
    void SetUp() override {
        morvix::setPathResolver([](std::string_view name) -> std::optional<std::string> {
            // The source tree is searched first, so a fixture is found only under a name that the
            // shipped data does not use.
            for (const char* root : {FZ_SOURCE_DIR, FZ_TEST_FIXTURES}) {
                const auto path = std::filesystem::path(root) / name;
                if (std::filesystem::is_regular_file(path)) return path.string();
            }
            return std::nullopt;
        });
        morvix::clearDataModuleCache();
        testing::internal::CaptureStderr();
    }
    void TearDown() override {
        morvix::clearDataModuleCache();
        morvix::setPathResolver({});
    }
};

TEST_F(MapConfigTest, ShippedTablesOfBothThemes) {
    const BrickConfig bricks = BrickConfig::read(BrickConfig::kModule);
    const GarnishImgConfig garnish = GarnishImgConfig::read(GarnishImgConfig::kModule);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    for (const char* index : {"ST", "XD"}) {
        SCOPED_TRACE(index);
        const BrickTheme* theme = bricks.theme(index);
        ASSERT_NE(theme, nullptr);
        EXPECT_EQ(theme->prefix, index == std::string("ST") ? "brick_st" : "brick_xd");
        EXPECT_EQ(theme->count(BrickShape::R), 3);
        EXPECT_EQ(theme->count(BrickShape::UD3), 0);
        EXPECT_EQ(theme->count(BrickShape::NT_LR2), 2);
        // Copied into a vector so that the weights can be compared with a literal list.
        EXPECT_EQ(
            std::vector<double>(theme->weightsOf(BrickWeights::LR3).begin(), theme->weightsOf(BrickWeights::LR3).end()),
            (std::vector<double>{8, 1, 2}));
        // Matches the count of 0 for UD3 above: with no images there are no weights to choose by.
        EXPECT_TRUE(theme->weightsOf(BrickWeights::UD3IMG).empty());
        EXPECT_EQ(theme->flipXY, 33);
    }
    EXPECT_EQ(garnish.forTheme("ST").size(), 20u);
    EXPECT_EQ(garnish.forTheme("ST").at(410), "brick_st_env_yeshu2.png");
    EXPECT_EQ(garnish.forTheme("XD").at(11), "brick_xd_env_dao1.png");
}

TEST_F(MapConfigTest, BadFieldsAreNamed) {
    const BrickConfig bricks = BrickConfig::read("config/brick_config_broken");
    const GarnishImgConfig garnish = GarnishImgConfig::read("config/garnish_img_config_broken");
    const std::string printed = testing::internal::GetCapturedStderr();
    // Fragments are searched for one by one, because the messages of both reads arrive in one
    // captured text.
    for (const char* field : {"BrickIMGno.ST.BKIMG_R must be a whole number", "BrickIMGno.ST.BKIMG_D must be",
                              "BrickProbability.ST.LR2IMG must be a list of 2 weights",
                              "BrickProbability.ST.UD2 must hold whole numbers", "BrickProbability.ST.FlipXY",
                              "GarnishImg_st.12 must map", "GarnishImg_st.57 must map", "GarnishImg_xd is missing"})
        EXPECT_NE(printed.find(field), std::string::npos) << field << "\n" << printed;
    EXPECT_NE(printed.find("config/brick_config_broken: "), std::string::npos);
    const BrickTheme* theme = bricks.theme("ST");
    ASSERT_NE(theme, nullptr);
    // Bad fields fall back singly: the count for R and flipXY become 0, while the valid count of 1
    // for U survives.
    EXPECT_EQ(theme->count(BrickShape::U), 1);
    EXPECT_EQ(theme->count(BrickShape::R), 0);
    EXPECT_EQ(theme->flipXY, 0);
    EXPECT_EQ(bricks.theme("XD"), nullptr);
    // Entries 12 and 57 are rejected, which leaves one garnish image for ST.
    EXPECT_EQ(garnish.forTheme("ST").size(), 1u);
}

}  // namespace
