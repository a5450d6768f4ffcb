// The battle's world layer: holds the map, every battle object and the foreground layer, hands the first finger's
// touches to the battle's touch event, and joins the main update slot while it is on the stage.
#pragma once

#include "engine/scene/layer.h"

namespace eng {
class Touch;
}

class GameLayer : public eng::Layer {
public:
    // Loads the battle model's level and builds the background, background interface and foreground layers, so
    // the battle model must exist.
    GameLayer();
    std::string_view getClassName() const override { return "GameLayer"; }

    void onEnter() override;
    void onExit() override;
    // The battle's frame while a director exists; nothing once the battle has been left.
    void update(float dt) override;

    /* TOUCHES of the first finger; nothing once the battle has been left */
    void onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    // A touch that the platform cancels is not listened to: it brings no end, and what it started stays pending.
    void onTouchEnded(const eng::Touch& touch);
};
