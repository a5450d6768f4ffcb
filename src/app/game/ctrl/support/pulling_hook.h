// What the pull asks of the hook tower's hook skill: to hear that the pull has begun, so that it fires its hook and
// calls the pull's startAct when the hook arrives. Packets name the skill by its object id.
#pragma once

class PullCtrl;

class PullingHook {
public:
    virtual ~PullingHook() = default;
    virtual void pullBegun(PullCtrl& pull) = 0;
    // The live hook skill of that object id, or nullptr once it (or its tower) is gone.
    static PullingHook* find(int objectId);
};
