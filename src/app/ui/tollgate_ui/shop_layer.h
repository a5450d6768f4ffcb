// The shop over the level map: its items tab lists the goods on sale in shop order, its vitality tab the
// vitality offers. Every pearl purchase is confirmed first and made by the player record; a bought item's
// picture flies up.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/ui/tollgate_ui/map_panel.h"
#include "morvix/value.h"

class ShopLayer;

namespace eng::ui {
class Button;
class ScrollView;
class Widget;
}  // namespace eng::ui

// The shop while it exists.
inline ShopLayer* g_shopLayerUI = nullptr;

class ShopLayer : public MapPanel {
public:
    static constexpr int kPanelIndex = 3;
    static constexpr int kItemsTab = 1;
    static constexpr int kVitTab = 4;
    static constexpr float kFlyTime = 0.6f;

    ShopLayer();
    std::string_view getClassName() const override { return "ShopLayer"; }

    /* TABS */
    // Shows the items (1) or the vitality (4) tab at once, silently; also while the opening plays.
    void openTab(int idx) override;
    void enableBtn() override;
    void disenableBtn() override;

    /* LISTS */
    void initDJ();
    void initTL();
    // The goods ids on sale, by ascending shop order (equal orders by goods id).
    static std::vector<int> goodsOnSale(const morvix::Value& goods);
    // The vitality offers the shop lists, by row number: all but row 1, the video offer the shop never shows.
    static std::vector<int> listedVitRows(const morvix::Value& vit);

    // A copy of the bought item's picture rises from it and fades; only a show.
    void goodFlyAct(const eng::ui::Widget& picture, float time = kFlyTime);

    /* STATE */
    int _tabIdx = kItemsTab;
    // By tab number; the argument tells whether the player touched the tab button.
    std::map<int, std::function<void(bool touched)>> _tabBtnCbks;
    std::shared_ptr<eng::ui::Button> _curBtn;
    std::shared_ptr<eng::ui::ScrollView> _curScroll;
    bool isInitTL = false;

protected:
    void initContent() override;

private:
    void addEdgeStrips();
    void switchTab(int tab, bool touched);
    void setTabButtonsTouch(bool enabled);
    std::vector<std::shared_ptr<eng::ui::Widget>> cardsOf(const char* list, const char* card, std::size_t count);
    // The confirmation first; `purchase` gives the player record's answer.
    void confirmThen(std::weak_ptr<eng::ui::Widget> picture, std::function<int()> purchase);
    // Shows a purchase's answer: the fly-up while the shop is still on the stage, the pearl shortage prompt.
    static void settle(const std::weak_ptr<ShopLayer>& shop, int result, const std::weak_ptr<eng::ui::Widget>& picture);
};
