// Route queries of the grid path finder, side by side with Boost.Graph's breadth-first search on a grid graph (what
// a programmer would reach for instead) and with a plain breadth-first search over a flat array (about the least
// a fresh query can cost). All three answer the same queries on the same grids with the same list of cell centres.
// The grids: level 22's roads (its spawn point lies furthest from the hero of all 20 x 11 levels) and a 200 x 200
// grid with a quarter of its cells walled at random. Targets: a fresh query at most 1.3 x the flat search and
// 0.2 x Boost.Graph; 200 queries to one target (a frame of chasers) under 20 us on the level.
// On a busy machine: --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true (the ratios take the
// fastest repetition of each).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <boost/graph/breadth_first_search.hpp>
#include <boost/graph/filtered_graph.hpp>
#include <boost/graph/grid_graph.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "native/path_finding.h"
#include "support/bench_main.h"

namespace {

using Route = qn::PathFinding::Route;

struct Grid {
    int width = 0;
    int height = 0;
    eng::Size cell{96.0f, 96.0f};
    std::vector<char> open;  // by cell number - 1
    int start = 0;           // cell numbers
    int target = 0;

    eng::Vec2 centre(int index) const {
        return {(static_cast<float>(index % width) + 0.5f) * cell.width,
                (static_cast<float>(index / width) + 0.5f) * cell.height};
    }
};

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "path_bench: %s\n", what.c_str());
    std::exit(1);
}

int property(const nlohmann::json& object, const char* name) {
    for (const auto& p : object.value("properties", nlohmann::json::array()))
        if (p["name"] == name) return p["value"];
    return 0;
}

// The passable roads of a level map, from its spawn point 1 to the hero.
Grid levelGrid(int level) {
    const std::string path =
        std::string(FZ_SOURCE_DIR) + "/res/config/tollgate_tiled_" + std::to_string(level) + ".json";
    std::ifstream in(path);
    if (!in) fail("cannot read " + path);
    const nlohmann::json map = nlohmann::json::parse(in);
    Grid g;
    g.width = map["width"];
    g.height = map["height"];
    g.cell = {map["tilewidth"].get<float>(), map["tileheight"].get<float>()};
    g.open.assign(static_cast<std::size_t>(g.width * g.height), 0);
    // Tile-map objects measure y downward from the map's top edge.
    const auto cellNo = [&](double x, double y) {
        return static_cast<int>(x / g.cell.width) + 1 + (g.height - 1 - static_cast<int>(y / g.cell.height)) * g.width;
    };
    for (const auto& layer : map["layers"]) {
        for (const auto& o : layer.value("objects", nlohmann::json::array())) {
            const double x = o["x"], y = o["y"], w = o["width"], h = o["height"];
            if (layer["name"] == "player") g.target = cellNo(x + w / 2, y + h / 2);
            if (layer["name"] == "createPoint" && property(o, "pointId") == 1) g.start = cellNo(x + w / 2, y + h / 2);
            if (layer["name"] != "road" || property(o, "isSafe") != 1) continue;
            for (double cx = x + g.cell.width / 2; cx < x + w; cx += g.cell.width)
                for (double cy = y + g.cell.height / 2; cy < y + h; cy += g.cell.height) g.open[cellNo(cx, cy) - 1] = 1;
        }
    }
    if (g.start == 0 || g.target == 0) fail(path + " has no spawn point 1 or no hero");
    return g;
}

/* THE THREE FINDERS, one interface: setOpen(no, open) and route(from, to, route) */

class OurFinder {
public:
    explicit OurFinder(const Grid& g) : _finder({0.0f, 0.0f}, g.cell, g.width, g.height) {
        for (int no = 1; no <= g.width * g.height; ++no)
            if (!g.open[no - 1]) _finder.setNodeInf(no, false);
    }
    void setOpen(int no, bool open) { _finder.setNodeInf(no, open); }
    bool route(int from, int to, Route& route) { return _finder.getPathByNo(from, to, route); }

private:
    qn::PathFinding _finder;
};

