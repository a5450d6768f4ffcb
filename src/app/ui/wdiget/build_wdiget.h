// What the tower and the trap drag out of a HUD bar share: the ghost above the finger, the pulsing highlight of the
// target cell, the battle paused for the drag, and its end: the drop builds at the ghost's cell and the battle is
// given back a moment later.
#pragma once

#include <memory>
#include <optional>

#include "engine/base/vec2.h"
#include "morvix/value.h"

namespace eng {
class Sprite;
}

class BuildWdiget {
public:
    virtual ~BuildWdiget();

    // The ghost, made once; the touch centre moves it.
    eng::Sprite* ghost() const { return _ghost.get(); }
    // Re-reads the ghost's position and moves the highlight to its cell when the kind may go there.
    void updateTargetNo();
    // The drop: builds at the ghost's latest cell when allowed, then gives the pause back. Runs once.
    void remove();

    virtual bool checkCanBuild(int no) const = 0;

    int _tid = 0;
    eng::Vec2 _endPos;
    bool _canResume = false;

protected:
    // highlightZ: where on the HUD the highlight lies.
    BuildWdiget(int tid, int highlightZ);
    // Makes the ghost from the kind's picture on the HUD.
    void makeGhost(const morvix::Value& properties);
    // The cell under the ghost, none off the map.
    std::optional<int> targetCell() const;
    virtual void build() = 0;
    virtual void targetChanged(std::optional<int>) {}
    // Takes away what the kind showed besides the ghost and the highlight.
    virtual void tearDown() {}

    std::shared_ptr<eng::Sprite> _ghost;
    std::shared_ptr<eng::Sprite> _targetBrick;

private:
    bool _finished = false;
};
