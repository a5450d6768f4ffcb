// Speed of the utility library's hot operations: the state-transition query, stored-record text and module copies.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "morvix/data_table.h"
#include "morvix/json_reader.h"
#include "morvix/serialize.h"
#include "morvix/table.h"
#include "morvix/table_functions.h"
#include "support/bench_main.h"

namespace {

using morvix::DataTable;
using morvix::Value;

// These 16 names serve as both the row keys and the column names of the table below, and the two
// query benchmarks pick their keys from them, so every lookup finds a row.
const std::vector<std::string> kStates = {"chase",    "goToPos", "catapult", "devour", "imprison", "seduce",
                                          "slide",    "jump",    "runAway",  "attack", "death",    "chuanSong",
                                          "yiWening", "push",    "pull",     "inSpike"};

// A transition table shaped like the enemies' job table: one row per new state, one column per running state.
std::unique_ptr<DataTable> transitionTable() {
    // The key column comes first, so each row must hold its own name followed by one cell per
    // state, 17 cells in all, in the order of kStates.
    std::vector<std::string> columns{"name"};
    columns.insert(columns.end(), kStates.begin(), kStates.end());
    const char* decisions[] = {"wait", "discardNew", "replace", "discardCur", "refresh"};
    std::vector<std::vector<Value>> rows;
    for (std::size_t r = 0; r < kStates.size(); ++r) {
        std::vector<Value> row{Value(kStates[r])};
        for (std::size_t c = 0; c < kStates.size(); ++c) {
            // The decisions run diagonally, so neighbouring cells differ: row 2, column 4 gives 6
            // % 5 = 1, "discardNew".
            row.emplace_back(decisions[(r + c) % 5]);
        }
        rows.push_back(std::move(row));
    }
    return std::make_unique<DataTable>(std::move(columns), std::move(rows));
}

void BM_TransitionQuery(benchmark::State& state) {
    const auto table = transitionTable();
    std::size_t i = 0;
    for (auto _ : state) {
        // The condition list and its Value are built inside the loop, so their cost is part of the
        // measured time.
        const DataTable::Row* row = table->query({{"name", Value(kStates[i++ % kStates.size()])}});
        benchmark::DoNotOptimize(row);
    }
}
BENCHMARK(BM_TransitionQuery);

void BM_TransitionQueryAndCell(benchmark::State& state) {
    const auto table = transitionTable();
    std::size_t i = 0;
    for (auto _ : state) {
        const DataTable::Row* row = table->query({{"name", Value(kStates[i % kStates.size()])}});
        // The row is dereferenced without a null check, which holds because each name in kStates
        // has a row. As 7 and 16 share no factor, the column index passes through all 16 states: i
        // = 3 reads row "devour", column 21 % 16 = 5, "seduce".
        benchmark::DoNotOptimize((*row)[kStates[(i * 7) % kStates.size()]]);
        ++i;
    }
}
BENCHMARK(BM_TransitionQueryAndCell);

// A player record of 200 levels, each {xx = stars, time = seconds}.
Value levelRecord() {
    const Value record = Value::newTable();
    for (int level = 1; level <= 200; ++level) {
        const Value entry = Value::newTable();
        entry.set("xx", level % 4);
        // Times run from 31.25 to 230.25, so the text carries fractions as well as the whole
        // numbers of the stars, 0 to 3.
        entry.set("time", 30.25 + level);
        record.set(level, entry);
    }
    return record;
}

void BM_Serialize200(benchmark::State& state) {
    const Value record = levelRecord();
    for (auto _ : state) {
        benchmark::DoNotOptimize(morvix::serialize(record));
    }
}
BENCHMARK(BM_Serialize200);

void BM_Deserialize200(benchmark::State& state) {
    // The text is made once before the loop, so only reading it back is timed; the counter gives
    // its length.
    const std::string text = *morvix::serialize(levelRecord());
    state.counters["bytes"] = static_cast<double>(text.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(morvix::deserialize(text));
    }
}
BENCHMARK(BM_Deserialize200);

// A level's tile map as the map editor exports it: a 40 x 24 tile layer and nine object layers of 40 objects each.
std::string levelMapJson() {
    std::string json = R"({"width":40,"height":24,"tilewidth":96,"tileheight":96,"layers":[{"name":"ground","data":[)";
    for (int i = 0; i < 40 * 24; ++i) {
        json += i ? "," : "";
        json += std::to_string(i % 7 + 1);
    }
    json += "]}";
    for (const char* layer : {"road", "tab", "garnish", "createPoint", "envDev", "award", "tower", "trap", "player"}) {
        json += R"(,{"name":")";
        json += layer;
        json += R"(","type":"objectgroup","objects":[)";
        for (int o = 0; o < 40; ++o) {
            // Appends the fragment as it stands, then the number. A fragment that opens a string,
            // such as the name's, leaves its closing quote to the next one: o = 2 gives
            // "name":"obj2" and then "x":192.
            const auto field = [&json](const char* name, int value) {
                json += name;
                json += std::to_string(value);
            };
            json += o ? "," : "";
            field(R"({"id":)", o + 1);
            field(R"(,"name":"obj)", o);
            field(R"(","x":)", o * 96);
            field(R"(,"y":)", o * 48);
            field(R"(,"width":96,"height":96,"visible":true,"properties":[{"name":"id","type":"int","value":)",
                  1000 + o);
            // The first brace closes the "id" property left open by the call above; the rest adds
            // "dir" and closes the property list and the object.
            json += R"(},{"name":"dir","type":"int","value":2}]})";
        }
        json += "]}";
    }
    json += "]}";
    return json;
}

void BM_CopyLevelModule(benchmark::State& state) {
    morvix::JsonError error;
    // Parsed once outside the loop, so the figure covers the copying and not the JSON reading.
    const Value module = morvix::parseJson(levelMapJson(), error).value();
    for (auto _ : state) {
        benchmark::DoNotOptimize(morvix::copy(module));
    }
}
BENCHMARK(BM_CopyLevelModule);

}  // namespace

FZ_BENCHMARK_MAIN();
