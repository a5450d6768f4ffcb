// A writer process killed at random moments must leave a file that opens, passes the integrity check and holds
// every row whose write had returned.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "app/game/other/sqlite.h"
#include "morvix/table.h"

namespace {

namespace fs = std::filesystem;
using morvix::Value;

constexpr int kRounds = 20;
constexpr int kRowsPerRound = 1000000;

std::string schema() {
    std::ifstream in(std::string(FZ_SOURCE_DIR) + "/res/shader/fizzlemoor.sql");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes rows until killed, reporting each id on `ack` once its write has returned.
[[noreturn]] void writeUntilKilled(const fs::path& dir, int firstId, int ack) {
    auto conn = SqliteConn::getDefaultConn(dir);
    if (!conn->isOpen() || !conn->exec(schema())) {
        _exit(2);
    }
    const std::string padding(1500, 'p');
    for (int id = firstId; id < firstId + kRowsPerRound; ++id) {
        const Value goods = Value::newTable();
        goods.set("id", id);
        goods.set("num", id % 97);
        conn->updateRow("tbl_goods", goods);
        // A long text now and then, so that writes also split and grow pages.
        if (id % 7 == 0) {
            const Value kv = Value::newTable();
            kv.set("key", "last_" + std::to_string(id % 50));
            kv.set("val", padding + std::to_string(id));
            conn->updateRow("tbl_kv", kv);
        }
        if (write(ack, &id, sizeof id) != sizeof id) {
            _exit(3);
        }
    }
    _exit(0);
}

TEST(SqliteCrashTest, KilledWriterNeverLosesAReturnedWrite) {
    const fs::path dir = fs::temp_directory_path() / ("fz_sqlite_crash_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);

    std::vector<int> acknowledged;
    for (int round = 0; round < kRounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const int firstId = round * kRowsPerRound + 1;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writeUntilKilled(dir, firstId, fds[1]);
        }
        close(fds[1]);

        // Kill after a random number of returned writes: the next write is then somewhere in flight.
        const int killAfter = std::uniform_int_distribution<int>(1, 400)(rng);
        int id = 0;
        for (int seen = 0; seen < killAfter && read(fds[0], &id, sizeof id) == sizeof id; ++seen) {
            acknowledged.push_back(id);
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (read(fds[0], &id, sizeof id) == sizeof id) {
            acknowledged.push_back(id);
        }
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself in round " << round;

        auto conn = SqliteConn::getDefaultConn(dir);
        ASSERT_TRUE(conn->isOpen());
        ASSERT_TRUE(conn->integrityCheck()) << conn->lastError();
        for (const auto& entry : fs::directory_iterator(dir)) {
            ASSERT_FALSE(entry.path().filename().string().starts_with("fizzlemoor.db.damaged-")) << "round " << round;
        }
        std::set<int> stored;
        auto cursor = conn->selectAll("tbl_goods");
        ASSERT_TRUE(cursor);
        while (cursor->fetch()) {
            stored.insert(static_cast<int>(cursor->getField("id").asInt()));
        }
        for (const int written : acknowledged) {
            ASSERT_TRUE(stored.contains(written)) << "row " << written << " lost in round " << round;
        }
    }
    fs::remove_all(dir);
}

}  // namespace
