// The about panel: facts about the game, the disclaimer and the channel's page of more games. No title control
// opens it; the title keeps its button hidden.
#pragma once

#include "app/ui/tollgate_ui/title_panel.h"

class AboutLayer;

inline AboutLayer* g_aboutLayerUI = nullptr;

class AboutLayer : public TitlePanel {
public:
    AboutLayer();
    std::string_view getClassName() const override { return "AboutLayer"; }

    // The facts shown, one a line, with the build's service telephone number.
    static std::string factsText();

    void enableBtn() override;
    void disenableBtn() override;

protected:
    void initContent() override;

private:
    void moreGames();
};
