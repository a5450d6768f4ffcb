/*
 * Fills the shop's items and vitality lists from the economy tables and carries a purchase from
 * the press to its outcome. goodsOnSale and listedVitRows pick the rows, cardsOf makes a card for
 * each, and initDJ and initTL fill the cards; the vitality list is filled only when its tab is
 * first opened. A buy press passes through confirmThen and its prompt, or straight on for a video
 * offer, to settle, which raises a tip or flies the picture. switchTab keeps _curBtn, _curScroll
 * and _tabIdx in step.
 */
#include "app/ui/tollgate_ui/shop_layer.h"

#include <algorithm>
#include <array>

#include "app/game/center/player_data_center.h"
#include "app/game/config/gem_item_config.h"
#include "app/game/config/lang_config.h"
#include "app/game/other/support_function.h"
#include "app/ui/tollgate_ui/card_list.h"
#include "app/ui/tollgate_ui/panel_tables.h"
#include "app/ui/tollgate_ui/tips_panel.h"
#include "app/ui/tollgate_ui/up_panel_host.h"
#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/label_widget.h"
#include "engine/ui/scroll_view.h"
#include "morvix/log.h"
#include "morvix/package_factory.h"
#include "morvix/table.h"

namespace {

constexpr int kItemsTabTextId = 30;
constexpr int kVitTabTextId = 33;
constexpr int kFreeTextId = 59;
constexpr int kConfirmTip = 91;
constexpr int kPearlsShortTip = 1;
constexpr int kVideoOffer = 0;
constexpr float kCardGap = 40.0f;
constexpr float kPictureScale = 1.3f;
constexpr float kPriceLeftOfCentre = 15.0f;
constexpr int kStripZOrder = 100;
constexpr float kStripRaise = 8.0f;
constexpr int kFlyZOrder = 1000;
constexpr float kFlyRise = 300.0f;
constexpr float kFlyFadeTime = 0.4f;
constexpr const char* kTabOn = "tujian_btnon.png";
constexpr const char* kTabOff = "tujian_btndefault.png";
constexpr const char* kItemsButton = "daoju_btn";
constexpr const char* kVitButton = "tili_btn";
constexpr const char* kItemsList = "scrollView_daoju";
constexpr const char* kVitList = "scrollView_tili";
// The card and the price label share the tab label's name; the price is found as its buy button's child.
constexpr const char* kPriceLabel = "label_daoju";

// The pictures of vitality offers 1 to 5.
constexpr std::array<const char*, 5> kVitPictures{"card_tili.png", "card_tili.png", "card_2hours_tili.png",
                                                  "card_2hours_tili.png", "card_wuxian_tili.png"};

struct TabNames {
    const char* button;
    const char* list;
};

// An unknown tab gives null, which switchTab relies on to ignore it. The pairs are static, so the
// returned pointer stays good.
const TabNames* tabNames(int tab) {
    static constexpr TabNames items{kItemsButton, kItemsList};
    static constexpr TabNames vit{kVitButton, kVitList};
    return tab == ShopLayer::kItemsTab ? &items : tab == ShopLayer::kVitTab ? &vit : nullptr;
}

// The price (or "free") on a buy button: left-anchored just left of the button's middle, or centred on it.
void showPrice(eng::ui::Widget& button, const std::string& text, bool centred) {
    // The label is looked up under this button, since other labels in the layout carry the same
    // name. A child that is missing or of another type leaves the button as it is.
    auto* label = dynamic_cast<eng::ui::LabelWidget*>(button.getChildByName(kPriceLabel));
    if (label == nullptr) return;
    label->setString(text);
    const eng::Size& size = button.getContentSize();
    label->setAnchorPoint({centred ? 0.5f : 0.0f, 0.5f});
    // On a button 200 wide a centred text sits at 100, and a price starts at 85 and runs right.
    label->setPosition({size.width / 2 - (centred ? 0.0f : kPriceLeftOfCentre), size.height / 2});
}

void setPicture(const morvix::widget& card, const char* name, std::string_view image, float scale) {
    if (auto picture = card.seek<eng::ui::ImageView>(name)) {
        picture->loadTexture(std::string(image));
        picture->setScale(scale);
    }
}

}  // namespace

ShopLayer::ShopLayer() : MapPanel({"shop_ui.ExportJson", "shop_open", "shop_close"}, kPanelIndex) {}