// Breadth-first from the start until the target is reached, then back along the parents; buffers kept.
class FlatBfs {
public:
    explicit FlatBfs(const Grid& g) : _g(g), _parent(g.open.size()), _queue(g.open.size()) {}
    void setOpen(int no, bool open) { _g.open[no - 1] = open; }
    bool route(int from, int to, Route& route) {
        route.clear();
        const int w = _g.width, cells = w * _g.height, s = from - 1, t = to - 1;
        if (!_g.open[t]) return false;
        std::fill(_parent.begin(), _parent.end(), -1);
        _parent[s] = s;
        std::size_t head = 0, tail = 0;
        _queue[tail++] = s;
        while (head < tail && _parent[t] < 0) {
            const int c = _queue[head++], x = c % w;
            const int next[4] = {x + 1 < w ? c + 1 : -1, x > 0 ? c - 1 : -1, c + w < cells ? c + w : -1, c - w};
            for (const int n : next)
                if (n >= 0 && _g.open[n] && _parent[n] < 0) {
                    _parent[n] = c;
                    _queue[tail++] = n;
                }
        }
        return _parent[t] >= 0 && walkBack(
                                      _g, [this](int c) { return _parent[c]; }, s, t, route);
    }

    // Writes the cells from s to t into `route`, following parentOf(cell) back from t.
    template <class ParentOf>
    static bool walkBack(const Grid& g, ParentOf parentOf, int s, int t, Route& route) {
        std::size_t length = 1;
        for (int c = t; c != s; c = parentOf(c)) ++length;
        route.resize(length);
        for (int c = t; length-- > 0; c = parentOf(c)) route[length] = g.centre(c);
        return true;
    }

private:
    Grid _g;
    std::vector<int> _parent;
    std::vector<int> _queue;
};

// Boost.Graph as its manual shows it: a grid graph with the walls filtered out, breadth_first_search from the
// start recording predecessors.
class BoostBfs {
public:
    using Cells = boost::grid_graph<2>;
    using Vertex = Cells::vertex_descriptor;
    struct OpenCell {
        const Cells* cells = nullptr;
        const std::vector<char>* open = nullptr;
        bool operator()(const Vertex& v) const { return (*open)[get(boost::vertex_index, *cells, v)]; }
    };

    explicit BoostBfs(const Grid& g)
        : _g(g),
          _cells(boost::array<std::size_t, 2>{{static_cast<std::size_t>(g.width), static_cast<std::size_t>(g.height)}}),
          _graph(_cells, boost::keep_all(), OpenCell{&_cells, &_g.open}),
          _pred(g.open.size()) {}
    void setOpen(int no, bool open) { _g.open[no - 1] = open; }
    bool route(int from, int to, Route& route) {
        route.clear();
        if (!_g.open[to - 1]) return false;
        for (std::size_t i = 0; i < _pred.size(); ++i) _pred[i] = vertex(i, _cells);
        const auto predecessors = boost::make_iterator_property_map(_pred.begin(), get(boost::vertex_index, _cells));
        boost::breadth_first_search(
            _graph, vertex(from - 1, _cells),
            boost::visitor(boost::make_bfs_visitor(boost::record_predecessors(predecessors, boost::on_tree_edge()))));
        const auto parentOf = [this](int c) { return static_cast<int>(get(boost::vertex_index, _cells, _pred[c])); };
        if (to != from && parentOf(to - 1) == to - 1) return false;
        return FlatBfs::walkBack(_g, parentOf, from - 1, to - 1, route);
    }

private:
    Grid _g;
    Cells _cells;
    boost::filtered_graph<Cells, boost::keep_all, OpenCell> _graph;
    std::vector<Vertex> _pred;
};

// Walls at random, the first seed that leaves a way from the bottom-left corner to the top-right one.
Grid randomGrid(int side, double wallShare) {
    Grid g;
    g.width = g.height = side;
    g.open.resize(static_cast<std::size_t>(side * side));
    g.start = 1;
    g.target = side * side;
    Route route;
    for (unsigned seed = 1;; ++seed) {
        std::mt19937 rng(seed);
        std::bernoulli_distribution wall(wallShare);
        for (char& c : g.open) c = wall(rng) ? 0 : 1;
        g.open[g.start - 1] = g.open[g.target - 1] = 1;
        if (FlatBfs(g).route(g.start, g.target, route)) return g;
    }
}

/* THE CASES */

// A passable cell off the start-to-target route, whose opening and closing changes the grid but not the answer.
int cellOffTheRoute(const Grid& g, const Route& route) {
    for (int no = 1; no <= g.width * g.height; ++no) {
        const eng::Vec2 c = g.centre(no - 1);
        if (g.open[no - 1] && std::find(route.begin(), route.end(), c) == route.end()) return no;
    }
    fail("no passable cell off the route");
}

// A wall far from the route: toggled twice before each query, so our finder drops its fields and the grid stays.
int wallCell(const Grid& g) {
    for (int no = g.width * g.height; no >= 1; --no)
        if (!g.open[no - 1]) return no;
    fail("no wall");
}

