#include "map_plan.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace levelgen {

namespace {

// Mirrored layouts turn the directions their objects face (Direction: 1 right, 2 up, 3 left, 4 down).
int flipDir(int dir, Flip f) {
    if (f.x && (dir == 1 || dir == 3)) return 4 - dir;
    if (f.y && (dir == 2 || dir == 4)) return 6 - dir;
    return dir;
}

// Kinds whose "dir" is a Direction; the bridges that flex or rotate use it for an orientation instead.
bool dirIsDirection(const std::string& kind) {
    return kind != "flexbridge" && kind != "rotatebridge1";
}

void flipProps(nlohmann::json& props, Flip f, bool isDirection) {
    if (isDirection && props.contains("dir")) props["dir"] = flipDir(props["dir"].get<int>(), f);
}

bool isRoad(const MapPlan& m, Cell c) {
    return m.grid.contains(c) && m.pathAt(c) != -1;
}

int chebyshev(Cell a, Cell b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

const Cell kSides[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

// The battle HUD's bars hide the map's two bottom rows and its top row: no place is chosen there.
constexpr int kRowsUnderBottomBar = 2;
constexpr int kRowsUnderTopBar = 1;

std::set<Cell> takenCells(const MapPlan& m) {
    std::set<Cell> taken(m.spawns.begin(), m.spawns.end());
    taken.insert(m.hero);
    for (const auto& d : m.devices) taken.insert(d.cells.begin(), d.cells.end());
    for (const auto& b : m.boxes) taken.insert(b.at);
    for (const auto& t : m.towers) taken.insert(t.at);
    for (const auto& t : m.traps) taken.insert(t.at);
    return taken;
}

// Off-road cells beside the road, best first: a place that sees more road within two cells serves more of it,
// and crowding places next to each other wastes the road they could cover.
std::vector<Cell> pickBesideRoad(MapPlan& m, int count, const std::set<Cell>& taken, bool straightOnly) {
    std::vector<Cell> chosen;
    for (int n = 0; n < count; ++n) {
        int bestScore = -1000;
        Cell best;
        for (int y = kRowsUnderBottomBar + 1; y <= m.grid.height() - kRowsUnderTopBar; ++y)
            for (int x = 1; x <= m.grid.width(); ++x) {
                const Cell c{x, y};
                if (m.pathAt(c) != -1 || m.tabAt(c) != -1 || taken.count(c)) continue;
                int sides = 0;
                for (const Cell s : kSides) sides += isRoad(m, {x + s.x, y + s.y});
                if (sides == 0 || (straightOnly && sides != 1)) continue;
                int score = 0;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) score += isRoad(m, {x + dx, y + dy});
                for (const Cell o : chosen) score -= chebyshev(o, c) <= 1 ? 6 : (chebyshev(o, c) <= 2 ? 2 : 0);
                if (score > bestScore) {
                    bestScore = score;
                    best = c;
                }
            }
        if (bestScore == -1000) throw std::runtime_error("no room for " + std::to_string(count) + " places");
        chosen.push_back(best);
        m.tabAt(best) = 0;  // reserved while picking, set by the caller
    }
    return chosen;
}

// Road distances from the hero's cell, by cell number - 1 (-1 off the road).
std::vector<int> distancesFromHero(const MapPlan& m) {
    eng::CellGrid::Reach reach;
    m.grid.reach(
        m.grid.number(m.hero), m.grid.cellCount(), [&m](int no) { return isRoad(m, m.grid.coord(no)); }, reach);
    return std::move(reach.steps);
}

// Trap places on the way from the spawn points to the hero, spread out along each way and never right at
// either end, so the player has room to lay traps in front of the hero.
std::vector<Cell> pickOnRoad(const MapPlan& m, int count, const std::set<Cell>& taken) {
    const std::vector<int> dist = distancesFromHero(m);
    std::vector<std::vector<Cell>> ways;
    for (const Cell spawn : m.spawns) {
        std::vector<Cell> way;
        Cell c = spawn;
        while (dist[m.grid.number(c) - 1] > 0) {
            way.push_back(c);
            for (const Cell s : kSides) {
                const Cell n{c.x + s.x, c.y + s.y};
                if (isRoad(m, n) && dist[m.grid.number(n) - 1] == dist[m.grid.number(c) - 1] - 1) {
                    c = n;
                    break;
                }
            }
        }
        std::reverse(way.begin(), way.end());  // nearest the hero first
        ways.push_back(way);
    }
    std::vector<Cell> chosen;
    for (size_t stepIndex = 2; chosen.size() < static_cast<size_t>(count); stepIndex += 2) {
        bool any = false;
        for (const auto& way : ways) {
            if (stepIndex + 1 >= way.size()) continue;
            any = true;
            const Cell c = way[stepIndex];
            // Closed road under a bridge is no place for a trap.
            if (m.pathAt(c) != 1 || taken.count(c) || std::find(chosen.begin(), chosen.end(), c) != chosen.end())
                continue;
            chosen.push_back(c);
            if (chosen.size() == static_cast<size_t>(count)) break;
        }
        if (!any) break;
    }
    return chosen;
}

Places flipPlaces(const Places& p, const Grid& g, Flip f) {
    Places out = p;
    for (auto& c : out.cells) c = g.flipped(c, f);
    return out;
}

void requireInside(const Grid& g, Cell c, const std::string& what) {
    if (!g.contains(c))
        throw std::runtime_error(what + " at " + std::to_string(c.x) + "," + std::to_string(c.y) + " is off the map");
}

void requireRoad(const MapPlan& m, Cell c, const std::string& what) {
    requireInside(m.grid, c, what);
    if (m.pathAt(c) == -1)
        throw std::runtime_error(what + " at " + std::to_string(c.x) + "," + std::to_string(c.y) + " is not on a road");
}

// Decorations: one island piece per screen corner, a stone on two sides, and a few plants and shells out on the
// water away from the roads. Which ones and where follows the level id, so every level looks a little different.
std::vector<Garnish> planGarnish(const MapPlan& m, int levelId) {
    const Grid& g = m.grid;
    std::vector<Garnish> out{{11, {2, 2}, false},
                             {12, {g.width() - 1, 2}, false},
                             {13, {2, g.height() - 1}, false},
                             {14, {g.width() - 1, g.height() - 1}, false},
                             {21, {1, g.height() / 2 + 2}, false},
                             {22, {g.width(), g.height() / 2}, false}};
    const std::set<Cell> taken = takenCells(m);
    std::vector<Cell> open;
    for (int y = 2; y < g.height(); ++y)
        for (int x = 3; x < g.width() - 1; ++x) {
            const Cell c{x, y};
            bool clear = true;
            for (int dy = -1; dy <= 1 && clear; ++dy)
                for (int dx = -1; dx <= 1 && clear; ++dx) {
                    const Cell n{x + dx, y + dy};
                    clear = !g.contains(n) || (m.pathAt(n) == -1 && m.tabAt(n) == -1 && !taken.count(n));
                }
            if (clear) open.push_back(c);
        }
    static const int kLoose[] = {31, 32, 41, 42, 43, 44, 45, 46, 47, 48, 49, 410, 411, 412};
    unsigned seed = static_cast<unsigned>(levelId) * 2654435761u;
    std::vector<Cell> used;
    for (int n = 0; n < 5 && !open.empty(); ++n) {
        seed = seed * 1103515245u + 12345u;
        const Cell c = open[(seed >> 8) % open.size()];
        if (std::any_of(used.begin(), used.end(), [&](Cell u) { return chebyshev(u, c) < 3; })) continue;
        used.push_back(c);
        out.push_back({kLoose[(seed >> 16) % std::size(kLoose)], c, ((seed >> 4) & 1) != 0});
    }
    return out;
}

// Towers are built at level 1 and never upgraded in battle, so from the campaign's middle on a few stronger towers
// stand on the best of the chosen places from the start: one more every two steps of difficulty.
void addVeterans(MapPlan& m, const std::vector<Cell>& places, double power, int wanted) {
    static const char* const kKinds[] = {"xiaopaota", "frozenlaser", "yinbota"};
    const int count = std::min(static_cast<int>(places.size()) / 3,
                               wanted >= 0 ? wanted : std::max(0, static_cast<int>((power - 4) / 2)));
    for (int i = 0; i < count; ++i) {
        const char* kind = kKinds[i % std::size(kKinds)];
        const int level = power >= 8 && std::string_view(kind) != "frozenlaser" ? 3 : 2;
        m.towers.push_back({kind, places[i], level, nlohmann::json::object()});
    }
}

}  // namespace

MapPlan planMap(const Layout& layout, const Level& level) {
    const Grid& g = layout.grid;
    const Flip f = level.flip;
    MapPlan m;
    m.grid = g;
    m.path.assign(g.width() * g.height(), -1);
    m.tab.assign(g.width() * g.height(), -1);
    for (const auto& stroke : layout.blocked)
        for (const Cell c : stroke) {
            requireInside(g, g.flipped(c, f), "closed road");
            m.pathAt(g.flipped(c, f)) = 0;
        }
    for (const auto& stroke : layout.roads)
        for (const Cell c : stroke) {
            requireInside(g, g.flipped(c, f), "road");
            m.pathAt(g.flipped(c, f)) = 1;
        }
    for (const Cell s : layout.spawns) m.spawns.push_back(g.flipped(s, f));
    m.hero = g.flipped(layout.hero, f);
    for (const Cell s : m.spawns) requireRoad(m, s, "spawn point");
    requireRoad(m, m.hero, "hero");

    for (Device d : level.devices) {
        for (auto& c : d.cells) {
            c = g.flipped(c, f);
            requireInside(g, c, d.kind);
        }
        std::sort(d.cells.begin(), d.cells.end(), [&](Cell a, Cell b) { return g.number(a) < g.number(b); });
        for (const Cell c : d.cells)
            if (c == m.hero || std::find(m.spawns.begin(), m.spawns.end(), c) != m.spawns.end())
                throw std::runtime_error(d.kind + " covers the hero's start or a spawn point");
        if (d.to) d.to = g.flipped(*d.to, f);
        flipProps(d.props, f, dirIsDirection(d.kind));
        m.devices.push_back(d);
    }
    for (Box b : level.boxes) {
        b.at = g.flipped(b.at, f);
        requireInside(g, b.at, b.kind);
        for (auto& s : b.sealed) s.at = g.flipped(s.at, f);
        m.boxes.push_back(b);
    }
    for (Placed p : level.mapTowers) {
        p.at = g.flipped(p.at, f);
        flipProps(p.props, f, true);
        m.towers.push_back(p);
    }
    for (Placed p : level.mapTraps) {
        p.at = g.flipped(p.at, f);
        flipProps(p.props, f, true);
        requireRoad(m, p.at, p.name);
        m.traps.push_back(p);
    }

    Places towers = flipPlaces(level.towerPlaces.value_or(layout.towers), g, f);
    Places traps = flipPlaces(level.trapPlaces.value_or(layout.traps), g, f);
    // Later levels send more and tougher enemies down the same roads: a few more chosen places keep them winnable.
    const int growth = static_cast<int>(campaignPower(level) / 3);
    if (towers.count > 0) towers.count += growth;
    if (traps.count > 0) traps.count += growth / 2;
    const Places special = flipPlaces(level.specialPlaces.value_or(layout.special), g, f);
    for (const Cell c : traps.cells) {
        requireRoad(m, c, "trap place");
        m.tabAt(c) = 3;
    }
    for (const Cell c : towers.cells) {
        requireInside(g, c, "tower place");
        m.tabAt(c) = 2;
    }
    for (const Cell c : special.cells) {
        requireInside(g, c, "special place");
        m.tabAt(c) = 4;
    }
    // A tower standing on the map from the start stands on a place of its kind.
    for (const auto& t : m.towers) m.tabAt(t.at) = m.tabAt(t.at) == -1 ? 2 : m.tabAt(t.at);
    std::set<Cell> taken = takenCells(m);
    for (const auto& b : m.boxes)
        for (const auto& s : b.sealed) taken.insert(s.at);
    for (const Cell c : pickOnRoad(m, traps.count, taken)) m.tabAt(c) = 3;
    const std::vector<Cell> chosenTowers = pickBesideRoad(m, towers.count, taken, false);
    for (const Cell c : chosenTowers) m.tabAt(c) = 2;
    addVeterans(m, chosenTowers, campaignPower(level), level.veterans);
    for (const Cell c : pickBesideRoad(m, special.count, taken, true)) m.tabAt(c) = 4;
    for (int i = 0; i < g.width() * g.height(); ++i)
        if (m.path[i] != -1 && m.tab[i] == -1) m.tab[i] = 1;
    if (!level.noGarnish) m.garnish = planGarnish(m, level.id);
    return m;
}

}  // namespace levelgen
