// Starts the whole game in process, headless, the way the launcher does: resources of the checkout, a fresh data
// folder per test, the silent audio engine, a fixed 1/60 s step. Scenes other areas provide are stood in for by
// empty scenes that install the back key, so flows can be followed to their end.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/config.h"
#include "app/flow/forget_game.h"
#include "app/game/config/lang_config.h"
#include "app/my_app.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/core/file_utils.h"
#include "engine/core/sprite_frame_cache.h"
#include "engine/core/texture_cache.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "morvix/data_module.h"
#include "support/scoped_globals.h"
#include "support/scratch_path.h"

namespace flow_test {

inline constexpr float kStep = 1.0f / 60.0f;

// A title or level-select screen without its menus.
class StandInScene : public eng::Scene {
public:
    StandInScene();
};

class GameSession : public testing::Test {
protected:
    void SetUp() override {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        dataDir = test::scratchPath("fz_flow_" + name);
        std::filesystem::remove_all(dataDir);
        useResources({std::string(FZ_SOURCE_DIR) + "/res", std::string(FZ_SOURCE_DIR) + "/build/res-gen"});
    }

    void TearDown() override { stop(); }

    void useResources(std::vector<std::string> roots) {
        eng::FileUtils& files = eng::FileUtils::getInstance();
        files.setResourceRoots(std::move(roots));
        files.setWritablePath(dataDir.string());
    }

    // The launcher's start-up with a window of that size; the application stays for the test.
    void start(int lang = LangConfig::kChinese, const std::string& platform = "windows",
               eng::Size window = {1920.0f, 1080.0f}) {
        stop();
        globals.set(g_langType, lang);
        eng::Device::getInstance().setPlatformId(platform);
        eng::Director& director = eng::Director::getInstance();
        director.reset();
        director.setFrameSize(window);
        director.setAudioEngine(eng::AudioEngine::create(true));
        config::apply(director);
        app = std::make_unique<MyApp>();
        for (const char* scene : {"start_scene", "tollgate_scene"}) {
            MyApp::registerScene(scene,
                                 [](const std::vector<std::string>&) { return eng::Node::create<StandInScene>(); });
        }
        app->run();
    }

    void stop() {
        forgetGame(app);
        globals.restore();
        eng::Device::getInstance().setPlatformId("windows");
    }

    // Frames of the fixed step; texture decoding finishes before each, so loads complete on the next frame.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            eng::TextureCache::getInstance().waitForWorker();
            eng::Director::getInstance().mainLoop(kStep);
        }
    }
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

    static std::string sceneName() {
        const eng::Scene* scene = eng::Director::getInstance().getRunningScene();
        return scene == nullptr ? std::string() : scene->getName();
    }

    // Frames until the running scene is `name`, at most `limit` of them; true when it came.
    bool runUntilScene(const std::string& name, int limit = 600) {
        for (int i = 0; i < limit && sceneName() != name; ++i) {
            frames(1);
        }
        return sceneName() == name;
    }

    std::filesystem::path dataDir;
    std::unique_ptr<MyApp> app;
    test::ScopedGlobals globals;
};

}  // namespace flow_test
