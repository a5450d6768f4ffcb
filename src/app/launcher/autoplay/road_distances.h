// Steps along the road between cells of a BattleView: from a set of cells to every cell, optionally refusing to pass
// through cells the caller marks unsafe. A breadth-first walk on flat arrays kept between calls.
#pragma once

#include <functional>
#include <span>
#include <vector>

struct BattleView;

class RoadDistances {
public:
    static constexpr int kUnreached = 1 << 20;

    // From every cell of `from` (which may lie off the road, like a spawn point) over road cells; a cell for which
    // `blocked` answers true is neither entered nor passed.
    void measure(const BattleView& view, std::span<const int> from, const std::function<bool(int no)>& blocked = {});
    int operator[](int no) const { return _steps[static_cast<std::size_t>(no)]; }

private:
    std::vector<int> _steps;
    std::vector<int> _queue;
};
