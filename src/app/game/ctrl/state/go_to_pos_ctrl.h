// The hero's walk to a tapped road point: plans the road path, walks it, lays a trail of footprints to the
// destination that shortens as the hero walks, and freezes the battle for a moment with a danger warning when the
// path's first cells hold enemies. A new tap re-plans the same walk; arrival ends it standing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game/center/path_finding_center.h"
#include "app/game/ctrl/control.h"
#include "app/game/ctrl/state/road_walk.h"
#include "engine/scene/label.h"

namespace eng {
class Node;
}

class GoToPosCtrl : public Control {
public:
    static constexpr std::size_t MinLen = 8;
    static constexpr std::size_t FdRange = 5;
    static constexpr float ttdt = 0.2f;
    static constexpr unsigned ttTm = 4;

    /* HOOKS */
    void construct(Object* owner, const morvix::Value& args) override;
    void init(const morvix::Value& data) override;
    void begin() override;
    void update(float dt) override;
    bool pause() override;
    void resume() override;
    void refresh(const morvix::Value& data) override;
    void finish() override;
    const std::vector<eng::Vec2>* path() const override { return _moveByPath ? &_path : nullptr; }

    // With autoRefresh, only once the hero has moved half a cell since the last redraw.
    void drawPathFootprint(bool autoRefresh);
    // True when the path runs into enemies and the warning froze the battle.
    bool checkWarn();
    // The warning's text over the hero; the battle makes one as it loads, so the first warning finds its font open.
    static std::shared_ptr<eng::Label> createWarningText();

    std::optional<eng::Vec2> _destination;
    std::string _moveType = "walk";
    PathFinding::Path _path;
    PathFinding::Path _oriPathVec;
    std::optional<MoveByPath> _moveByPath;
    std::shared_ptr<eng::Node> _footprintNode;
    std::vector<eng::Node*> _footprintSps;  // children of the footprint node
    eng::Vec2 _playerLastPos;

private:
    bool plan();
    void endWalk();
    void announce();
    void addFootprints(const eng::Vec2& from, const eng::Vec2& to, int first);
    static void flash(eng::Node& node);

    road_walk::WalkLook _behaviour;
    road_walk::StatusHold _job{StatusSlot::curJob};
};
