// The screen bomb in the built game, by a player's taps on level 4, which introduces it: with one bomb in stock, a
// tap on the HUD's bomb button kills the enemies on the map and spends the bomb from the save.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/game/other/sqlite.h"
#include "native/sqlite_wrap_connect.h"
#include "scenario/game_process.h"

namespace {

// Through the start panel and the bomb's introduction card into the running battle, twelve seconds in, when the
// first stage's crabs walk the road; then the bomb button.
constexpr const char* kScript =
    "level 4\nwait 2\ntap 960 110\nwait 1.5\ntap 960 250\nwait 1\ntap 1840 1015\nwait 12\nbattle\n"
    "tap 1840 330\nwait 4.5\nbattle\ndump\nquit\n";

std::vector<int> enemiesReported(const std::string& output) {
    static const std::regex line("battle level=4 .* enemies=([0-9]+) ");
    std::vector<int> counts;
    for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it) {
        counts.push_back(std::stoi((*it)[1]));
    }
    return counts;
}

TEST(ScreenBombProcess, ATapOnTheBombButtonKillsTheEnemiesAndSpendsTheBombInStock) {
    const scenario::fs::path data = scenario::gameFolder() / "data";
    scenario::fs::remove_all(data);
    const scenario::RunResult fresh = scenario::runGame("--headless", "quit\n");
    ASSERT_EQ(fresh.code, 0) << fresh.output;
    {
        const std::unique_ptr<SqliteConn> conn = SqliteConn::getDefaultConn(data);
        ASSERT_NE(conn, nullptr);
        morvix::Value bombs = morvix::Value::newTable();
        bombs.set("id", 13);
        bombs.set("num", 1);
        conn->updateRow("tbl_goods", bombs);
    }
    const scenario::RunResult run = scenario::runGame("--headless", kScript);
    ASSERT_EQ(run.code, 0) << run.output;
    const std::vector<int> enemies = enemiesReported(run.output);
    ASSERT_EQ(enemies.size(), 2u) << run.output;
    EXPECT_GT(enemies[0], 0) << run.output;
    EXPECT_EQ(enemies[1], 0) << run.output;
    EXPECT_NE(
        run.output.find("name=\"shuliang_ext\" tag=-1 visible=1 pos=(110.0,20.0) center=(1880.0,280.0) text=\"x0\""),
        std::string::npos)
        << run.output;
    SqliteWrapConnect db;
    ASSERT_TRUE(db.open((data / "fizzlemoor.db").string(), SqliteWrapConnect::OpenMode::ReadOnly));
    auto stock = db.query("SELECT num FROM tbl_goods WHERE id = 13");
    ASSERT_TRUE(stock && stock->fetch());
    EXPECT_EQ(stock->columnValue(0), SqlValue(std::int64_t{0}));
}

}  // namespace
