// The full-screen bomb while it flies and explodes: it keeps running on the paused frames that freeze the world.
#pragma once

class PowderKeg {
public:
    virtual ~PowderKeg() = default;
    virtual void update(float dt) = 0;
};

// Set while a bomb is on its way; the bomb clears it when it is done.
inline PowderKeg* g_powderKeg = nullptr;
