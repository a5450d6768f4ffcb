/*
 * Walks through the shop's two tabs and buys from both, checking the record, the database and the
 * picture that flies off after a purchase. Cards are reached by their place in a list, and a
 * purchase runs from the card's button through a confirmation prompt to the price check, which
 * comes last. The vitality list is built when its tab is first opened. One test lets the shop
 * close before the prompt is answered, since the purchase must not depend on the panel.
 */
#include "app/ui/tollgate_ui/shop_layer.h"

#include "app/ui/tollgate_ui/panel_tables.h"
#include "app/ui/tollgate_ui/tips_panel.h"
#include "app/ui/up_panel_test_support.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace {

class ShopLayerTest : public menu_test::UpPanelTest {
protected:
    // Cards are tagged by position from 1 and not by goods id: card 4 of the items list is goods
    // 5. The card is dereferenced unchecked, so the position has to exist.
    static eng::Node& card(ShopLayer& shop, const char* list, int n) {
        return *shop._rootwidget->seek<eng::ui::ScrollView>(list)->getInnerContainer()->getChildByTag(n);
    }
    // Looks for the button inside the one card, as the cards share their widget names.
    void buy(ShopLayer& shop, const char* list, int n, const char* button) { tapNamed(card(shop, list, n), button); }
    void confirm(bool ok = true) {
        const auto prompt = topOf<TipPanel>();
        ASSERT_NE(prompt, nullptr);
        // Prompt 91 is the question before a purchase. Checking it keeps a shortage prompt from
        // being answered by mistake.
        ASSERT_EQ(prompt->_tid, "91");
        tapNamed(*prompt, ok ? "btn_goumai" : "btn_mianfei");
    }
    // Tells from the items button which tab is shown: tujian_btnon.png on the items tab,
    // tujian_btndefault.png on the vitality tab.
    std::string tabPicture(ShopLayer& shop) {
        return shop._rootwidget->seek<eng::ui::Button>("daoju_btn")->getNormalTextureName();
    }
    int flying(ShopLayer& shop) const {
        int n = 0;
        // The flying pictures are recognised by their draw order of 1000 among the shop's direct
        // children.
        for (const auto& child : shop.getChildren()) n += child->getLocalZOrder() == 1000 ? 1 : 0;
        return n;
    }
};

TEST_F(ShopLayerTest, TheItemsTabListsTheGoodsOnSaleInShopOrder) {
    // The order comes from the shop's own ranking, not from the ids, so goods 5 stands before
    // goods 4.
    EXPECT_EQ(ShopLayer::goodsOnSale(panel_tables::economy()["goods"]), (std::vector<int>{11, 12, 13, 5, 4}));
    const auto shop = open<ShopLayer>();
    EXPECT_EQ(g_shopLayerUI, shop.get());
    EXPECT_EQ(tabPicture(*shop), "tujian_btnon.png");
    EXPECT_FALSE(shop->_rootwidget->seekByName("tili_btn")->isVisible());
    EXPECT_FALSE(shop->_rootwidget->seekByName("scrollView_tili")->isVisible());
    EXPECT_EQ(textOf(*shop, "label_daoju"), g_getStr(30));
    const morvix::Value& texts = g_langConfig->Gem_system_config["goods"];
    EXPECT_EQ(textOf(card(*shop, "scrollView_daoju", 1), "jieshao_daoju"), " " + texts[11]["name"].toString() + " ");
    EXPECT_EQ(textOf(card(*shop, "scrollView_daoju", 4), "jieshao_daoju"), " 四倍珍珠卡 ");
    EXPECT_EQ(textOf(card(*shop, "scrollView_daoju", 3), "title_daoju_text"), "消灭所有敌人，每局\n限用一次");
    EXPECT_EQ(textOf(card(*shop, "scrollView_daoju", 5), "label_daoju"), " 100 ");
    // Neighbouring cards are 40 apart, edge to edge: the distance of their positions is one card
    // width plus 40.
    EXPECT_EQ(card(*shop, "scrollView_daoju", 2).getPositionX() - card(*shop, "scrollView_daoju", 1).getPositionX(),
              card(*shop, "scrollView_daoju", 1).getContentSize().width + 40);
}

