/*
 * Drives the dress panel by touches and checks what it shows against the player record and the
 * database. A test prepares pearls and owned dresses first, then opens the panel, selects a row
 * and presses the one action button, whose effect depends on the selected dress: worn, owned or
 * for sale. Buying goes through a confirmation prompt and then a timed effect, during which the
 * panel refuses to close. The later tests cover what may change in between: another selection,
 * spent pearls, or a panel already gone.
 */
#include "app/ui/tollgate_ui/player_layer.h"

#include "app/game/config/gem_item_config.h"
#include "app/ui/tollgate_ui/tips_panel.h"
#include "app/ui/up_panel_test_support.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace {

// The tests wait relative to this length, so it has to follow the effect if that is retimed.
constexpr float kChange = 1.2f;  // the dress-change effect

class PlayerLayerTest : public menu_test::UpPanelTest {
protected:
    // The same label carries the button's three states: text 47 for the worn dress, text 46 for
    // one that is owned, and the price for one still to be bought.
    std::string buttonText(PlayerLayer& panel) { return textOf(panel, "dress_price"); }
    std::shared_ptr<eng::ui::Button> actionButton(PlayerLayer& panel) {
        return panel._rootwidget->seek<eng::ui::Button>("goumai_btn");
    }
    // Taps the middle of the row's box on the screen, so the row has to lie where a touch can
    // reach it without scrolling.
    void selectRow(PlayerLayer& panel, int dressId) {
        const eng::Rect box = rowOf(panel, dressId).getWorldBoundingBox();
        tap({box.getMidX(), box.getMidY()});
    }
    // Rows are tagged with their dress id. The result is dereferenced unchecked, so the id must be
    // one the list contains.
    eng::Node& rowOf(PlayerLayer& panel, int dressId) {
        return *panel._rootwidget->seek<eng::ui::ScrollView>("scrollView_hf")
                    ->getInnerContainer()
                    ->getChildByTag(dressId);
    }
    // Writes straight to the record, past the shop logic. The tests call it before opening the
    // panel, so that the rows are built with the dress already owned.
    void own(int dressId) { center->addGoodsData(dressGoodsId(dressId), 1); }
    // This grey tint marks a dress the player does not own.
    bool dimmed(PlayerLayer& panel, int dressId) {
        return panel._dressSpList.at(dressId)->getColor() == eng::Color3B(100, 100, 100);
    }
    // Hides the fixture's press that takes a point. In this class a press means a full tap on the
    // action button, including the frame that follows.
    void press(PlayerLayer& panel) { tapNamed(panel, "goumai_btn"); }
    // A failed assertion leaves this helper but not the calling test, which then goes on without
    // an answer given.
    void answerPrompt(const char* button) {
        const auto prompt = topOf<TipPanel>();
        ASSERT_NE(prompt, nullptr);
        tapNamed(*prompt, button);
    }
};

