// The help panel over the title screen: the credits, and a button that plays the opening animation again.
#pragma once

#include "app/ui/tollgate_ui/title_panel.h"

class HelpLayer;

inline HelpLayer* g_helpLayerUI = nullptr;

class HelpLayer : public TitlePanel {
public:
    HelpLayer();
    std::string_view getClassName() const override { return "HelpLayer"; }

    void enableBtn() override;
    void disenableBtn() override;

protected:
    void initContent() override;

private:
    void watchOpening();
};
