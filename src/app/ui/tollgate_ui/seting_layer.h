// The settings panel over the title screen: the music and sound switches, stored and applied at the press.
#pragma once

#include "app/ui/tollgate_ui/title_panel.h"

class SetingLayer;

inline SetingLayer* g_setingLayerUI = nullptr;

class SetingLayer : public TitlePanel {
public:
    static constexpr const char* kOnPicture = "music_open.png";
    static constexpr const char* kOffPicture = "music_close.png";

    SetingLayer();
    std::string_view getClassName() const override { return "SetingLayer"; }

    // The layout of the platform: iOS has its own.
    static std::string jsonName();
    const std::string _jsonName;

    void mucCbk();
    void sndCbk();

protected:
    void initContent() override;

private:
    // Flips the stored switch `key` and shows its new picture on the named switch.
    void flip(const char* key, const char* switchName);
    void showSwitch(const char* key, const char* switchName);
};
