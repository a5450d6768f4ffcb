// The title screen in the built game, run as a process from a fresh save: the health notice and the opening lead
// to it, the sign-in opens by itself and its claim is saved, and the back key and the quit button end the game.
#include <gtest/gtest.h>

#include <filesystem>

#include "scenario/game_process.h"

namespace {

// Past the health notice, the first run's opening and the title's intro.
constexpr const char* kToTheTitle = "wait 11\nexpect-scene start_scene\n";

class TitleProcess : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::remove_all(scenario::gameFolder() / "data"); }

    static bool holds(const scenario::RunResult& run, const std::string& text) {
        return run.output.find(text) != std::string::npos;
    }
};

TEST_F(TitleProcess, SignInOpensByItselfOnTheFirstRunAndItsClaimIsKept) {
    const scenario::RunResult first = scenario::runGame("--headless", std::string(kToTheTitle) + "dump\n");
    EXPECT_EQ(first.code, 0) << first.output;
    EXPECT_TRUE(holds(first, "AttendLayer")) << first.output;

    const scenario::RunResult claim =
        scenario::runGame("--headless", "wait 9\nexpect-scene start_scene\ntap 1500 380\nwait 1.2\ntap 1500 380\n");
    EXPECT_EQ(claim.code, 0) << claim.output;

    const scenario::RunResult again = scenario::runGame("--headless", "wait 9\nexpect-scene start_scene\ndump\n");
    EXPECT_EQ(again.code, 0) << again.output;
    EXPECT_FALSE(holds(again, "AttendLayer")) << again.output;
}

TEST_F(TitleProcess, BackKeyAsksToQuitAndTheConfirmEndsTheGame) {
    const scenario::RunResult run = scenario::runGame(
        "--headless", std::string(kToTheTitle) + "key back\ndump\ntap 960 345\nwait 1\nexpect-scene never\n");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_TRUE(holds(run, "您确定要退出游戏吗？")) << run.output;
}

TEST_F(TitleProcess, HelpReplaysTheOpeningWhichLeadsBackToANewTitle) {
    const scenario::RunResult run = scenario::runGame(
        "--headless",
        std::string(kToTheTitle) +
            "tap 100 980\nwait 0.5\ntap 1650 970\nwait 0.6\ntap 960 340\nwait 1\nexpect-scene opening_scene\n"
            "wait 9\nexpect-scene start_scene\n");
    EXPECT_EQ(run.code, 0) << run.output;
}

TEST_F(TitleProcess, QuitButtonEndsTheGameAtOnce) {
    // The sign-in panel covers the title after the intro: close it with the return button first.
    const scenario::RunResult run = scenario::runGame(
        "--headless", std::string(kToTheTitle) + "tap 100 980\nwait 0.5\ntap 100 100\nwait 1\nexpect-scene never\n");
    EXPECT_EQ(run.code, 0) << run.output;
}

}  // namespace
