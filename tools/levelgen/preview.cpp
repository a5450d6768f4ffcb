/*
 * Paints the planned map onto rows of characters in passes, each later one overwriting the
 * earlier, so a spawn digit or the hero hides the road beneath it.
 */
#include "preview.h"

namespace levelgen {

std::string previewText(const MapPlan& map) {
    const Grid& g = map.grid;
    std::vector<std::string> rows(g.height(), std::string(g.width(), '~'));
    const auto put = [&](Cell c, char ch) {
        // Row 0 is the top of the map, so y = height lands there and y = 1 in the last row; cells
        // outside the grid are dropped.
        if (g.contains(c)) rows[g.height() - c.y][c.x - 1] = ch;
    };
    for (const auto& d : map.garnish) put(d.at, '.');
    for (int y = 1; y <= g.height(); ++y)
        for (int x = 1; x <= g.width(); ++x) {
            const Cell c{x, y};
            if (map.pathAt(c) != -1) put(c, map.pathAt(c) == 1 ? '#' : '=');
            if (map.tabAt(c) == 2) put(c, 'T');
            if (map.tabAt(c) == 3) put(c, 't');
            if (map.tabAt(c) == 4) put(c, 'X');
        }
    for (const auto& d : map.devices)
        for (const Cell c : d.cells) put(c, 'D');
    for (const auto& b : map.boxes) {
        put(b.at, 'B');
        for (const auto& s : b.sealed) put(s.at, 'b');
    }
    // Digits wrap after 9: the tenth spawn shows as '1' again.
    for (size_t i = 0; i < map.spawns.size(); ++i) put(map.spawns[i], static_cast<char>('1' + i % 9));
    put(map.hero, 'H');
    std::string text;
    for (int r = 0; r < g.height(); ++r) text += rows[r] + "\n";
    return text;
}

}  // namespace levelgen
