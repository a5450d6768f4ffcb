// The level page over the chapter map: the eight levels of a chapter, or the holiday levels, each button open,
// current, locked, hidden or coming soon; it plays the unlock of a level a win has just opened, and a tap on an
// open level checks the vitality (and a holiday level's stars) and enters the battle.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/ui/tollgate_ui/tollgate_rules.h"
#include "app/ui/tollgate_ui/up_layer.h"
#include "morvix/widget.h"

class PickLvLayer;

namespace eng {
class SkeletonAnimation;
namespace ui {
class Widget;
}
}  // namespace eng

// The level page while it is open.
inline PickLvLayer* g_pickLvUI = nullptr;

class PickLvLayer : public UpLayer {
public:
    static constexpr const char* kExport = "pickoff_ui.ExportJson";
    static constexpr const char* kOpenTimeline = "xuanguan";
    static constexpr const char* kCloseTimeline = "xuanguan_close";
    static constexpr const char* kEffect = "skel_guanqiajiesuo2";
    static constexpr int kPanelIndex = 6;
    static constexpr float kOpenDelay = 0.05f;  // into the unlock, when the button turns open
    static constexpr float kPressScale = 1.1f;
    static constexpr int kEffectZOrder = 1000;

    struct Slot {
        int level = 0;
        int stars = 0;
    };

    PickLvLayer();
    std::string_view getClassName() const override { return "PickLvLayer"; }
    int panelIndex() const override { return kPanelIndex; }

    void setBtnIndex(int idx, const std::vector<int>& lvList);
    void setShengDanBtnIndex(const std::vector<int>& lvList);
    void returnFunc(bool isNoSound) override;
    void setReturnCbk();
    void enableBtn();
    void disenableBtn();
    void uiAct(bool open);
    void setSdJqqdDisVisCnt(int num);
    void jieSuoAct();
    void shengDanLvJieSuoAct();
    void onExit() override;

    /* STATE */
    int _curTollgate = 0;
    int _curRealLv = 0;
    bool _hasUnlockAct = false;
    std::array<Slot, tollgate::kSlots> _lvData{};
    bool _shengDan = false;
    std::shared_ptr<eng::SkeletonAnimation> _curLvSkeleton;
    std::optional<morvix::widget> _rootwidget;

private:
    bool loadBoard();
    std::shared_ptr<eng::ui::Widget> slotButton(int slot) const;
    eng::Node* slotPart(const char* stem, int slot) const;
    void showSlot(int slot, int level, int number, int stars, tollgate::ButtonState state);
    void showOpen(int slot, int level, int number, int stars);
    void showTypeFrame(int slot, int level);
    void lvBtnCreate(eng::ui::Widget& button, int lv);
    void lvSdBtnCreate(eng::ui::Widget& button, int lv);
    void makeLive(eng::ui::Widget& button, int lv, bool holiday);
    void startLevel(int lv, bool holiday);
    void unlockAct(const char* flagKey, int number);
    void becomeReady();
    void onClickBkgPanel();
    void timelineEnded(bool open);
};
