// What a player sees of shipped levels' battles, photographed in both languages and checked by what the pictures
// must leave visible.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/flow/game_session.h"
#include "app/game/fg_layer.h"
#include "app/game/game_model.h"
#include "app/main_ctrl.h"
#include "app/ui/game_ui/game_ui_layer.h"
#include "engine/core/event_dispatcher.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/ui_loader.h"
#include "support/shot_probe.h"

namespace flow_test {
namespace {

class BattlePictures : public GameSession {
protected:
    void enterLevel(int lang, int level) {
        start(lang);
        ASSERT_TRUE(runUntilScene("start_scene", 1200));
        g_mainCtrl->enterGame(level);
        ASSERT_TRUE(runUntilScene("loading_scene", 5) && runUntilScene("game_scene"));
        seconds(0.5);
    }
    // Past the briefing and the opening pause, as a player taps them.
    void startBattle() {
        tap({960.0f, 117.0f});
        seconds(2.0);
        const eng::Rect start = hudNode("startBtn").getWorldBoundingBox();
        tap({start.getMidX(), start.getMidY()});
        seconds(0.5);
    }
    void tap(const eng::Vec2& at) {
        eng::Director& director = eng::Director::getInstance();
        director.handleTouch(eng::EventDispatcher::TouchPhase::Began, 0, at);
        director.handleTouch(eng::EventDispatcher::TouchPhase::Ended, 0, at);
        frames(1);
    }
    static eng::Node& hudNode(const std::string& name) {
        eng::Node* node = eng::ui::seekByName(*g_gameModel->_gameUILayer, name);
        if (node == nullptr) throw std::runtime_error("no " + name + " on the HUD");
        return *node;
    }
};

// Level 17's fourth tower is a special one (id 101): its frame rings the slot and leaves the tower's picture and
// cost as they are, and stays off the neighbouring slot.
TEST_F(BattlePictures, TheSpecialTowersFrameLeavesItsSlotClear) {
    for (const int lang : {LangConfig::kChinese, LangConfig::kEnglish}) {
        SCOPED_TRACE(lang);
        enterLevel(lang, 17);
        eng::Node& slot = hudNode("tower4");
        eng::Node* frame = nullptr;
        for (const auto& child : slot.getChildren()) {
            if (child->getName().empty()) frame = child.get();
        }
        ASSERT_NE(frame, nullptr) << "no special frame on slot 4";
        test::photograph("fz_special_slot_" + std::to_string(lang) + ".png");
        const eng::Rect box = slot.getWorldBoundingBox();
        const eng::Rect inside{box.getMinX() + 16.0f, box.getMinY() + 16.0f, box.size.width - 32.0f,
                               box.size.height - 32.0f};
        EXPECT_EQ(test::inkOf(*frame, inside).pixels, 0) << "the frame covers the slot";
        const test::Ink ink = test::inkOf(*frame);
        EXPECT_GT(ink.pixels, 0);
        EXPECT_GE(ink.box.getMinX(), box.getMinX() - 2.0f) << "the frame spills onto slot 3";
        EXPECT_LE(ink.box.getMaxX(), box.getMaxX() + 2.0f);
    }
}

// Level 16 has spawn points on both edges of the map and is a luck level: the waves' alarm clocks stand whole on
// the screen, and baskets are collected as they reach the lower bar instead of sinking behind it.
TEST_F(BattlePictures, ClocksStayOnTheScreenAndBasketsAboveTheLowerBar) {
    for (const int lang : {LangConfig::kChinese, LangConfig::kEnglish}) {
        SCOPED_TRACE(lang);
        enterLevel(lang, 16);
        startBattle();
        const float barTop = hudNode("downPanel").getWorldBoundingBox().getMaxY();
        int clocks = 0, baskets = 0;
        float lowest = 1e9f;
        for (int frame = 0; frame < 60 * 40; ++frame) {
            frames(1);
            for (const auto& [basket, good] : g_gameModel->_luckGoodsList) {
                ++baskets;
                lowest = std::min(lowest, basket->getWorldBoundingBox().getMinY());
            }
            if (frame % 120 != 0) continue;
            for (const auto& child : g_gameModel->_FgLayer->getChildren()) {
                auto* clock = dynamic_cast<eng::SkeletonAnimation*>(child.get());
                if (clock == nullptr || !clock->isVisible()) continue;
                ++clocks;
                const test::Ink ink = test::inkOf(*clock);
                if (ink.pixels == 0) continue;
                EXPECT_GT(ink.box.getMinX(), 0.0f) << "a clock cut by the left edge";
                EXPECT_LT(ink.box.getMaxX(), 1920.0f) << "a clock cut by the right edge";
            }
        }
        test::photograph("fz_level16_" + std::to_string(lang) + ".png");
        EXPECT_GT(clocks, 0);
        EXPECT_GT(baskets, 0) << "no basket fell in 40 s";
        EXPECT_GE(lowest, barTop - 4.0f) << "a basket sank behind the lower bar";
    }
}

}  // namespace
}  // namespace flow_test
