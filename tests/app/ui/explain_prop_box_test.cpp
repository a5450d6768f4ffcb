// The card explanation box over a battle: its texts in both languages, its touches, and the battle map's touch
// coming back after it closes.
#include "app/ui/tollgate_ui/explain_prop_box.h"

#include <gtest/gtest.h>

#include "app/global_var.h"
#include "app/ui/menu_test_fixture.h"
#include "engine/ui/image_view.h"

namespace {

class ExplainPropBoxTest : public menu_test::MenuTest {
protected:
    // The base set-up comes first, because the scene it provides is then published as the battle
    // scene the box attaches to.
    void SetUp() override {
        MenuTest::SetUp();
        globals.set(g_gameScene, scene.get());
        // The global hands out a pointer to the flag, so the box reads and writes this fixture's
        // mapTouch and the tests can watch it directly.
        globals.set(g_playerInteractionSwitch, std::function<bool*()>([this] { return &mapTouch; }));
    }
    std::shared_ptr<ExplainPropBox> show() {
        auto box = ExplainPropBox::create();
        EXPECT_NE(box, nullptr);
        step();
        return box;
    }
    bool mapTouch = true;
};

TEST_F(ExplainPropBoxTest, ShowsTheTitleAndTheFourCardsInTheChosenLanguage) {
    struct Case {
        int lang;
        std::vector<std::string> texts;
    };
    // In each list the title comes first and cards 1 to 4 follow, so card k uses texts[k]. The
    // pictures have no title entry, so card k uses pictures[k - 1]; they are the same in both
    // languages.
    const Case cases[] = {
        {1,
         {"说明", "游戏初始金币增加500", "游戏中主角速度提升10%", "过关后获得四倍珍珠奖励", "游戏中金贝壳掉率提升50%"}},
        {2,
         {"illustrate", "increase 500 beginning coin", "up 10% speed to role", "get 4 times gem award after round",
          "up 50% drop percent of gold shell in round"}},
    };
    const std::vector<std::string> pictures{"card_jiacheng_jinbi.png", "card_jiasu_jiasuka.png",
                                            "card_quadrup_zhenzhu.png", "card_jiacheng_jinbeike.png"};
    for (const Case& c : cases) {
        // The language is set before the box is made, and the guard lasts for one case only.
        test::ScopedGlobals lang;
        lang.set(g_langType, c.lang);
        const auto box = show();
        EXPECT_EQ(box->getParent(), scene.get());
        EXPECT_EQ(box->getLocalZOrder(), g_tipsUIZorder);
        ASSERT_TRUE(box->_rootwidget);
        EXPECT_EQ(textOf(*box, "title_text"), c.texts[0]) << c.lang;
        for (int k = 1; k <= 4; ++k) {
            const std::string n = std::to_string(k);
            EXPECT_EQ(textOf(*box, "renwuLabel_" + n), c.texts[static_cast<std::size_t>(k)]) << c.lang << k;
            EXPECT_EQ(box->_rootwidget->seek<eng::ui::ImageView>("card_image" + n)->getTextureName(),
                      pictures[static_cast<std::size_t>(k - 1)]);
        }
        box->removeFromParent();
    }
}

TEST_F(ExplainPropBoxTest, OnlyTheReturnButtonClosesItAndTheMapTakesTouchesAgainShortlyAfter) {
    const auto box = show();
    EXPECT_FALSE(mapTouch);
    // Neither a tap near the screen's corner nor one on a card may close the box.
    tap({40, 40});
    tap(centreOf(*box, "card_image1"));
    EXPECT_EQ(box->getParent(), scene.get());

    tapNamed(*box, "return_btn");
    EXPECT_EQ(box->getParent(), nullptr);
    EXPECT_FALSE(mapTouch);  // one frame (1/60 s) after the close
    // The map's touch returns a little later than the close, so the tap that pressed the button
    // does not find it already on.
    step();
    EXPECT_TRUE(mapTouch);
}

// The box puts back the state it found instead of simply switching touches on: the flag was false
// before it opened and has to be false afterwards.
TEST_F(ExplainPropBoxTest, AMapThatTookNoTouchesStaysSoAfterTheBoxAndNoBattleMeansNoBox) {
    mapTouch = false;
    const auto box = show();
    tapNamed(*box, "return_btn");
    // About six frames of 1/60 s, well past the point where the other test sees the touch come
    // back.
    waitSeconds(0.1f);
    EXPECT_FALSE(mapTouch);

    globals.set(g_gameScene, static_cast<eng::Scene*>(nullptr));
    EXPECT_EQ(ExplainPropBox::create(), nullptr);
}

}  // namespace
