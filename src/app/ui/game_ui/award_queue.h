// The HUD's award fly-ins: awards won in battle rise where they were won and fly, 0.3 s apart, to the coin counter
// or their item slot, where they are credited to the battle on arrival.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/types.h"
#include "morvix/value.h"

namespace eng {
class Node;
}

class AwardQueue {
public:
    static constexpr int kTag = 1000001;  // above the battle pause's threshold: awards fly while it holds
    static constexpr float kRise = 0.3f;
    static constexpr float kHold = 0.2f;
    static constexpr float kFlight = 0.4f;
    static constexpr int kGoldCardId = -1;

    // Where an award flies: the item slot or coin icon of the HUD, or null when it has none.
    using TargetOf = std::function<eng::Node*(const morvix::Value& award)>;

    // The HUD outlives the queue's steps, which run as actions on the HUD and the icons.
    AwardQueue(eng::Node& hud, TargetOf targetOf);

    // award {id, num, pos}; boxPos the point on the HUD where it starts, else above the hero.
    void add(const morvix::Value& award, std::optional<eng::Vec2> boxPos);
    bool idle() const { return _cIdx == 0; }

    // The sparkle over a HUD icon that has just received something.
    static void sparkle(eng::Node& on);

private:
    struct Queued {
        morvix::Value award;
        std::optional<eng::Vec2> boxPos;
    };

    void showAward();
    static void credit(const morvix::Value& award);

    eng::Node& _hud;
    TargetOf _targetOf;
    std::vector<Queued> _showList;
    std::size_t _cIdx = 0;  // 1-based index of the next award to launch; 0 while idle
};
