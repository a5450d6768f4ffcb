// The cost of one write-through of the player record: SqliteConn::updateRow of a 3-column row against the same
// insert-or-replace through the SQLite C API with a statement prepared once, both on a WAL file. Argument 1 is
// the game's full sync (durable on return, so mostly the disk's flush); argument 0 turns the flush off, which
// leaves SQLite's own work and shows the wrapper's share plainly.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/game/other/sqlite.h"
#include "morvix/table.h"
#include "support/bench_main.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDistinctKeys = 1000;
constexpr const char* kCreate = "CREATE TABLE IF NOT EXISTS bench (id INTEGER PRIMARY KEY, a, b)";

const char* syncPragma(const benchmark::State& state) {
    return state.range(0) != 0 ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF";
}

fs::path benchDir(const char* name) {
    const fs::path dir = fs::temp_directory_path() / ("fz_db_bench_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void BM_SqliteConnUpdateRow(benchmark::State& state) {
    const fs::path dir = benchDir("conn");
    {
        auto conn = SqliteConn::getDefaultConn(dir);
        conn->exec(kCreate);
        conn->exec(syncPragma(state));
        const morvix::Value row = morvix::Value::newTable();
        row.set("b", "pearls");
        std::int64_t i = 0;
        for (auto _ : state) {
            row.set("id", i % kDistinctKeys);
            row.set("a", i);
            conn->updateRow("bench", row);
            ++i;
        }
    }
    fs::remove_all(dir);
}

void BM_RawSqliteInsertOrReplace(benchmark::State& state) {
    const fs::path dir = benchDir("raw");
    sqlite3* db = nullptr;
    sqlite3_open_v2((dir / "raw.db").c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, syncPragma(state), nullptr, nullptr, nullptr);
    sqlite3_exec(db, kCreate, nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO bench (id, a, b) VALUES (?, ?, ?)", -1, &statement, nullptr);
    std::int64_t i = 0;
    for (auto _ : state) {
        sqlite3_bind_int64(statement, 1, i % kDistinctKeys);
        sqlite3_bind_int64(statement, 2, i);
        sqlite3_bind_text(statement, 3, "pearls", -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) != SQLITE_DONE) {
            state.SkipWithError(sqlite3_errmsg(db));
        }
        sqlite3_reset(statement);
        ++i;
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    fs::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_RawSqliteInsertOrReplace)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->MinTime(fz_bench::minTime(2.0));
BENCHMARK(BM_SqliteConnUpdateRow)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->MinTime(fz_bench::minTime(2.0));

FZ_BENCHMARK_MAIN();
