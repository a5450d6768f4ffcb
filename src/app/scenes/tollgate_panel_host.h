// What the panels over the level map reach while the level-select scene runs: its top bar and its chapter map.
#pragma once

#include "app/ui/tollgate_ui/up_panel_host.h"

class TollgatePanelHost : public UpPanelHost {
public:
    void setReturnCbk(ReturnHandler handler) override;
    void showUnrelatedBtn(bool show) override;
    void enableAllBtn() override;
    void uiAct(bool open) override;
    void setBarVisible(bool visible) override;
    void updateRD() override;
    void setMapReturnCbk() override;
    void updataUnlockBtnStatus() override;
};
