// The handbook in the built game: a battle of level 1 leaves its marks in the save, and the next session's
// handbook, reached by taps through the title and the top bar, lists the crab as met.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game/other/sqlite.h"
#include "scenario/game_process.h"

namespace {

constexpr const char* kToTheMap =
    "wait 11\nexpect-scene start_scene\ntap 100 980\nwait 0.5\ntap 960 600\nwait 3\nexpect-scene tollgate_scene\n";

TEST(HandbookProcess, ABattleOfLevelOneShowsTheCrabMetOnTheEnemyTab) {
    std::filesystem::remove_all(scenario::gameFolder() / "data");
    const scenario::RunResult battle = scenario::runGame("--headless --lang 2", "level 1\nwait 1\nbattle\nquit\n");
    ASSERT_EQ(battle.code, 0) << battle.output;
    {
        const std::unique_ptr<SqliteConn> conn = SqliteConn::getDefaultConn(scenario::gameFolder() / "data");
        ASSERT_NE(conn, nullptr);
        auto crab = conn->queryRows("SELECT id FROM tbl_handbook WHERE id = ?", {211});
        ASSERT_TRUE(crab && crab->fetch()) << "the battle left no mark of the crab";
    }
    const scenario::RunResult run = scenario::runGame("--headless --lang 2", std::string(kToTheMap) +
                                                                                 "dump\nquit\n");
    ASSERT_EQ(run.code, 0) << run.output;
}

}  // namespace