TEST_F(PlayerLayerTest, OpensOnTheWornDressWhichCannotBePressed) {
    own(3);
    // Has to be stored before the panel opens, since the initial selection is expected to come
    // from it.
    center->saveKVdata("dress_id", 3);
    const auto panel = open<PlayerLayer>();
    EXPECT_EQ(g_playerLayerUI, panel.get());
    EXPECT_EQ(panel->_selectDressId, 3);
    EXPECT_EQ(panel->_dressSpList.size(), 8u);
    EXPECT_EQ(buttonText(*panel), g_getStr(47));
    EXPECT_EQ(actionButton(*panel)->getNormalTextureName(), "zhujue_inuse_btn.png");
    EXPECT_FALSE(actionButton(*panel)->isTouchEnabled());
    EXPECT_EQ(textOf(*panel, "pifu_zhenzhu_add"), " +10% ");
    EXPECT_EQ(textOf(*panel, "pifu_beilke_add"), " +1 ");
    EXPECT_EQ(textOf(*panel, "pifu_name"), " " + g_langConfig->PlayerDressConfig[3]["name"].toString() + " ");
    ASSERT_NE(panel->_dressSpine, nullptr);
    EXPECT_EQ(panel->_dressSpine->getCurrentAnimation(), "breath_1");
    // Dress 1 was not granted by this test and still counts as owned.
    EXPECT_FALSE(dimmed(*panel, 1));
    EXPECT_FALSE(dimmed(*panel, 3));
    EXPECT_TRUE(dimmed(*panel, 2));
    // Three label colours are told apart here: the selected row, an owned one that is not
    // selected, and one not owned.
    EXPECT_EQ(panel->_dressLbList.at(3)->getColor(), eng::Color3B(255, 252, 220));
    EXPECT_EQ(panel->_dressLbList.at(1)->getColor(), eng::Color3B(125, 61, 55));
    EXPECT_EQ(panel->_dressLbList.at(2)->getColor(), eng::Color3B(204, 153, 102));
    // The search starts at the row because the rows use the same name for their ring; from the
    // panel it could not tell them apart.
    eng::Node* ring = morvix::widget(rowOf(*panel, 3).shared_from_this()).seekByName("xuanzhong_bg_1");
    EXPECT_TRUE(ring->isVisible());
    EXPECT_GT(ring->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(morvix::widget(rowOf(*panel, 1).shared_from_this()).seekByName("xuanzhong_bg_1")->isVisible());
}

TEST_F(PlayerLayerTest, AnOwnedDressIsWornAtOnce) {
    own(3);
    const auto panel = open<PlayerLayer>();
    selectRow(*panel, 3);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(buttonText(*panel), g_getStr(46));
    EXPECT_EQ(actionButton(*panel)->getNormalTextureName(), "zhujue_btn.png");
    press(*panel);
    EXPECT_EQ(kv("dress_id"), 3);
    EXPECT_EQ(storedKv("dress_id").asInt(), 3);
    // Wearing dress 3 adds its 10 to the level's own bonus, which matches the +10% shown on the
    // panel.
    EXPECT_EQ(center->_addAttr.gemAdd, center->calPlayerLvAttr().gemAdd + 10);
    EXPECT_EQ(topOf<TipPanel>(), nullptr);
    EXPECT_TRUE(panel->_valid) << "no change effect";
    EXPECT_EQ(buttonText(*panel), g_getStr(47));
    // The selected row again: nothing, not even the sound.
    selectRow(*panel, 3);
    // One click came from the first selection and one from the button, so the repeated tap added
    // none.
    EXPECT_EQ(clicks(), 2);
}

TEST_F(PlayerLayerTest, BuyingTakesThePriceUndimsThePlaysTheChangeAndWearsItBeforeItEnds) {
    setPearls(3500);
    const auto panel = open<PlayerLayer>();
    selectRow(*panel, 2);
    EXPECT_EQ(buttonText(*panel), "3000" + g_getNotrimStr(60));
    EXPECT_TRUE(panel->_rootwidget->seekByName("pifu_suipian_icon")->isVisible());
    press(*panel);
    // This button declines: all 3500 pearls stay and no dress is stored.
    answerPrompt("btn_mianfei");
    step();
    EXPECT_EQ(pearls(), 3500);
    EXPECT_EQ(storedGoods(dressGoodsId(2)), 0);

    press(*panel);
    answerPrompt("btn_goumai");
    EXPECT_EQ(pearls(), 500);
    EXPECT_EQ(storedGoods(dressGoodsId(2)), 1);
    // Pearls are kept as goods row 1, so this reads from the database the balance that was just
    // checked in the record.
    EXPECT_EQ(storedGoods(1), 500);
    EXPECT_FALSE(dimmed(*panel, 2));
    EXPECT_FALSE(panel->_valid);
    EXPECT_EQ(host.count("unlock marks"), 1);
    // While _valid is false the request to close is dropped, not postponed; the panel has to be
    // asked again later.
    panel->returnFunc(false);
    EXPECT_TRUE(onStage(panel)) << "no closing while the effect plays";
    EXPECT_EQ(kv("dress_id"), 1);
    // Stops 0.05 s after the moment of wearing, while the effect still has time left. The next
    // wait of kWearLead then passes its end, at 1.25 s in total.
    waitSeconds(kChange - PlayerLayer::kWearLead + 0.05f);
    EXPECT_EQ(storedKv("dress_id").asInt(), 2);
    EXPECT_EQ(buttonText(*panel), g_getStr(47));
    waitSeconds(PlayerLayer::kWearLead);
    EXPECT_TRUE(panel->_valid);
    panel->returnFunc(false);
    waitSeconds(kClosing);
    EXPECT_FALSE(onStage(panel));

    const auto again = open<PlayerLayer>();
    EXPECT_FALSE(dimmed(*again, 2));
    selectRow(*again, 1);
    // Once another row is selected, the bought dress takes the colour of an owned one, which shows
    // that the reopened panel read the purchase from the record.
    EXPECT_EQ(again->_dressLbList.at(2)->getColor(), eng::Color3B(125, 61, 55));
}

TEST_F(PlayerLayerTest, SelectingDuringTheChangeKeepsTheBoughtDressWorn) {
    setPearls(3000);
    const auto panel = open<PlayerLayer>();
    selectRow(*panel, 2);
    press(*panel);
    answerPrompt("btn_goumai");
    // Moves the selection before the purchased dress has been put on. The wearing step must use
    // the dress that was bought and not _selectDressId, or dress 3 would be worn without being
    // owned.
    selectRow(*panel, 3);
    EXPECT_EQ(panel->_selectDressId, 3);
    EXPECT_EQ(textOf(*panel, "pifu_zhenzhu_add"), " +10% ");
    waitSeconds(kChange + 0.1f);
    EXPECT_EQ(kv("dress_id"), 2);
    // The button follows the selection: dress 3 is still for sale at 4000 although dress 2 is now
    // worn.
    EXPECT_EQ(buttonText(*panel), "4000" + g_getNotrimStr(60));
}

TEST_F(PlayerLayerTest, TooFewPearlsRaiseTheShortagePromptAndChangeNothing) {
    // One pearl below the price of 3000. The shortage shows up on the first press, in place of the
    // confirmation.
    setPearls(2999);
    const auto panel = open<PlayerLayer>();
    selectRow(*panel, 2);
    press(*panel);
    const auto prompt = topOf<TipPanel>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->_tid, "1");
    EXPECT_EQ(pearls(), 2999);
    EXPECT_EQ(center->queryGoodsData(dressGoodsId(2)), 0);
}