TEST_F(ShopLayerTest, TabsSwitchOnceAndTheVitalityListSkipsTheVideoOffer) {
    const auto shop = open<ShopLayer>();
    tapNamed(*shop, "daoju_btn");
    EXPECT_EQ(clicks(), 0) << "the shown tab does nothing";
    // Empties the log so that the comparison below sees the calls of this one openTab.
    host.calls.clear();
    // Asking for the tab already shown frees the buttons and does nothing else; the vitality list
    // stays unbuilt.
    shop->openTab(ShopLayer::kItemsTab);
    EXPECT_EQ(host.calls, std::vector<std::string>{"buttons free"});
    EXPECT_FALSE(shop->isInitTL);

    shop->openTab(ShopLayer::kVitTab);
    EXPECT_TRUE(shop->isInitTL);
    EXPECT_EQ(shop->_tabIdx, ShopLayer::kVitTab);
    EXPECT_EQ(tabPicture(*shop), "tujian_btndefault.png");
    EXPECT_TRUE(shop->_rootwidget->seekByName("scrollView_tili")->isVisible());
    // Switching by a direct call is silent. The click counted further down comes from tapping the
    // tab button.
    EXPECT_EQ(clicks(), 0);
    const morvix::Value& texts = g_langConfig->Gem_system_config["vit"];
    // Row 1 is skipped, so card 1 shows row 2 and rows 2 to 5 fill cards 1 to 4. A card 5 would
    // mean that the skipped row had slipped in.
    EXPECT_EQ(textOf(card(*shop, "scrollView_tili", 1), "jieshao_tili"), " " + texts[2]["name"].toString() + " ");
    EXPECT_EQ(shop->_rootwidget->seek<eng::ui::ScrollView>("scrollView_tili")->getInnerContainer()->getChildByTag(5),
              nullptr);
    shop->openTab(ShopLayer::kVitTab);
    EXPECT_EQ(shop->_tabIdx, ShopLayer::kVitTab);

    tapNamed(*shop, "daoju_btn");
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(shop->_tabIdx, ShopLayer::kItemsTab);
    EXPECT_EQ(tabPicture(*shop), "tujian_btnon.png");

    // A second shop lists the same offers: the first row is skipped by rule, never taken out of a shared table.
    shop->returnFunc(true);
    // Lets the first shop leave the stage before the second one opens.
    waitSeconds(kClosing);
    const auto second = open<ShopLayer>();
    second->openTab(ShopLayer::kVitTab);
    EXPECT_EQ(ShopLayer::listedVitRows(panel_tables::economy()["vit"]), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_NE(second->_rootwidget->seek<eng::ui::ScrollView>("scrollView_tili")->getInnerContainer()->getChildByTag(4),
              nullptr);
}

TEST_F(ShopLayerTest, BuyingACardWithExactlyItsPriceEmptiesThePearlsAndStoresTheCard) {
    // Exactly the price of card 1, goods 11, so the balance has to come out as 0 and not be
    // refused.
    setPearls(300);
    const auto shop = open<ShopLayer>();
    buy(*shop, "scrollView_daoju", 1, "goumaidaoju_btn");
    EXPECT_EQ(clicks(), 1);
    confirm();
    EXPECT_EQ(pearls(), 0);
    EXPECT_EQ(storedGoods(1), 0);
    EXPECT_EQ(storedGoods(11), 1);
    EXPECT_EQ(flying(*shop), 1);
    // The picture removes itself within this time; otherwise purchases would pile up children on
    // the shop.
    waitSeconds(1.1f);
    EXPECT_EQ(flying(*shop), 0);
}

TEST_F(ShopLayerTest, TooFewPearlsOrACancelBuyNothing) {
    // One pearl short of 300. The confirmation still appears, and the shortage is reported after
    // it is accepted.
    setPearls(299);
    const auto shop = open<ShopLayer>();
    buy(*shop, "scrollView_daoju", 1, "goumaidaoju_btn");
    confirm();
    EXPECT_EQ(topOf<TipPanel>()->_tid, "1");
    // Takes the shortage prompt away so that confirm meets the next purchase's prompt on top.
    topOf<TipPanel>()->removeFromParent();
    buy(*shop, "scrollView_daoju", 4, "goumaidaoju_btn");
    confirm(false);
    EXPECT_EQ(pearls(), 299);
    EXPECT_EQ(storedGoods(11), 0);
    EXPECT_EQ(storedGoods(5), 0);
    EXPECT_EQ(flying(*shop), 0);
}

TEST_F(ShopLayerTest, VitalityForPearlsIsConfirmedFirst) {
    setPearls(100);
    center->saveKVdata("vit", 3);
    const auto shop = open<ShopLayer>();
    shop->openTab(ShopLayer::kVitTab);
    buy(*shop, "scrollView_tili", 1, "goumaitili_btn");
    // Pressing the button alone gives nothing; the 5 vitality and the loss of 100 pearls follow
    // the confirmation, taking 3 to 8.
    EXPECT_EQ(kv("vit"), 3);
    confirm();
    EXPECT_EQ(kv("vit"), 8);
    EXPECT_EQ(pearls(), 0);
    EXPECT_EQ(flying(*shop), 1);
}

TEST_F(ShopLayerTest, APurchaseConfirmedAfterTheShopClosedIsCreditedAndTouchesNothingOfIt) {
    // Enough for card 2, goods 12, and nothing over, so a balance of 0 shows that the price was
    // taken once.
    setPearls(400);
    const auto shop = open<ShopLayer>();
    shop->returnFunc(false);
    // The buy buttons still work while the shop closes.
    buy(*shop, "scrollView_daoju", 2, "goumaidaoju_btn");
    waitSeconds(kClosing);
    ASSERT_FALSE(onStage(shop));
    // The global pointer has to be cleared on closing, or later code would reach for a shop that
    // has left the stage.
    EXPECT_EQ(g_shopLayerUI, nullptr);
    confirm();
    EXPECT_EQ(pearls(), 0);
    EXPECT_EQ(storedGoods(12), 1);
    EXPECT_EQ(flying(*shop), 0);
}

}  // namespace
