// The handbook in the built game: a battle of level 1 leaves its marks in the save, and the next session's
// handbook, reached by taps through the title and the top bar, shows the crab met: in its own colours where a
// player who never fought saw it greyed.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/image.h"
#include "scenario/game_process.h"

namespace {

// Past the health notice, the opening and the title's intro, the sign-in closed, into the chapter map; then the
// top bar's handbook button and the enemies tab.
constexpr const char* kToTheEnemyTab =
    "wait 11\nexpect-scene start_scene\ntap 100 980\nwait 0.5\ntap 960 600\nwait 3\nexpect-scene tollgate_scene\n"
    "tap 1000 1005\nwait 1\ntap 960 825\nwait 0.5\n";
// The first enemy entry's skeleton, in picture rows from the top.
constexpr int kCrabX = 440;
constexpr int kCrabY = 480;
constexpr int kHalf = 25;

// The mean brightness (0 to 255) of the square around the first enemy entry in a shot.
double crabBrightness(const std::string& shot) {
    std::string error;
    const auto image = eng::decodeImageFile(shot, error);
    EXPECT_TRUE(image) << shot << ": " << error;
    if (!image) return 0.0;
    double sum = 0.0;
    int count = 0;
    for (int y = kCrabY - kHalf; y < kCrabY + kHalf; ++y) {
        for (int x = kCrabX - kHalf; x < kCrabX + kHalf; ++x) {
            const std::uint32_t p = image->pixels[static_cast<std::size_t>(y * image->width + x)];
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(&p);
            sum += (bytes[0] + bytes[1] + bytes[2]) / 3.0;
            ++count;
        }
    }
    return sum / count;
}

std::string shotOfTheEnemyTab(const std::string& name) {
    const std::string shot = (scenario::gameFolder() / name).string();
    const scenario::RunResult run =
        scenario::runGame("--headless --lang 2", std::string(kToTheEnemyTab) + "shot " + shot + "\ndump\n");
    EXPECT_EQ(run.code, 0) << run.output;
    // The first entry, on the left, is the little hermit crab.
    EXPECT_NE(run.output.find("name=\"label_gw\" tag=-1 visible=1 pos=(135.0,32.0) center=(440.0,450.0) "
                              "text=\" Little Hermit \""),
              std::string::npos)
        << run.output;
    return shot;
}

TEST(HandbookProcess, ABattleOfLevelOneShowsTheCrabMetOnTheEnemyTab) {
    std::filesystem::remove_all(scenario::gameFolder() / "data");
    const double before = crabBrightness(shotOfTheEnemyTab("before.png"));
    const scenario::RunResult battle = scenario::runGame("--headless", "level 1\nwait 1\nexpect-scene game_scene\n");
    ASSERT_EQ(battle.code, 0) << battle.output;
    const double after = crabBrightness(shotOfTheEnemyTab("after.png"));
    EXPECT_GT(after, before * 1.3) << "before " << before << ", after " << after;
}

}  // namespace
