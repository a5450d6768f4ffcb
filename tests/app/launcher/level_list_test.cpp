/*
 * Gives playableLevels nine rows and expects seven ids back in ascending order: the row just past
 * g_mainCfgMaxn and row 10006 are dropped.
 */
#include "app/launcher/level_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/global_var.h"

namespace {

TEST(LevelList, TheCampaignUpToTheCapAndThePlayableHolidayLevelsThatHaveARow) {
    const morvix::Value main = morvix::Value::newTable();
    for (const int id : {1, 2, 4, g_mainCfgMaxn, g_mainCfgMaxn + 1, 10001, 10002, 10005, 10006}) {
        main.set(id, morvix::Value::newTable());
    }
    EXPECT_EQ(fz::playableLevels(main), (std::vector<int>{1, 2, 4, g_mainCfgMaxn, 10001, 10002, 10005}));
}

}  // namespace