template <class Finder>
void freshQuery(benchmark::State& state, const Grid& g) {
    Finder finder(g);
    Route route;
    const int wall = wallCell(g);
    for (auto _ : state) {
        finder.setOpen(wall, true);
        finder.setOpen(wall, false);
        benchmark::DoNotOptimize(finder.route(g.start, g.target, route));
    }
}

template <class Finder>
void queryAfterChange(benchmark::State& state, const Grid& g, int cell) {
    Finder finder(g);
    Route route;
    bool open = true;
    for (auto _ : state) {
        open = !open;
        finder.setOpen(cell, open);
        benchmark::DoNotOptimize(finder.route(g.start, g.target, route));
    }
}

// One frame of 200 chasers on the road cells, each with its own route buffer, all heading for the hero.
template <class Finder>
void chaseFrame(benchmark::State& state, const Grid& g) {
    Finder finder(g);
    std::vector<int> road;
    for (int no = 1; no <= g.width * g.height; ++no)
        if (g.open[no - 1]) road.push_back(no);
    std::vector<Route> routes(200);
    for (auto _ : state)
        for (std::size_t i = 0; i < routes.size(); ++i)
            benchmark::DoNotOptimize(finder.route(road[i % road.size()], g.target, routes[i]));
}

void checkAgreement(const std::string& name, const Grid& g) {
    Route ours, flat, boost;
    const bool found = OurFinder(g).route(g.start, g.target, ours);
    FlatBfs(g).route(g.start, g.target, flat);
    BoostBfs(g).route(g.start, g.target, boost);
    if (!found || ours.size() != flat.size() || ours.size() != boost.size())
        fail(name + ": the finders disagree (" + std::to_string(ours.size()) + ", " + std::to_string(flat.size()) +
             ", " + std::to_string(boost.size()) + " points)");
    std::printf("%s: %dx%d, route of %zu cells\n", name.c_str(), g.width, g.height, ours.size());
}

// Keeps each benchmark's time per iteration, the least of its repetitions, for the ratios printed at the end.
class Recorder : public fz_bench::Reporter {
public:
    Recorder() : Reporter(OO_Tabular) {}  // plain text, for logs
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                const double s = run.real_accumulated_time / static_cast<double>(run.iterations);
                const auto [it, added] = seconds.emplace(run.benchmark_name(), s);
                if (!added) it->second = std::min(it->second, s);
            }
        Reporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
    if (!fz_bench::initialize(argc, argv)) return 2;
    const Grid level = levelGrid(22);
    const Grid open200 = randomGrid(200, 0.25);
    checkAgreement("level 22", level);
    checkAgreement("random 200", open200);
    Route levelRoute;
    OurFinder(level).route(level.start, level.target, levelRoute);
    const int changed = cellOffTheRoute(level, levelRoute);

    const auto add = [](const std::string& name, auto fn) {
        benchmark::RegisterBenchmark(name.c_str(), fn)->Unit(benchmark::kMicrosecond);
    };
    const auto addCase = [&]<class Finder>(const std::string& finder) {
        add("level/fresh/" + finder, [&](benchmark::State& s) { freshQuery<Finder>(s, level); });
        add("random200/fresh/" + finder, [&](benchmark::State& s) { freshQuery<Finder>(s, open200); });
        add("level/afterChange/" + finder, [&](benchmark::State& s) { queryAfterChange<Finder>(s, level, changed); });
        add("level/chase200/" + finder, [&](benchmark::State& s) { chaseFrame<Finder>(s, level); });
    };
    addCase.operator()<OurFinder>("ours");
    addCase.operator()<FlatBfs>("flat");
    addCase.operator()<BoostBfs>("boost");

    Recorder recorder;
    const int code = fz_bench::runRegistered(recorder);

    const auto& t = recorder.seconds;
    std::printf("\n%-22s %10s %12s %12s\n", "case", "ours (us)", "ours/flat", "ours/boost");
    for (const char* c : {"level/fresh", "random200/fresh", "level/afterChange", "level/chase200"}) {
        const std::string k = c;
        if (!t.count(k + "/ours") || !t.count(k + "/flat") || !t.count(k + "/boost")) continue;
        const double ours = t.at(k + "/ours");
        std::printf("%-22s %10.3f %12.3f %12.4f\n", c, ours * 1e6, ours / t.at(k + "/flat"), ours / t.at(k + "/boost"));
    }
    return code;
}