// Returns the ids of the rows with isSale 1, in the order of their cards. A value that is not a
// table gives an empty list.
std::vector<int> ShopLayer::goodsOnSale(const morvix::Value& goods) {
    struct Listed {
        double sortId;
        int id;
    };
    std::vector<Listed> listed;
    if (const morvix::Table* rows = goods.table()) {
        rows->forEach([&](const morvix::Value& id, const morvix::Value& row) {
            if (row["isSale"].asInt() == 1) listed.push_back({row["sortId"].asNumber(), static_cast<int>(id.asInt())});
        });
    }
    // Equal sortIds fall back to the id, so the order does not hang on how the table is walked.
    // Ids 5, 9 and 3 with sortIds 2, 1 and 2 come out as 9, 3, 5.
    std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
        return a.sortId != b.sortId ? a.sortId < b.sortId : a.id < b.id;
    });
    std::vector<int> ids;
    for (const Listed& row : listed) ids.push_back(row.id);
    return ids;
}

std::vector<int> ShopLayer::listedVitRows(const morvix::Value& vit) {
    std::vector<int> rows;
    // Rows count from 1 and the first is left out: five offers give 2, 3, 4, 5, and one or none
    // gives an empty list. The numbers stay table rows, as initTL and buyVit use them.
    for (std::size_t row = 2; row <= vit.length(); ++row) rows.push_back(static_cast<int>(row));
    return rows;
}

void ShopLayer::initContent() {
    recordIn(g_shopLayerUI);
    const morvix::widget& root = *_rootwidget;
    // Only the button is hidden. The vitality tab still gets its callback below, so openTab can
    // show it.
    if (eng::Node* vitButton = root.seekByName(kVitButton)) vitButton->setVisible(false);
    addEdgeStrips();
    // The tab label is the first "label_daoju" breadth first; the cards' price labels lie deeper.
    modal::setText(root, "label_daoju", g_getStr(kItemsTabTextId));
    modal::setText(root, "label_tili", g_getStr(kVitTabTextId));
    initDJ();
    // The first tab is set by hand, because switchTab returns early for a list that is already
    // visible.
    _curBtn = root.seek<eng::ui::Button>(kItemsButton);
    _curScroll = root.seek<eng::ui::ScrollView>(kItemsList);
    if (_curBtn) _curBtn->loadTextureNormal(kTabOn);
    if (auto vitList = root.seek<eng::ui::ScrollView>(kVitList)) vitList->setVisible(false);
    for (const int tab : {kItemsTab, kVitTab}) {
        // One callback per tab serves both ways in: the button passes true and gets a click sound,
        // openTab passes false and stays silent.
        _tabBtnCbks[tab] = [this, tab](bool touched) { switchTab(tab, touched); };
        if (auto button = root.seek<eng::ui::Widget>(tabNames(tab)->button)) {
            button->addTouchEventListener([this, tab](eng::ui::Widget*, eng::ui::TouchEventType type) {
                if (type == eng::ui::TouchEventType::BEGAN) _tabBtnCbks[tab](true);
            });
        }
    }
}

void ShopLayer::addEdgeStrips() {
    const morvix::widget& root = *_rootwidget;
    eng::Node* holder = root.seekByName("panel");
    eng::Node* list = root.seekByName(kItemsList);
    if (holder == nullptr || list == nullptr) return;
    // The box is measured in the holder's coordinates because the strips become its children.
    const eng::Rect box = card_list::boxIn(*holder, *list);
    for (const bool left : {true, false}) {
        std::shared_ptr<eng::Sprite> strip = morvix::pFactory::spriteCreate(SupportFunction::getPng("tujian2px"));
        if (!strip) return;
        strip->setFlippedX(left);
        strip->setAnchorPoint({0.5f, 0.0f});
        // A list 600 high gives a scale of 296. On a picture 2 high that makes 592, which with the
        // raise of 8 ends level with the list's top.
        strip->setScaleY(box.size.height / 2 - 4);
        strip->setPosition({left ? box.getMinX() : box.getMaxX(), box.getMinY() + kStripRaise});
        holder->addChild(strip, kStripZOrder);
    }
}

std::vector<std::shared_ptr<eng::ui::Widget>> ShopLayer::cardsOf(const char* list, const char* card,
                                                                 std::size_t count) {
    const morvix::widget& root = *_rootwidget;
    const auto view = root.seek<eng::ui::ScrollView>(list);
    const auto templ = root.seek<eng::ui::Widget>(card);
    // A missing list or card is logged and gives no cards, so the loops in initDJ and initTL
    // simply do not run.
    if (!view || !templ) {
        morvix::logf("shop_ui.ExportJson: no list \"%s\" holding a card \"%s\"", list, card);
        return {};
    }
    return card_list::fill(*view, *templ, count, kCardGap);
}

