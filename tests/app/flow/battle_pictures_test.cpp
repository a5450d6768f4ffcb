// What a player sees of shipped levels' battles, photographed in both languages and checked by what the pictures
// must leave visible.
#include <gtest/gtest.h>

#include <string>

#include "app/flow/game_session.h"
#include "app/game/game_model.h"
#include "app/main_ctrl.h"
#include "app/ui/game_ui/game_ui_layer.h"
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

}  // namespace
}  // namespace flow_test
