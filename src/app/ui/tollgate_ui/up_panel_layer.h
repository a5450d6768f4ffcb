// The level map's top bar: pearls, vitality with its countdown, the buttons that open the panels over the map
// with their red points, and the back button, which belongs to whichever screen is in front. It is the one place
// through which a panel over the map is opened or replaced, and once a second it refreshes the chapter medals.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/layer.h"
#include "morvix/widget.h"

class UpLayer;
class UpPanelLayer;

namespace eng {
class Sprite;
namespace ui {
class Widget;
}
}  // namespace eng

// The top bar of the level-select scene while it is on the stage.
inline UpPanelLayer* g_upPanelUI = nullptr;

class UpPanelLayer : public eng::Layer {
public:
    static constexpr const char* kExport = "uppanel_ui.ExportJson";
    static constexpr int kButtons = 5;
    static constexpr int kShop = 3;
    static constexpr float kRedPointStep = 155.0f;
    static constexpr float kDropHeight = 300.0f;
    static constexpr float kDropDelay = 0.2f;
    static constexpr float kDropTime = 0.5f;
    // The panel buttons in bar order: handbook, achievements, shop, characters, gold shells.
    static constexpr std::array<const char*, kButtons> _btnNameList{"tujian", "chengjiu", "shangdian", "zhujue",
                                                                    "baoxiang"};
    // The red point of each bar button, in bar order.
    static constexpr std::array<const char*, kButtons> kRedPoints{
        "rd_tip_tujian", "rd_tip_chengjiu", "rd_tip_shangdian", "rd_tip_zhujue", "rd_tip_baoxiang"};

    using PanelMaker = std::function<std::shared_ptr<UpLayer>()>;
    // The panel behind bar index 1 to 5, registered by the panel's own module; a button whose panel is not
    // registered opens nothing and shows no red point.
    static inline std::array<PanelMaker, kButtons + 1> panelMakers{};
    static bool hasPanel(int idx);

    using ReturnHandler = std::function<void(eng::ui::Widget* sender)>;

    UpPanelLayer();
    std::string_view getClassName() const override { return "UpPanelLayer"; }

    void setCbk();
    void updateZhenZhu(bool nAct = false);
    void updateVit(bool nAct = false);
    void updateRD();
    void updateUpBtn();
    void showUnrelatedBtn(bool show);
    void showPanelBtn(bool show);
    void showRedPointButtonBySort();
    void resetRedPointButtonBySort();
    void enableBtn();
    void disenableBtn();
    void otherEnableAllBtn(bool enable) { _otherIsEnableAllBtn = enable; }
    void enableAllBtn() { _allBtnIsOk = true; }
    void disenableAllBtn() { _allBtnIsOk = false; }
    // The back button's handler, run on touch-up with the button as sender.
    void setReturnCbk(ReturnHandler handler);
    // Runs the back handler as a touch-up without sender: the panel closes silently.
    void execReturnCbk();
    // Shows panel idx (1 to 5), closing the open panel first; `tab` is handed to the panel.
    void gotoUiLayer(int idx, std::optional<int> tab = std::nullopt);
    // Builds panel idx on the level-select scene at once; the built panel, or null when it built nothing.
    std::shared_ptr<UpLayer> openPanel(int idx, std::optional<int> tab = std::nullopt);
    void uiAct(bool open);

    void update(float dt) override;
    void onExit() override;

    /* STATE */
    std::optional<morvix::widget> _rootwidget;
    bool _uiInAct = false;
    bool _allBtnIsOk = true;
    bool _otherIsEnableAllBtn = true;
    ReturnHandler _returnCbk;
    float _updateVitCt = 0.0f;
    std::array<eng::Vec2, kButtons> _btnPosList{};
    eng::Vec2 _oriPos;
    std::shared_ptr<eng::Sprite> _wxVit;

private:
    eng::Node* node(const char* name) const;
    void setCounter(const char* label, const std::string& text, bool nAct);
    void updateVitTime();
    void updateMedals();
    void setButtonsTouch(bool enabled);
};
