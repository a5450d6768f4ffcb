// A fresh director with a running scene, pictures found in the layout fixtures, and helpers for frames and
// touches in design coordinates.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/director.h"
#include "engine/render/resource_path.h"
#include "engine/scene/scene.h"
#include "engine/support/test_font.h"
#include "engine/ui/timeline_player.h"
#include "engine/ui/ui_loader.h"
#include "engine/ui/widget.h"

namespace eng::ui {

class UiTest : public ::testing::Test {
protected:
    // The resolver is set before anything can ask for a picture, and the director is reset before
    // the new scene starts, so the test begins without an older scene.
    void SetUp() override {
        setResourcePathResolver([](const std::string& name) {
            const std::string path = std::string(FZ_TEST_FIXTURES) + "/ui/" + name;
            return std::filesystem::exists(path) ? path : std::string{};
        });
        director().reset();
        scene = Node::create<Scene>("test");
        director().runWithScene(scene);
    }
    // The director, the timeline player, the export cache and the resolver outlive a single test,
    // so what this test left in them is cleared here before the next one starts.
    void TearDown() override {
        director().reset();
        TimelinePlayer::getInstance().clear();
        clearExportCache();
        setResourcePathResolver(nullptr);
    }

    static Director& director() { return Director::getInstance(); }
    // Runs whole frames of dt each: step(0.1f, 5) is five frames of 0.1 s, not one of 0.5 s.
    static void step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            director().mainLoop(dt);
        }
    }
    static void touch(EventDispatcher::TouchPhase phase, const Vec2& at) { director().handleTouch(phase, 0, at); }
    static void press(const Vec2& at) { touch(EventDispatcher::TouchPhase::Began, at); }
    static void move(const Vec2& at) { touch(EventDispatcher::TouchPhase::Moved, at); }
    static void release(const Vec2& at) { touch(EventDispatcher::TouchPhase::Ended, at); }
    // No frame runs between press and release.
    static void tap(const Vec2& at) {
        press(at);
        release(at);
    }
    // The sample layout, built and put on stage.
    std::shared_ptr<Widget> addSampleLayout() {
        std::shared_ptr<Widget> root = widgetFromFile("sample.ExportJson");
        // ASSERT cannot be used in a function that returns a value, so a failure is noted here and
        // callers have to check for null.
        EXPECT_TRUE(root);
        if (root) {
            scene->addChild(root);
        }
        return root;
    }

    std::shared_ptr<Scene> scene;
};

}  // namespace eng::ui
