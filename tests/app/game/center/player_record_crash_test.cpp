// A change of several rows of the record (a purchase, a claim, a reward, an unlock) killed at any of its commits
// leaves the database holding either the whole change or none of it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "app/game/other/sqlite_faults.h"
#include "player_test_support.h"

namespace player_test {
namespace {

namespace fs = std::filesystem;

// Quotes text and leaves numbers bare, so that a value stored as "1" and one stored as 1 give
// different rows when two dumps are compared.
std::string text(const SqlValue& value) {
    if (const auto* n = std::get_if<std::int64_t>(&value)) return std::to_string(*n);
    if (const auto* d = std::get_if<double>(&value)) return std::to_string(*d);
    if (const auto* s = std::get_if<std::string>(&value)) return '"' + *s + '"';
    return "null";
}

class PlayerRecordCrashTest : public PlayerRecordTest {
protected:
    struct Operation {
        const char* name;
        // Runs in the parent before the snapshot is taken. It also receives the clock because a
        // medal claim needs time to pass first; the child inherits the moved clock through fork().
        std::function<void(PlayerDataCenter&, FakeClock&)> prepare;
        std::function<void(PlayerDataCenter&)> change;
    };

    // Every row of every table of the file, in key order.
    std::string storedRows() {
        // Opens a connection of its own, so it sees what was committed to the file and nothing
        // that a center holds in memory.
        SqliteWrapConnect db;
        EXPECT_TRUE(db.initWithDbFile((dir / "fizzlemoor.db").string()));
        std::string rows;
        for (const char* table : {"tbl_kv", "tbl_tollgate", "tbl_handbook", "tbl_achieve", "tbl_goods", "tbl_medal"}) {
            // The fixed order of tables and the sort on the first column make two dumps equal
            // exactly when their rows are.
            auto cursor = db.query(std::string("SELECT * FROM ") + table + " ORDER BY 1");
            while (cursor && cursor->fetch()) {
                rows += table;
                for (int i = 0; i < cursor->columnCount(); ++i) rows += ' ' + text(cursor->columnValue(i));
                rows += '\n';
            }
        }
        return rows;
    }
    void closeRecord() {
        // The center goes first because it works on the connection.
        center.reset();
        conn.reset();
    }
    // Starts the game in a child process and makes the change there, killed at its `killAt`-th commit after the
    // start (0: never). True when the kill came, false when the change ended before it.
    bool changeInChild(const Operation& op, int killAt) {
        const pid_t child = fork();
        if (child == 0) {
            // The child opens its own connection after the fork; SQLite connections must not be
            // carried across one.
            start();
            // Set after start(), so that commits made while starting are not counted and killAt =
            // 1 means the first commit of the change itself.
            sqlite_faults::plan().killAtCommit = killAt;
            op.change(*center);
            // Leaves without running destructors or exit handlers, which belong to the test
            // program in the parent.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Death by signal is the planned kill and exit code 0 a finished change. Any other ending
        // means that the child failed for a different reason.
        EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << op.name;
        return WIFSIGNALED(status);
    }
};

TEST_F(PlayerRecordCrashTest, AKillAtAnyCommitLeavesTheWholeChangeOrNone) {
    // Installed in the parent before any child is made, so each forked child inherits it.
    sqlite_faults::installOnEveryConnection();
    const Operation operations[] = {
        {"a goods purchase", [](PlayerDataCenter& c, FakeClock&) { c.addGoodsData(1, 500); },
         [](PlayerDataCenter& c) { EXPECT_EQ(c.buyGoods(4), 0); }},
        {"a dress purchase", [](PlayerDataCenter& c, FakeClock&) { c.addGoodsData(1, 50000); },
         [](PlayerDataCenter& c) { EXPECT_EQ(c.buyDress(2), 0); }},
        {"a chapter bought with pearls", [](PlayerDataCenter& c, FakeClock&) { c.addGoodsData(1, 500); },
         [](PlayerDataCenter& c) { EXPECT_EQ(c.unlockTollgateLvByZZ(2), 0); }},
        {"a sign-in claim", [](PlayerDataCenter&, FakeClock&) {},
         [](PlayerDataCenter& c) { EXPECT_TRUE(c.claimAttendance().isTable()); }},
        {"an achievement claim", [](PlayerDataCenter& c, FakeClock&) { c.addAchieveData(1, 1, 10); },
         [](PlayerDataCenter& c) { EXPECT_EQ(c.getAchieveAward(1), 0); }},
        {"a medal claim",
         [](PlayerDataCenter& c, FakeClock& clock) {
             c.saveMedalData(1);
             // Far longer than the medal delays of a few thousand seconds, so the medal is due.
             clock.t += 400000;
         },
         [](PlayerDataCenter& c) { EXPECT_TRUE(c.getMedalAward(1)); }},
        {"a level reward", [](PlayerDataCenter&, FakeClock&) {},
         [](PlayerDataCenter& c) { EXPECT_TRUE(c.calGameFinishAward(1, 3, 0)); }},
        {"the handbook marks of a battle's entry", [](PlayerDataCenter&, FakeClock&) {},
         [](PlayerDataCenter& c) {
             c.markHandbook({{3, 1}, {3, 2}, {1, 4}, {2, 11}});
         }},
        {"gold shells opened", [](PlayerDataCenter& c, FakeClock&) { c.addGoodsData(7, 3); },
         [](PlayerDataCenter& c) { EXPECT_FALSE(std::holds_alternative<int>(c.openShell(true))); }},
    };
    for (const Operation& op : operations) {
        SCOPED_TRACE(op.name);
        fs::remove_all(dir);
        start();
        op.prepare(*center, clock);
        // Closing before the copy leaves the committed rows in the main database file, which is
        // the one file copied, and leaves no open connection for the children to inherit.
        closeRecord();
        const fs::path before = dir / "before.db";
        fs::copy_file(dir / "fizzlemoor.db", before);
        const auto restore = [&] {
            // A killed child can leave its write-ahead files behind. Beside the restored database
            // SQLite could replay them and bring back rows of the previous attempt.
            for (const char* side : {"-wal", "-shm"}) fs::remove(dir / (std::string("fizzlemoor.db") + side));
            fs::copy_file(before, dir / "fizzlemoor.db", fs::copy_options::overwrite_existing);
        };
        const std::string none = storedRows();
        // Kill point 0 lets the change finish, which gives the second of the two permitted states.
        // The restore in the loop then undoes it before the first kill.
        ASSERT_FALSE(changeInChild(op, 0));
        const std::string whole = storedRows();
        ASSERT_NE(whole, none) << "the change stores something";
        int kills = 0;
        // Has no upper bound of its own: it moves the kill one commit further each time and ends
        // when the change finishes before reaching it. A change with one commit is killed at 1 and
        // gets through at 2.
        for (int killAt = 1;; ++killAt) {
            restore();
            if (!changeInChild(op, killAt)) break;
            ++kills;
            const std::string stored = storedRows();
            EXPECT_TRUE(stored == none || stored == whole) << "killed at commit " << killAt << ":\n" << stored;
        }
        // Without a single kill the loop would have compared nothing, and the test would pass
        // without having checked the change.
        EXPECT_GE(kills, 1);
    }
}

}  // namespace
}  // namespace player_test
