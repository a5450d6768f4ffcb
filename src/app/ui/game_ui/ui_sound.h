// The battle interface's sound effects: played through the audio centre when there is one (headless tests have none).
#pragma once

#include <string>

#include "app/game/center/audio_center.h"

inline void playUiSound(const std::string& name) {
    if (g_audioCenter != nullptr) g_audioCenter->playSound(name);
}