// Card n belongs to ids[n], and from there on the goods id, not the position, looks up texts,
// price and picture and is what gets bought.
void ShopLayer::initDJ() {
    const std::vector<int> ids = goodsOnSale(panel_tables::economy()["goods"]);
    const std::vector<std::shared_ptr<eng::ui::Widget>> cards = cardsOf(kItemsList, "daoju", ids.size());
    const morvix::Value& texts = panel_tables::economyTexts("goods");
    for (std::size_t n = 0; n < cards.size(); ++n) {
        const int sid = ids[n];
        const morvix::widget card(cards[n]);
        setPicture(card, "showPic_daoju", GemItemRes::icon(sid), kPictureScale);
        modal::setText(card, "jieshao_daoju", modal::padded(texts[sid]["name"].asString()));
        modal::setText(card, "title_daoju_text", std::string(texts[sid]["des"].asString()));
        const auto buy = card.seek<eng::ui::Widget>("goumaidaoju_btn");
        // A card without a buy button is still shown, but nothing can be bought from it.
        if (!buy) continue;
        showPrice(*buy, modal::padded(panel_tables::economy()["goods"][sid]["price"].toString()), false);
        // Held weakly, so a handler or an open prompt does not keep the picture alive; settle
        // checks whether it is still there.
        const std::weak_ptr<eng::ui::Widget> picture = card.seek<eng::ui::Widget>("showPic_daoju");
        modal::onTouchUp(*buy, [this, sid, picture] {
            playClick();
            // The player record is looked up when the purchase is made, not when the card is
            // filled. Without one the result is -1.
            confirmThen(picture, [sid] { return g_playerDataCenter ? g_playerDataCenter->buyGoods(sid) : -1; });
        });
    }
}

// Runs once, from the first switch to this tab. It works like initDJ, but an offer can also be
// free, which changes the price label and skips the prompt.
void ShopLayer::initTL() {
    const morvix::Value& offers = panel_tables::economy()["vit"];
    const std::vector<int> rows = listedVitRows(offers);
    const std::vector<std::shared_ptr<eng::ui::Widget>> cards = cardsOf(kVitList, "tili", rows.size());
    const morvix::Value& texts = panel_tables::economyTexts("vit");
    for (std::size_t n = 0; n < cards.size(); ++n) {
        const int row = rows[n];
        const morvix::Value& offer = offers[row];
        const morvix::widget card(cards[n]);
        // Row 2 takes the picture at index 1. A row past the end of the array falls back to the
        // first picture instead of reading outside it.
        const bool known = row <= static_cast<int>(kVitPictures.size());
        setPicture(card, "showPic_tili", known ? kVitPictures[static_cast<std::size_t>(row - 1)] : kVitPictures[0],
                   1.0f);
        modal::setText(card, "jieshao_tili", modal::padded(texts[row]["name"].asString()));
        modal::setText(card, "title_tili_text", modal::padded(texts[row]["des"].asString()));
        const auto buy = card.seek<eng::ui::Widget>("goumaitili_btn");
        if (!buy) continue;
        // A free offer hides the pearl and centres its text, since no room is needed for the pearl
        // beside it.
        const bool free = offer["type"].asInt() == kVideoOffer;
        if (eng::Node* pearl = buy->getChildByName("zhenzhu")) pearl->setVisible(!free);
        showPrice(*buy, free ? g_getStr(kFreeTextId) : modal::padded(offer["price"].toString()), free);
        const std::weak_ptr<eng::ui::Widget> picture = card.seek<eng::ui::Widget>("showPic_tili");
        // Captures the row alone and not the panel, so it can still run from a prompt that
        // outlives the shop.
        auto purchase = [row] { return g_playerDataCenter ? g_playerDataCenter->buyVit(row) : -1; };
        modal::onTouchUp(*buy, [this, free, picture, purchase] {
            playClick();
            // A video offer asks nothing first: the video is the price.
            if (free) {
                settle(std::static_pointer_cast<ShopLayer>(shared_from_this()), purchase(), picture);
            } else {
                confirmThen(picture, purchase);
            }
        });
    }
}