TEST_F(PlayerLayerTest, APurchaseThatFailsAtTheConfirmationShowsNothingAsOwned) {
    setPearls(3000);
    const auto panel = open<PlayerLayer>();
    selectRow(*panel, 2);
    press(*panel);
    // The first check has passed with 3000 pearls, so this exercises the second one, made when the
    // prompt is answered.
    setPearls(100);  // spent elsewhere while the confirmation was open
    answerPrompt("btn_goumai");
    EXPECT_EQ(topOf<TipPanel>()->_tid, "1");
    EXPECT_EQ(center->queryGoodsData(dressGoodsId(2)), 0);
    EXPECT_TRUE(dimmed(*panel, 2));
    EXPECT_TRUE(panel->_valid) << "no change effect";
    EXPECT_EQ(kv("dress_id"), 1);
}

TEST_F(PlayerLayerTest, APurchaseConfirmedAfterThePanelClosedIsStillMade) {
    setPearls(3000);
    const auto panel = open<PlayerLayer>();
    selectRow(*panel, 2);
    press(*panel);
    panel->returnFunc(true);
    waitSeconds(kClosing);
    // The local pointer keeps the panel object alive, so this checks that it left the stage, not
    // that it was destroyed.
    ASSERT_FALSE(onStage(panel));
    answerPrompt("btn_goumai");
    EXPECT_EQ(pearls(), 0);
    EXPECT_EQ(center->queryGoodsData(dressGoodsId(2)), 1);
    // The purchase belongs to the record and goes through, while the call counted here is left out
    // once the panel is gone.
    EXPECT_EQ(host.count("unlock marks"), 0);
}

}  // namespace
