/*
 * Counts road steps by a breadth-first search from all the starting cells at once, so each cell
 * gets the distance to its nearest start.
 */
#include "app/launcher/autoplay/road_distances.h"

#include <array>

#include "app/launcher/autoplay/battle_view.h"

void RoadDistances::measure(const BattleView& view, std::span<const int> from,
                            const std::function<bool(int no)>& blocked) {
    // Cells count from 1, hence the extra entry; index 0 stays kUnreached.
    _steps.assign(static_cast<std::size_t>(view.cellCount) + 1, kUnreached);
    _queue.clear();
    for (const int no : from) {
        if (no < 1 || no > view.cellCount || _steps[static_cast<std::size_t>(no)] == 0) continue;
        _steps[static_cast<std::size_t>(no)] = 0;
        _queue.push_back(no);
    }
    for (std::size_t head = 0; head < _queue.size(); ++head) {
        const int no = _queue[head];
        const int column = (no - 1) % view.width;
        // 0 stands for no neighbour at a row's end, which keeps steps from wrapping into the next
        // row; the range check below drops it.
        const std::array<int, 4> next = {column > 0 ? no - 1 : 0, column < view.width - 1 ? no + 1 : 0, no - view.width,
                                         no + view.width};
        for (const int n : next) {
            if (n < 1 || n > view.cellCount || !view.road[static_cast<std::size_t>(n)]) continue;
            int& steps = _steps[static_cast<std::size_t>(n)];
            if (steps != kUnreached || (blocked && blocked(n))) continue;
            steps = _steps[static_cast<std::size_t>(no)] + 1;
            _queue.push_back(n);
        }
    }
}
