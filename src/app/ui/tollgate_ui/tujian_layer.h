// The handbook over the level map: three sideways lists (items and traps, enemies, towers), the entries the
// player has met first and in colour, the rest greyed after them; enemies stand as their breathing skeletons
// with speed and health bars. The enemies and towers lists are built only when their tab is first chosen.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/tollgate_ui/up_layer.h"
#include "engine/base/types.h"
#include "morvix/value.h"
#include "morvix/widget.h"

class PlayerDataCenter;
class TujianLayer;

namespace eng {
namespace ui {
class Button;
class ScrollView;
class Widget;
}  // namespace ui
}  // namespace eng

// The handbook while it is open.
inline TujianLayer* g_handbookLayerUI = nullptr;

namespace handbook {

inline constexpr int kItem = 1;
inline constexpr int kEnemy = 2;
inline constexpr int kTower = 3;
inline constexpr float kFullBar = 132.0f;

// The id under which a row of the list is recorded as met: an enemy's is its kind followed by its level.
std::string entryId(int type, const morvix::Value& row);
// The table positions (0-based) of the rows in the order they are listed: met rows first, each group in table
// order.
std::vector<int> listOrder(const morvix::Value& rows, int type, const PlayerDataCenter& record);
// The width of a bar that shows `share` (0 to 100) of a full one.
float barWidth(int share);

}  // namespace handbook

class TujianLayer : public UpLayer {
public:
    static constexpr const char* kExport = "tujian_ui.ExportJson";
    static constexpr const char* kOpenTimeline = "tujian_open";
    static constexpr const char* kCloseTimeline = "tujian_close";
    static constexpr int kPanelIndex = 1;
    static constexpr eng::Color3B kSeen{255, 255, 255};
    static constexpr eng::Color3B kUnseen{100, 100, 100};
    static constexpr eng::Color3B kChosenOutline{70, 45, 106};
    static constexpr eng::Color3B kOtherOutline{151, 54, 54};

    // The tabs in their order on the board.
    enum Tab { Items = 0, Enemies = 1, Towers = 2 };
    static constexpr std::array<Tab, 3> kAllTabs{Items, Enemies, Towers};

    TujianLayer();
    std::string_view getClassName() const override { return "TujianLayer"; }
    int panelIndex() const override { return kPanelIndex; }

    void returnFunc(bool isNoSound) override;
    void setReturnCbk();
    void enableBtn();
    void disenableBtn();
    void uiAct(bool open);
    void initDJ();
    void initGW();
    void initPT();
    // What a touch-down on a tab button does.
    void chooseTab(Tab tab);
    void onExit() override;

    /* STATE */
    bool _gwinit = false;
    bool _ptinit = false;
    std::shared_ptr<eng::ui::Button> _curBtn;
    std::shared_ptr<eng::ui::ScrollView> _curScroll;
    std::optional<morvix::widget> _rootwidget;

private:
    std::shared_ptr<eng::ui::Button> tabButton(Tab tab) const;
    std::shared_ptr<eng::ui::ScrollView> tabList(Tab tab) const;
    void chooseFirstTab();
    void setTabsTouch(bool enabled);
    void addEdgeShades();
    void showTexts();
    void outlineLabels(Tab chosen);
    // Lays out one entry per row of `rows` in the list from the template; `fill` dresses each entry.
    void buildList(const char* listName, const char* templateName, const morvix::Value& rows, int type,
                   void (TujianLayer::*fill)(eng::Node& entry, const morvix::Value& row, bool seen));
    void fillPictureEntry(eng::Node& entry, const morvix::Value& row, bool seen, const char* suffix);
    void fillItem(eng::Node& entry, const morvix::Value& row, bool seen);
    void fillTower(eng::Node& entry, const morvix::Value& row, bool seen);
    void fillEnemy(eng::Node& entry, const morvix::Value& row, bool seen);
    void timelineEnded(bool open);
};
