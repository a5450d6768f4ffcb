// The way into the battles in the built game, from a fresh save, by real taps: the title leads to the chapter
// map, chapter 1's page starts level 1; a stored win shows on the map and opens the next level; a player out of
// vitality is stopped with the prompt.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "app/game/other/sqlite.h"
#include "scenario/game_process.h"

namespace {

// Past the health notice, the opening and the title's intro; the sign-in that opens by itself is closed with the
// return button and a touch on the title starts the game.
constexpr const char* kToTheMap =
    "wait 11\nexpect-scene start_scene\ntap 100 980\nwait 0.5\ntap 960 600\nwait 3\nexpect-scene tollgate_scene\n";
// Chapter 1's button on the map, and slots 1 and 2 of the level page, on a 1920 x 1080 screen.
constexpr const char* kChapterOne = "tap 600 720\nwait 1\n";
constexpr const char* kSlotOne = "tap 545 670\n";
constexpr const char* kSlotTwo = "tap 845 670\n";

morvix::Value row(std::initializer_list<std::pair<morvix::Value, morvix::Value>> fields) {
    morvix::Value table = morvix::Value::newTable();
    for (const auto& [key, value] : fields) table.set(key, value);
    return table;
}

class LevelSelectProcess : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::remove_all(scenario::gameFolder() / "data"); }
    // Makes the save of a fresh game and lets `edit` change it, as a past session would have left it.
    static void storeSave(const std::function<void(SqliteConn&)>& edit) {
        const scenario::RunResult first = scenario::runGame("--headless", "quit\n");
        ASSERT_EQ(first.code, 0) << first.output;
        const std::unique_ptr<SqliteConn> conn = SqliteConn::getDefaultConn(scenario::gameFolder() / "data");
        ASSERT_NE(conn, nullptr);
        edit(*conn);
    }
    static bool holds(const scenario::RunResult& run, const std::string& text) {
        return run.output.find(text) != std::string::npos;
    }
};

TEST_F(LevelSelectProcess, ANewPlayerTapsFromTheTitleIntoTheFirstBattle) {
    const scenario::RunResult run = scenario::runGame(
        "--headless", std::string(kToTheMap) + kChapterOne + kSlotOne + "wait 1\nexpect-scene game_scene\n");
    EXPECT_EQ(run.code, 0) << run.output;
}

TEST_F(LevelSelectProcess, AStoredWinShowsItsStarsAndOpensTheNextLevel) {
    storeSave([](SqliteConn& conn) {
        conn.updateRow("tbl_tollgate", row({{"id", 1}, {"xx", 3}, {"time", 40}}));
        conn.updateRow("tbl_kv", row({{"key", "cur_tollgate"}, {"val", 2}}));
    });
    const scenario::RunResult run =
        scenario::runGame("--headless", std::string(kToTheMap) + "dump\n" + kChapterOne + "dump\n" + kSlotTwo +
                                            "wait 1\nexpect-scene game_scene\n");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_TRUE(holds(run, "name=\"xx_label_1\" tag=-1 visible=1")) << run.output;
    EXPECT_TRUE(holds(run, "text=\"3/24\"")) << run.output;
    EXPECT_TRUE(holds(run, "name=\"lock_2\" tag=-1 visible=0")) << run.output;
    EXPECT_TRUE(holds(run, "name=\"lock_3\" tag=-1 visible=1")) << run.output;
}

TEST_F(LevelSelectProcess, ALevelWithTooLittleVitalityRefusesWithItsPrompt) {
    storeSave([](SqliteConn& conn) {
        conn.updateRow("tbl_kv", row({{"key", "vit"}, {"val", 0}}));
        conn.updateRow("tbl_kv", row({{"key", "last_time"}, {"val", static_cast<double>(std::time(nullptr))}}));
    });
    const scenario::RunResult run = scenario::runGame(
        "--headless", std::string(kToTheMap) + kChapterOne + kSlotOne + "wait 1\nexpect-scene tollgate_scene\ndump\n");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_TRUE(holds(run, "TipPanel")) << run.output;
}

}  // namespace
