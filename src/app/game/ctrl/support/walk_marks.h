// The statuses a walking job holds on its actor: its walking behaviour or "breath" while it stands off the road,
// and its job status, each set once and released once.
#pragma once

class Object;

struct WalkMarks {
    // The walking behaviour (moving) or "breath".
    void show(Object& actor, const char* behaviour, bool moving);
    // Both, where not held yet.
    void hold(Object& actor, const char* walking, const char* job);
    void release(Object& actor);

    bool _isMove = false;
    bool _isBreath = false;
    bool _isJob = false;
};
