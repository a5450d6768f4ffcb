// The level-select scene on the test director, entered as the loading scene would enter it, for the tests of the
// chapter map, its top bar and the panels the bar opens.
#pragma once

#include <memory>

#include "app/main_model.h"
#include "app/scenes/tollgate_scene.h"
#include "app/ui/title_panel_test_support.h"

namespace menu_test {

class LevelSelectTest : public TitlePanelTest {
protected:
    static constexpr float kEntering = 1.0f;  // the bar's drop-in and the entering scroll are over by then

    void SetUp() override {
        TitlePanelTest::SetUp();
        model = std::make_unique<MainModel>();
        globals.set(g_mainModel, model.get());
        registerTollgateScene();
    }
    void TearDown() override {
        director().reset();
        TitlePanelTest::TearDown();
    }

    void enter() {
        auto levelSelect = eng::Node::create<TollgateScene>();
        scene = levelSelect;
        director().replaceScene(levelSelect);
        step();
        waitSeconds(kEntering);
    }

    std::unique_ptr<MainModel> model;
};

}  // namespace menu_test
