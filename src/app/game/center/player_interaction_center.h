// The battle's touch centre: turns the first finger's touches on the battle into drags out of the HUD's bars, taps
// on built towers (their range), on falling luck goods and on the road (the hero walks there), and scrolls of a map
// wider than the screen.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/vec2.h"

namespace eng {
class Touch;
}
class BuildTowerWdiget;
class BuildTrapWdiget;
class TestPlayer;

class PlayerInteractionCenter {
public:
    static constexpr float kDragStart = 10.0f;
    static constexpr float kTouchOffsetY = 150.0f;
    static constexpr float kScrollMargin = 80.0f;

    PlayerInteractionCenter();
    virtual ~PlayerInteractionCenter();

    /* WHAT THE BATTLE DIRECTOR ASKS */
    // Connects to the battle's touches once the map and the hero exist.
    virtual void start();
    virtual void update(float) {}
    // Ends a pending drag as its drop.
    virtual void cancelAllBuild();
    // Disconnects and forgets everything pending without carrying it out.
    virtual void clear();

    void setInter(bool enable) { _enableInter = enable; }
    // "Begin", "Move" and "End" from the world layer; every position comes from the model's touch record.
    void dealTouch(eng::Touch* touch, std::string_view touchName);
    void touchBegin();
    void touchMoved();
    void touchEnded();

    static eng::Vec2 clamp(eng::Vec2 p, float left, float right, float down, float up);
    // Posts the hero's run to a point of the map, as a tap on the road does.
    static void runHeroTo(TestPlayer& hero, const eng::Vec2& destination);

    bool _enableInter = true;  // while false every battle-map touch is ignored
    bool _isLockTouchMove = false;
    eng::Vec2 _touchPos;
    int _touchMapNo = 0;
    bool _hasMoveMap = false;
    std::optional<int> _itemId;
    std::optional<int> _towerId;
    std::unique_ptr<BuildTrapWdiget> _buildTrapWdiget;
    std::unique_ptr<BuildTowerWdiget> _buildTowerWdiget;

private:
    bool accepting() const;
    void placeWorld(const eng::Vec2& at);
    bool collectLuckGood();
    bool showTowerRange();
    void walkTo();
    // Detaches the pending drags before they finish, so that a resume they cause finds nothing pending.
    std::unique_ptr<BuildTrapWdiget> takeTrapDrag();
    std::unique_ptr<BuildTowerWdiget> takeTowerDrag();

    eng::Vec2 _scrollTo;
};

inline PlayerInteractionCenter* g_playerInteraction = nullptr;
