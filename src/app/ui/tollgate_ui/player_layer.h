// The characters panel over the level map, where the player chooses the hero's dress: every dress in a sideways
// list (dimmed until owned), a moving preview of the selected one with its name, description and two bonuses,
// and one button that buys the selected dress for pearls, wears it, or shows that it is worn.
#pragma once

#include <map>
#include <memory>

#include "app/ui/tollgate_ui/map_panel.h"

class PlayerLayer;

namespace eng {
class SkeletonAnimation;
namespace ui {
class Text;
class Widget;
}  // namespace ui
}  // namespace eng

// The characters panel while it exists.
inline PlayerLayer* g_playerLayerUI = nullptr;

class PlayerLayer : public MapPanel {
public:
    static constexpr int kPanelIndex = 4;
    static constexpr float kRowGap = 20.0f;
    // The wear comes this long before the change effect ends, so the new dress shows as the effect clears.
    static constexpr float kWearLead = 1.0f;

    enum class DressState { Worn, Owned, NotOwned };

    PlayerLayer();
    std::string_view getClassName() const override { return "PlayerLayer"; }

    // The panel has a single page: every tab leaves it as it is.
    void openTab(int /*tab*/) override {}

    void initDress();
    void updateDressInfo();
    void updateDressDes();
    void updateDressBtn();
    // The dress-change effect after a purchase of `dressId`, which is worn as it ends.
    void effAct(int dressId);
    static DressState dressState(int dressId);

    /* STATE */
    int _selectDressId = 1;
    std::shared_ptr<eng::ui::Widget> _selectWdt;
    std::map<int, std::shared_ptr<eng::SkeletonAnimation>> _dressSpList;
    std::map<int, std::shared_ptr<eng::ui::Text>> _dressLbList;
    std::shared_ptr<eng::SkeletonAnimation> _dressSpine;

protected:
    void initContent() override;

private:
    void addEdgeMasks();
    void addRows();
    void showRowLook(int dressId, bool selected);
    void selectRow(int dressId);
    void pressAction();
    // The purchase confirmed for `dressId`; `panel` is gone when the panel closed under the prompt.
    static void buy(const std::weak_ptr<PlayerLayer>& panel, int dressId);
    static void wear(int dressId);

    std::map<int, std::shared_ptr<eng::ui::Widget>> _rows;
    std::shared_ptr<eng::SkeletonAnimation> _effect;
};
