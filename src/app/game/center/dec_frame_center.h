// Spreads the battle's periodic scans (target choice, trigger checks, path refreshes) over frames: each registered
// object gets a phase in a pool of period 5 frames or in a slow pool of period 23, and scans only on its phase.
#pragma once

#include <cstdint>
#include <vector>

class DecFrameCenter {
public:
    static constexpr int PFRAME = 5;
    static constexpr int SLOW_PFRAME = 23;  // both periods are prime so the pools never fall into step
    static constexpr int kFrameWrap = 9999999;

    /* LIFE */
    void start();
    void clear() { start(); }

    /* MEMBERS */
    // Registers an id in the slow pool when slow, else in the normal pool; an id already there keeps its phase.
    void addObj(int objId, bool slow = false);
    // Frees the id's normal phase, or its slow phase when it has no normal one. An object that dies without it keeps
    // its phase, which no newcomer then gets.
    void decObj(int objId);
    // True when the id's scan is due this frame; an id in neither pool is always due.
    bool objIsUpdate(int objId) const;

    /* FRAME */
    // Once per unpaused battle frame; the step itself is not used.
    void update(float dt);

    int _frameNum = 0;
    int _frameMod = 0;
    int _frameModSlow = 0;

private:
    // One side of the centre: phases by object id (kNone where the id is not a member), and freed phases on a stack.
    struct Side {
        static constexpr std::int8_t kNone = -1;
        int period;
        std::vector<std::int8_t> phaseOf;
        std::vector<std::int8_t> freed;
        int nextAdd = 0;

        std::int8_t phase(int objId) const;
        void add(int objId);
        bool remove(int objId);
        void reset();
    };

    Side _normal{PFRAME, {}, {}, 0};
    Side _slow{SLOW_PFRAME, {}, {}, 0};
};

inline DecFrameCenter* g_decFrameCenter = nullptr;
