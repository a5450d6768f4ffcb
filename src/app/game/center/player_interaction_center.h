// What the battle director asks of the battle's touch centre: connect to the battle's touches once the hero
// exists, run every frame (also paused), end a pending build when the battle resumes, and disconnect at the end.
#pragma once

class PlayerInteractionCenter {
public:
    virtual ~PlayerInteractionCenter() = default;
    virtual void start() = 0;
    virtual void update(float dt) = 0;
    virtual void cancelAllBuild() = 0;
    virtual void clear() = 0;

    bool _enableInter = true;  // while false every battle-map touch is ignored
};

inline PlayerInteractionCenter* g_playerInteraction = nullptr;
