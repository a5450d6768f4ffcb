// The reference player as the game's own process: its one line and exit code, the result it leaves in the save, a
// level that cannot start, and the table of levels an idle hero must lose (played only with FZ_PLAY_LEVELS).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>

#include "app/game/other/sqlite.h"
#include "scenario/game_process.h"

#ifdef FZ_PLAY_LEVELS
#define LEVEL_PLAY_TEST(name) name
#else
#define LEVEL_PLAY_TEST(name) DISABLED_##name
#endif

namespace {

using scenario::runGame;
using scenario::RunResult;

struct Line {
    std::string level;
    std::string result;
    std::string stars;
    double time = 0.0;
    int hp = 0;
    int towers = 0;
};

// The whole line, as a line of its own.
std::optional<Line> autoplayLine(const std::string& output) {
    const std::regex line(
        R"((^|\n)autoplay level=(\d+) result=(won|lost) stars=([0-3]) time=(\d+\.\d) hp=(\d+) towers=(\d+)\n)");
    std::smatch m;
    if (!std::regex_search(output, m, line)) return std::nullopt;
    return Line{m[2], m[3], m[4], std::stod(m[5]), std::stoi(m[6]), std::stoi(m[7])};
}

// The stars the save holds for the level, 0 without a row.
int storedStars(int level) {
    const std::unique_ptr<SqliteConn> conn = SqliteConn::getDefaultConn(scenario::gameFolder() / "data");
    if (conn == nullptr) return -1;
    const std::unique_ptr<SqliteConn::Cursor> row =
        conn->queryRows("select xx from tbl_tollgate where id = ?", {std::int64_t{level}});
    return row != nullptr && row->fetch() ? static_cast<int>(row->getField("xx").asNumber()) : 0;
}

TEST(Autoplay, PrintsTheLevelItsResultStarsAndTimeAndExitsZeroOnlyOnAWin) {
    scenario::fs::remove_all(scenario::gameFolder() / "data");
    const RunResult run = runGame("--headless --seed 1 --autoplay 4 --autoplay-limit 20");
    const std::optional<Line> line = autoplayLine(run.output);
    ASSERT_TRUE(line) << run.output;
    EXPECT_EQ(line->level, "4");
    const bool won = line->result == "won";
    EXPECT_EQ(run.code, won ? 0 : 1) << run.output;
    if (!won) {
        EXPECT_EQ(line->stars, "0");
    }
    // The battle ran, and stopped at the limit once the move under way (a drag at most) was made.
    EXPECT_GT(line->time, 0.0);
    EXPECT_LT(line->time, 21.0);
}

// Each player waits for the end-of-level screen, which saves the stars of a win and none of a loss.
TEST(Autoplay, EachPlayerLeavesTheResultItPrintsInTheSave) {
    for (const char* style : {"strong", "casual", "builder", "idle"}) {
        scenario::fs::remove_all(scenario::gameFolder() / "data");
        const RunResult run =
            runGame(std::string("--headless --seed 1 --autoplay 2 --autoplay-limit 600 --autoplay-style ") + style);
        const std::optional<Line> line = autoplayLine(run.output);
        ASSERT_TRUE(line) << run.output;
        EXPECT_EQ(run.code, line->result == "won" ? 0 : 1) << run.output;
        EXPECT_EQ(storedStars(2), std::stoi(line->stars)) << style << ": " << run.output;
        if (line->result == "won") {
            EXPECT_GT(line->hp, 0) << run.output;
            EXPECT_GT(line->stars, "0") << run.output;
        } else {
            EXPECT_EQ(line->hp, 0) << run.output;
        }
        EXPECT_EQ(line->towers == 0, std::string(style) == "idle") << run.output;
    }
}

TEST(Autoplay, ALevelThatCannotStartSaysSoAndIsNotWon) {
    scenario::fs::remove_all(scenario::gameFolder() / "data");
    const RunResult run = runGame("--headless --autoplay 999");
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.output.find("autoplay: level 999 did not start\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("autoplay level=999 result=lost stars=0 time=0.0 hp=0 towers=0\n"), std::string::npos)
        << run.output;
}

// Levels without a tutorial of every kind and chapter, where standing still must cost the battle.
TEST(Autoplay, LEVEL_PLAY_TEST(AnIdleHeroLosesTheLevelsThatDoNotKeepHimSafe)) {
    for (const int level : {4, 6, 12, 21, 27, 36, 45, 50, 61, 68, 75, 80, 10001, 10005}) {
        scenario::fs::remove_all(scenario::gameFolder() / "data");
        const RunResult run =
            runGame("--headless --seed 1 --autoplay-idle --autoplay-limit 600 --autoplay " + std::to_string(level));
        EXPECT_NE(run.output.find("autoplay level=" + std::to_string(level) + " result=lost"), std::string::npos)
            << run.output;
    }
}

}  // namespace
