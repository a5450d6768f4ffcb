// The gold-shell draw over the level map: it opens one gold shell or up to ten through the player record, which
// takes them, draws a prize for each and grants the prizes at once; then it shows the draw over everything: a
// skeleton animation, the prizes flying out of the middle into a grid of up to five columns and two rows, and a
// confirm button that clears it all.
#pragma once

#include <memory>
#include <vector>

#include "app/ui/tollgate_ui/map_panel.h"
#include "app/ui/tollgate_ui/tips_panel.h"
#include "morvix/value.h"

class ShellLayer;

namespace eng {
class Label;
class Layer;
}  // namespace eng

// The gold-shell panel while it exists.
inline ShellLayer* g_shellLayerUI = nullptr;

class ShellLayer : public MapPanel, public TipPanelHolder {
public:
    static constexpr int kPanelIndex = 5;
    static constexpr int kColumns = 5;
    static constexpr float kCellPitch = 260.0f;  // cells of 220 with gaps of 40
    static constexpr float kGridRaise = 100.0f;
    static constexpr float kPrizeLead = 1.0f;  // the prizes start this long before the draw animation ends
    static constexpr float kPrizeStep = 0.1f;

    enum ShowState : int { kNoShow = 0, kShowing = 1, kLanded = 2 };

    ShellLayer();
    std::string_view getClassName() const override { return "ShellLayer"; }

    // The count label: "x" and the gold shells held.
    void updateNum();
    // Presents the prizes of one opening (nothing for none); the panel takes no input until it is confirmed.
    void showAward(const std::vector<morvix::Value>& prizes);
    void initAwLayer();
    // Where prize i (from 1) of n lands: one row of n up to five, else two rows of five, about `centre`.
    static eng::Vec2 prizeCell(int i, int n, const eng::Vec2& centre);

    void enableBtn() override;
    void disenableBtn() override;
    void onExit() override;

    /* STATE */
    int _awActStatus = kNoShow;
    std::shared_ptr<eng::Layer> _awLayer;
    std::shared_ptr<eng::Label> _goldNumLabel;

protected:
    void initContent() override;

private:
    void openShells(bool isTen);
    void setOpenButtonsTouch(bool enabled);
    void startPrize(const std::vector<morvix::Value>& prizes, std::size_t index);
    void endShow();
    void confirm();

    std::shared_ptr<eng::Node> _drawSkeleton;
};
