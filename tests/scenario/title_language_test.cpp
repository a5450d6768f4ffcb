// The title screen, the sign-in and the other title panels in each build, with the textures the title's start-up
// really loads (its sheets first, as the scene flow loads them): photographed, and no picture holding the other
// build's words is ever loaded. The shots stay in the temporary folder for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/common/assets_manager.h"
#include "app/game/config/lang_config.h"
#include "app/launcher/headless_shot.h"
#include "app/scenes/start_scene.h"
#include "app/ui/title_panel_test_support.h"
#include "app/ui/tollgate_ui/about_layer.h"
#include "app/ui/tollgate_ui/help_layer.h"
#include "app/ui/tollgate_ui/seting_layer.h"
#include "engine/core/texture_cache.h"
#include "engine/driver/script_runner.h"
#include "engine/render/image.h"
#include "engine/scene/label.h"
#include "scenario/build_language_support.h"
#include "support/scratch_path.h"

namespace {

namespace fs = std::filesystem;
using build_language::Build;
using build_language::kForged;
using build_language::loadedFrom;

class TitleLanguage : public menu_test::TitlePanelTest, public ::testing::WithParamInterface<Build> {
protected:
    void SetUp() override {
        globals.set(g_langType, GetParam().langType);
        build_language::emptyCaches();
        TitlePanelTest::SetUp();
        texts = std::make_unique<LangConfig>(g_langType);
        globals.set(g_langConfig, texts.get());
        AssetsManager().loadStartSceneRes();
        auto title = eng::Node::create<StartScene>();
        scene = title;
        director().replaceScene(title);
        shots = test::scratchPath("fizzlemoor_title_shots");
        fs::create_directories(shots);
    }
    void TearDown() override {
        TitlePanelTest::TearDown();
        build_language::emptyCaches();
    }

    int play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        eng::DriverOptions options;
        options.shot = [](const std::string& path) { return fz::headlessShot(director(), path); };
        const int code = eng::runPlayScript(in, director(), out, err, options);
        EXPECT_TRUE(err.str().empty()) << err.str();
        return code;
    }
    std::string shot(const std::string& what) const {
        return (shots / (what + "_lang" + std::to_string(GetParam().langType) + ".png")).string();
    }

    std::unique_ptr<LangConfig> texts;
    fs::path shots;
};

// Whether the text holds a Chinese character or a full-width sign (the Chinese build's colon and brackets).
bool holdsChinese(const std::string& text) {
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if ((lead >= 0xE4 && lead <= 0xE9) || (lead == 0xEF && (next == 0xBC || next == 0xBD))) return true;
    }
    return false;
}

TEST_P(TitleLanguage, TitleAndSignInShowOnlyTheBuildsOwnWordedPictures) {
    // The intro, the prompt, the sign-in opening by itself, the claim and the claimed stamp.
    const std::string script = "wait 2\nshot " + shot("title") + "\nwait 1.2\nshot " + shot("signin") +
                               "\ntap 1500 380\nwait 1.5\nshot " + shot("signin_claimed") + "\n";
    ASSERT_EQ(play(script), eng::ScriptRunner::EXIT_OK);
    for (const char* what : {"title", "signin", "signin_claimed"}) {
        std::string error;
        EXPECT_TRUE(eng::decodeImageFile(shot(what), error)) << what << ": " << error;
    }
    EXPECT_EQ(loadedFrom(GetParam().other), 0);
    // The prompt, the claim button and their sheets come from the build's own folder.
    EXPECT_GE(loadedFrom(GetParam().own), 2);
    EXPECT_TRUE(
        eng::TextureCache::getInstance().getTextureForKey((kForged / GetParam().own / "start_ui.png").string()));
}

// The rights and publication lines along the bottom edge read in the build's language, and are not cut off.
TEST_P(TitleLanguage, TheNoticeReadsInTheBuildsLanguage) {
    waitSeconds(3);
    ASSERT_TRUE(fz::headlessShot(director(), shot("notice")));
    const eng::Label* notice = nullptr;
    scene->forEachDescendant([&](eng::Node& node) {
        if (auto* label = dynamic_cast<eng::Label*>(&node);
            label && label->getString().find("ISBN") != std::string::npos) {
            notice = label;
        }
    });
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getStringNumLines(), 2u);
    EXPECT_EQ(holdsChinese(notice->getString()), GetParam().langType == 1) << notice->getString();
    const eng::Rect box = notice->getWorldBoundingBox();
    EXPECT_GE(box.getMinX(), 0.0f);
    EXPECT_LE(box.getMaxX(), 1920.0f);
    EXPECT_GE(box.getMinY(), 0.0f);
}

// The about panel has no visible button; the settings and help panels are photographed beside it.
TEST_P(TitleLanguage, EveryTitlePanelIsPhotographedWithTheBuildsOwnPictures) {
    waitSeconds(3);
    // The sign-in has opened by itself: close it so the other panels can be built.
    ASSERT_NE(g_curPanelLayerUI, nullptr);
    g_curPanelLayerUI->close();
    waitSeconds(kOpening);
    const auto photograph = [this](const std::shared_ptr<TitlePanel>& panel, const std::string& what) {
        ASSERT_EQ(g_curPanelLayerUI, panel.get()) << what;
        EXPECT_TRUE(fz::headlessShot(director(), shot(what))) << what;
        panel->close();
        waitSeconds(kOpening);
    };
    photograph(open<AboutLayer>(), "about");
    photograph(open<HelpLayer>(), "help");
    photograph(open<SetingLayer>(), "settings");
    EXPECT_EQ(loadedFrom(GetParam().other), 0);
}

INSTANTIATE_TEST_SUITE_P(EachBuild, TitleLanguage, ::testing::Values(Build{1, "zh", "en"}, Build{2, "en", "zh"}),
                         [](const auto& info) { return std::string(info.param.own); });

}  // namespace
