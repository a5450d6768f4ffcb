/*
 * Parses the recipes' cell text into lists of cells. Words are split at whitespace and read one by
 * one, then joined into a polyline or spanned into a rectangle. Bad text throws an error that
 * quotes it, but nothing here knows the map's size, so bounds are the caller's to check.
 */
#include "grid.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace levelgen {

namespace {

std::vector<Cell> parseCells(const std::string& text) {
    std::istringstream in(text);
    std::vector<Cell> cells;
    std::string word;
    while (in >> word) cells.push_back(parseCell(word));
    if (cells.empty()) throw std::runtime_error("empty cell list \"" + text + "\"");
    return cells;
}

int step(int from, int to) {
    return from < to ? 1 : (from > to ? -1 : 0);
}

}  // namespace

Cell parseCell(const std::string& text) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) throw std::runtime_error("\"" + text + "\" is not a cell x,y");
    try {
        // stoi's errors for text without a number and for one out of range both derive from
        // logic_error, so one catch covers them.
        return {std::stoi(text.substr(0, comma)), std::stoi(text.substr(comma + 1))};
    } catch (const std::logic_error&) {
        throw std::runtime_error("\"" + text + "\" is not a cell x,y");
    }
}

// Each leg leaves out its own first cell, so corners appear once: "1,1 3,1 3,2" gives 1,1 2,1 3,1
// 3,2. A stroke that crosses itself does list the crossing twice.
std::vector<Cell> parseStroke(const std::string& text) {
    const std::vector<Cell> points = parseCells(text);
    std::vector<Cell> cells{points.front()};
    for (size_t i = 1; i < points.size(); ++i) {
        const Cell from = points[i - 1];
        const Cell to = points[i];
        if (from.x != to.x && from.y != to.y) throw std::runtime_error("diagonal leg in stroke \"" + text + "\"");
        Cell c = from;
        while (c != to) {
            c.x += step(c.x, to.x);
            c.y += step(c.y, to.y);
            cells.push_back(c);
        }
    }
    return cells;
}

// The corners may come in either order, and a single cell is both of them. "2,3 1,2" gives 1,2 2,2
// 1,3 2,3.
std::vector<Cell> parseArea(const std::string& text) {
    const std::vector<Cell> corners = parseCells(text);
    const Cell a = corners.front();
    const Cell b = corners.back();
    std::vector<Cell> cells;
    for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y)
        for (int x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x) cells.push_back({x, y});
    return cells;
}

}  // namespace levelgen
