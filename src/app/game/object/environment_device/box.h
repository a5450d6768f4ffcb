// The treasure box: the hero standing on it long enough (the time adds up over visits) opens it, which pays its
// awards and releases what the level bound to it.
#pragma once

#include "app/game/object/environment_device/opening_box.h"

class Box : public OpeningBox {
public:
    void construct(Object* owner, const morvix::Value& args) override;
    void update(float dt) override;
    void runFlyAction() override;
    // Hung on the hero at half its height; shown only while the hero stands on this box.
    void createProgressBar(Object& actor) override;

    eng::Vec2 _locPos;
    bool _isFinish = false;

private:
    bool _hasBar = false;
};
