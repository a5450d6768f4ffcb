// The rolling stone: once given its direction it rolls along the road, crushing the enemies on the ground on its
// line and warning those near it, which flee; it is gone at the end of its line.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/game/object/directed.h"
#include "app/game/object/trap/trap_base.h"

namespace eng {
class Sprite;
}

class RollingStone : public TrapBase, public Directed {
public:
    static constexpr double kDamage = 999999.0;
    static constexpr float kSpeed = 130.0f;     // map pixels a second
    static constexpr float kSpin = 300.0f;      // degrees a second
    static constexpr double kWarnEvery = 0.16;  // seconds
    static constexpr int kWarnCells = 3;

    void construct(Object* owner, const morvix::Value& args) override;
    void init(const morvix::Value& args) override;
    void update(float dt) override;
    void die() override;

    /* FACING */
    void setDir(Direction dir) override;
    Direction getDir() const override { return _dir; }
    // A rolling stone cannot be stopped.
    void setWork(bool work) override;

    // From the cell it was laid on: the road ahead up to the first cell that is not passable road; the row's edge
    // cell and the map's edge cell end it whatever they are.
    void computeLine();

    Direction _dir = Direction::Left;
    eng::Vec2 _unit;
    float _reach = 0.0f;  // the stone's radius
    std::vector<int> _line;
    eng::Vec2 _target;  // the centre of the line's last cell
    double _warnTime = kWarnEvery;
    float _angle = 0.0f;
    bool _rolling = false;
    bool _work = false;
    std::shared_ptr<eng::Sprite> _stone;
    std::optional<int> _sound;

private:
    void startRolling();
    bool passedTarget() const;
    void warn();
    void crush();
    bool onLine(int no) const;

    // The warned cells of one warning and the way away from the stone on each: the stone's own and three each way.
    std::array<std::pair<int, Direction>, 1 + 4 * kWarnCells> _marks{};
    int _markCount = 0;
};
