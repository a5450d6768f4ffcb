// The shop, the gold shells, the characters and the achievements panels in each build, open on a stand-in of
// the level-select scene with a record that has something in every panel: photographed, and no picture holding
// the other build's words is ever loaded. The shots stay in the temporary folder for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game/other/enum.h"
#include "app/launcher/headless_shot.h"
#include "app/ui/tollgate_ui/achieve_layer.h"
#include "app/ui/tollgate_ui/player_layer.h"
#include "app/ui/tollgate_ui/shell_layer.h"
#include "app/ui/tollgate_ui/shop_layer.h"
#include "app/ui/up_panel_test_support.h"
#include "engine/core/texture_cache.h"
#include "engine/render/image.h"
#include "engine/skeleton/skeleton_animation.h"
#include "scenario/build_language_support.h"
#include "support/scratch_path.h"

namespace {

namespace fs = std::filesystem;
using build_language::Build;
using build_language::loadedFrom;

class MapPanelsLanguage : public menu_test::UpPanelTest, public ::testing::WithParamInterface<Build> {
protected:
    void SetUp() override {
        // The language is set first because LangConfig below is built from it. The caches are
        // emptied before the base set-up so that whatever that loads is counted for this build
        // too.
        globals.set(g_langType, GetParam().langType);
        build_language::emptyCaches();
        UpPanelTest::SetUp();
        texts = std::make_unique<LangConfig>(g_langType);
        globals.set(g_langConfig, texts.get());
        shots = test::scratchPath("fizzlemoor_map_panel_shots");
        fs::create_directories(shots);
    }
    // The caches are emptied last, once the base has taken its scene down, so this build's
    // pictures do not reach the next test in the process.
    void TearDown() override {
        UpPanelTest::TearDown();
        build_language::emptyCaches();
    }

    // Both builds write to one folder, so the language goes into the name: "shells" in build 1
    // becomes shells_lang1.png. Decoding shows only that the file is a readable picture; its
    // content is not compared. A failed ASSERT leaves this helper alone, and the test goes on to
    // its next panel.
    void photograph(const std::string& what) {
        const std::string path = (shots / (what + "_lang" + std::to_string(GetParam().langType) + ".png")).string();
        ASSERT_TRUE(fz::headlessShot(director(), path)) << what;
        std::string error;
        EXPECT_TRUE(eng::decodeImageFile(path, error)) << what << ": " << error;
    }
    // Lets the closing time pass, so that the next panel does not open over one still on its way
    // out.
    void close(MapPanel& panel) {
        panel.returnFunc(true);
        waitSeconds(kClosing);
    }

    // Owns the texts that g_langConfig points to, so it must outlive their use by the panels.
    std::unique_ptr<LangConfig> texts;
    fs::path shots;
};

TEST_P(MapPanelsLanguage, EveryPanelIsPhotographedWithTheBuildsOwnPictures) {
    setPearls(4500);
    // Dress 3 is granted here and dress 2 is not, which gives the dresses panel one owned and one
    // for-sale entry to tap further down.
    center->addGoodsData(static_cast<int>(GoodsId::goldShell), 12);
    center->addGoodsData(dressGoodsId(3), 1);
    center->addAchieveData(static_cast<int>(AchieveType::killEnemy), 1, 230);
    center->addAchieveData(static_cast<int>(AchieveType::achieve), 1, 1);

    const auto shop = open<ShopLayer>();
    photograph("shop_items");
    shop->openTab(ShopLayer::kVitTab);
    step();
    photograph("shop_vitality");
    close(*shop);

    const auto shells = open<ShellLayer>();
    photograph("shells");
    tapNamed(*shells, "jin_btn_2");
    // The draw is photographed 2 seconds after the tap and gets one more second before the next
    // tap; the closing wait after that comes before the panel itself is closed.
    waitSeconds(2.0f);
    photograph("shells_draw");
    waitSeconds(1.0f);
    tap({960, 216});
    waitSeconds(kClosing);
    close(*shells);

    const auto dresses = open<PlayerLayer>();
    photograph("dresses_worn");
    const eng::Rect owned = dresses->_dressSpList.at(3)->getParent()->getWorldBoundingBox();
    tap({owned.getMidX(), owned.getMidY()});
    photograph("dresses_owned");
    // This box is read only after the tap on dress 3, so the tap lands on the entry where it is
    // now.
    const eng::Rect forSale = dresses->_dressSpList.at(2)->getParent()->getWorldBoundingBox();
    tap({forSale.getMidX(), forSale.getMidY()});
    photograph("dresses_for_sale");
    close(*dresses);

    const auto tasks = open<AchieveLayer>();
    photograph("achievements");
    tap(centreOf(*tasks, "btn"));
    photograph("achievements_claimed");
    close(*tasks);

    // The caches are not emptied between panels, so this one count at the end covers them all:
    // build 1 ("zh") must hold no picture from the "en" folder.
    EXPECT_EQ(loadedFrom(GetParam().other), 0);
}

// The folder name becomes the test's suffix, /zh or /en; GoogleTest needs these to be unique.
INSTANTIATE_TEST_SUITE_P(EachBuild, MapPanelsLanguage, ::testing::Values(Build{1, "zh", "en"}, Build{2, "en", "zh"}),
                         [](const auto& info) { return std::string(info.param.own); });

}  // namespace
