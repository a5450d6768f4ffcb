// The health notice shown first in the Chinese build: one picture for two seconds, then it fades and start-up
// goes on to the opening or the title screen.
#pragma once

#include <memory>

#include "engine/scene/scene.h"

namespace eng {
class Layer;
class Sprite;
}  // namespace eng

class GameCounselScene : public eng::Scene {
public:
    static constexpr float kShowSeconds = 2.0f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kRemoveAfterFade = 0.01f;

    GameCounselScene();

    // Runs once: fades the picture out, removes it and its texture, and asks for the next scene.
    void startGame();

    bool _valid = true;

private:
    std::shared_ptr<eng::Sprite> _picture;
    std::shared_ptr<eng::Layer> _uiLayer;
};
