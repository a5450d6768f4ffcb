// The screen shown while the next scene's textures load: a water-filled window with the running hero, the load
// percentage and a random hint. It enters its target once every load of the batch has called back.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene.h"

namespace eng {
class Label;
}

class LoadingScene : public eng::Scene {
public:
    static constexpr float kLabelSize = 40.0f;

    // Builds the screen, then starts the target's loads.
    explicit LoadingScene(std::string sceneName);

    // Shows the progress; enters the target once every load has completed.
    void update(float dt) override;

    // Asks for the screen's pictures in the background, so that building the first loading scene does not decode
    // them on the game-loop thread.
    static void preloadPictures();

    // The ceiling of progress x 100, followed by a percent sign.
    static std::string percentText(double progress);

    const std::string _sceneName;
    bool _hasIn = false;

private:
    void buildScreen();
    void addHint();

    std::shared_ptr<eng::Label> _percent;
};
