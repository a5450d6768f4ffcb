// The opening animation of the first run (and of the title screen's help panel): a skeleton over a background
// with a pulsing skip button; when it ends or is skipped the title screen follows through the loading scene.
#pragma once

#include <memory>

#include "engine/scene/scene.h"

namespace eng {
class Layer;
}

class OpeningScene : public eng::Scene {
public:
    static constexpr const char* kSkipButton = "tiaoguo_btn.png";
    static constexpr float kFadeSeconds = 0.5f;

    OpeningScene();

    // Runs once: fades the interface out, then plays the leaving sound and asks for the title screen.
    void startGame();
    // Stops the music that may still play, so the title screen starts its own.
    void onEnter() override;

    bool _valid = true;

private:
    std::shared_ptr<eng::Layer> _uiLayer;
};
