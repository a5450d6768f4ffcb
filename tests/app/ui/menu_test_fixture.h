// A headless stage for the menus: a fresh director running a named scene, the game's own resources (authored and
// forged), both text tables, and a player record on a temporary database; touches go in at design coordinates
// and time moves in fixed steps.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game/center/player_test_support.h"
#include "app/game/config/lang_config.h"
#include "app/my_app.h"
#include "app/ui/checkout_resources.h"
#include "engine/core/director.h"
#include "engine/core/file_utils.h"
#include "engine/render/resource_path.h"
#include "engine/scene/scene.h"
#include "engine/ui/timeline_player.h"
#include "engine/ui/ui_loader.h"
#include "morvix/widget.h"
#include "support/scoped_globals.h"

namespace menu_test {

class MenuTest : public player_test::PlayerRecordTest {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override {
        useCheckoutResources();
        player_test::PlayerRecordTest::SetUp();
        globals.set(g_playerDataCenter, center.get());
        if (!langConfig) langConfig = std::make_unique<LangConfig>(g_langType);
        globals.set(g_langConfig, langConfig.get());
        director().reset();
        runScene("tollgate_scene");
    }
    void TearDown() override {
        director().reset();
        eng::ui::TimelinePlayer::getInstance().clear();
        globals.restore();
        eng::setResourcePathResolver(nullptr);
        player_test::PlayerRecordTest::TearDown();
    }

    // The shipped economy table, so the record and the screens read the same rows.
    morvix::Value gemSystem() override {
        return morvix::loadJson(std::string(FZ_SOURCE_DIR) + "/res/config/gem_system.json");
    }
    static const morvix::Value& chapterRow(int chapter) {
        return morvix::loadDataModule("res/config/gem_system")["unlock_level"][chapter];
    }

    void runScene(const std::string& name) {
        scene = eng::Node::create<eng::Scene>(name);
        director().runWithScene(scene);
        step();
    }

    static eng::Director& director() { return eng::Director::getInstance(); }
    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) director().mainLoop(kStep);
    }
    static void waitSeconds(float seconds) { step(static_cast<int>(seconds / kStep + 0.5f)); }
    static void press(const eng::Vec2& at) { director().handleTouch(eng::EventDispatcher::TouchPhase::Began, 0, at); }
    static void move(const eng::Vec2& at) { director().handleTouch(eng::EventDispatcher::TouchPhase::Moved, 0, at); }
    static void release(const eng::Vec2& at) { director().handleTouch(eng::EventDispatcher::TouchPhase::Ended, 0, at); }
    static void tap(const eng::Vec2& at) {
        press(at);
        release(at);
        step();
    }
    // The centre of the named node's box on the screen.
    static eng::Vec2 centreOf(eng::Node& root, const std::string& name) {
        eng::Node* node = eng::ui::seekByName(root, name);
        EXPECT_NE(node, nullptr) << name;
        if (node == nullptr) return {};
        const eng::Rect box = node->getWorldBoundingBox();
        return {box.getMidX(), box.getMidY()};
    }
    static void tapNamed(eng::Node& root, const std::string& name) { tap(centreOf(root, name)); }
    static std::string textOf(eng::Node& root, const std::string& name) {
        eng::Node* node = eng::ui::seekByName(root, name);
        return node == nullptr ? std::string("<missing>") : node->getDescriptionText();
    }
    // Children of the running scene of that class.
    int countOnStage(std::string_view className) const {
        int count = 0;
        scene->forEachDescendant([&](eng::Node& node) { count += node.getClassName() == className ? 1 : 0; });
        return count;
    }

    static inline std::unique_ptr<LangConfig> langConfig;
    // Globals the fixture and its tests set; back to what they were before the record goes.
    test::ScopedGlobals globals;
    std::shared_ptr<eng::Scene> scene;
};

}  // namespace menu_test