void ShopLayer::confirmThen(std::weak_ptr<eng::ui::Widget> picture, std::function<int()> purchase) {
    const std::shared_ptr<TipPanel> prompt = TipPanel::create();
    if (!prompt) return;
    // The prompt stays on the scene when the shop closes under it (its buy buttons work while it closes): the
    // purchase is then still made, and the shop is not touched.
    std::weak_ptr<ShopLayer> shop = std::static_pointer_cast<ShopLayer>(shared_from_this());
    // The callback owns the purchase but refers to the shop only weakly, and settle is static, so
    // nothing here needs a living panel. The purchase runs first and its result is passed on.
    prompt->autoRun(kConfirmTip, {}, [shop, picture = std::move(picture), purchase = std::move(purchase)] {
        settle(shop, purchase(), picture);
    });
}

// A result of -1 raises the tip for too few pearls, with or without a shop. 0 flies the picture,
// provided that the shop and the picture still exist and the shop is running. Other results show
// nothing.
void ShopLayer::settle(const std::weak_ptr<ShopLayer>& shop, int result,
                       const std::weak_ptr<eng::ui::Widget>& picture) {
    if (result == -1) {
        raiseTipPanel(kPearlsShortTip);
        return;
    }
    const std::shared_ptr<ShopLayer> panel = shop.lock();
    const std::shared_ptr<eng::ui::Widget> shown = picture.lock();
    if (result == 0 && panel && shown && panel->isRunning()) panel->goodFlyAct(*shown);
}

void ShopLayer::goodFlyAct(const eng::ui::Widget& picture, float time) {
    std::shared_ptr<eng::ui::Widget> copy = picture.clone();
    const eng::Rect box = picture.getWorldBoundingBox();
    copy->setAnchorPoint({0.5f, 0.5f});
    // The copy becomes a child of the shop, not of the card, so the middle of the picture's world
    // box is turned into the shop's coordinates.
    copy->setPosition(convertToNodeSpace({box.getMidX(), box.getMidY()}));
    // The world box already includes the scaling of the picture and its parents: 130 wide over a
    // content width of 100 gives 1.3. The lower bound of 1 avoids a division by zero for empty
    // content.
    copy->setScale(box.size.width / std::max(1.0f, copy->getContentSize().width),
                   box.size.height / std::max(1.0f, copy->getContentSize().height));
    addChild(copy, kFlyZOrder);
    // The steps run one after another: the copy rises by 300, fades nearly out, then removes
    // itself, so nobody has to keep hold of it.
    copy->runAction(eng::Sequence::create({eng::MoveBy::create(time, {0.0f, kFlyRise}),
                                           eng::FadeTo::create(kFlyFadeTime, 20), eng::RemoveSelf::create()}));
}

void ShopLayer::openTab(int idx) {
    if (!isBuilt()) return;
    // The buttons are enabled before the check below, so this happens even when the wanted tab is
    // already open.
    UpPanelHost::get().enableAllBtn();
    if (idx == _tabIdx) return;
    // An index without a callback is ignored.
    if (const auto found = _tabBtnCbks.find(idx); found != _tabBtnCbks.end()) found->second(false);
}

void ShopLayer::switchTab(int tab, bool touched) {
    const morvix::widget& root = *_rootwidget;
    const TabNames* target = tabNames(tab);
    const auto list = target != nullptr ? root.seek<eng::ui::ScrollView>(target->list) : nullptr;
    // A tab that is already showing, or has no list in the layout, changes nothing and makes no
    // sound.
    if (!list || list->isVisible()) return;
    if (touched) playClick();
    if (tab == kVitTab && !isInitTL) {
        // The mark keeps later visits from adding the cards a second time.
        isInitTL = true;
        initTL();
    }
    // The old tab is put away while _curBtn and _curScroll still point to it; once they are
    // replaced below, it could no longer be reached through them.
    if (_curBtn) _curBtn->loadTextureNormal(kTabOff);
    if (_curScroll) _curScroll->setVisible(false);
    _curBtn = root.seek<eng::ui::Button>(target->button);
    _curScroll = list;
    if (_curBtn) _curBtn->loadTextureNormal(kTabOn);
    list->setVisible(true);
    _tabIdx = tab;
}

void ShopLayer::setTabButtonsTouch(bool enabled) {
    // Without a layout there are no buttons to set, and a button that is not found is skipped.
    if (!_rootwidget) return;
    for (const char* name : {kItemsButton, kVitButton}) {
        if (auto button = _rootwidget->seek<eng::ui::Widget>(name)) button->setTouchEnabled(enabled);
    }
}

void ShopLayer::enableBtn() {
    setTabButtonsTouch(true);
}

void ShopLayer::disenableBtn() {
    setTabButtonsTouch(false);
}
