// The chapter medal's reward rule: when the next award is due and what it pays.
#pragma once

struct MedalCfg {
    static constexpr int cdMin = 5600;  // seconds until a medal's award is due, drawn between these two
    static constexpr int cdMax = 8800;
    static constexpr int awardId = 1;  // pearls
    static constexpr int numMin = 2;   // pearls per award, drawn between these two
    static constexpr int numMax = 10;
};
