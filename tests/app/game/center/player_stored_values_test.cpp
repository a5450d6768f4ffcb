// The record read from a database that is not as the game left it: a lost table, a read that fails part-way, and
// stored numbers out of every legitimate range.
#include <climits>

#include "app/game/other/sqlite_faults.h"
#include "player_test_support.h"

namespace player_test {
namespace {

class PlayerStoredValuesTest : public PlayerRecordTest {
protected:
    // Restarts the game and gives what the start printed.
    std::string restartPrinting() {
        ::testing::internal::CaptureStderr();
        restart();
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(PlayerStoredValuesTest, ALostTableComesBackAndKeepsThePearlsEarnedAfterwards) {
    center->saveKVdata("vit", 4);
    ASSERT_TRUE(conn->exec("DROP TABLE tbl_goods"));
    restart();
    center->addGoodsData(1, 25);
    restart();
    EXPECT_EQ(pearls(), 25);
    EXPECT_EQ(kv("vit"), 4) << "the rows of the other tables are untouched";
    EXPECT_EQ(center->queryGoodsData(101), 1) << "the lost table is seeded again";
}

TEST_F(PlayerStoredValuesTest, ATableReadPartWayIsPrintedAndNotWrittenOver) {
    for (int id = 1; id <= 4; ++id) {
        center->addGoodsData(id, 100 * id);
    }
    sqlite_faults::installOnEveryConnection();
    sqlite_faults::plan().failingTable = "tbl_goods";
    sqlite_faults::plan().rowsBeforeFailure = 2;
    const std::string printed = restartPrinting();
    EXPECT_NE(printed.find("reading table tbl_goods failed part-way"), std::string::npos) << printed;
    // The run goes on; what it adds to the partial table is not stored over the rows it could not read.
    center->addGoodsData(4, 1);
    restart();
    for (int id = 1; id <= 4; ++id) {
        EXPECT_EQ(center->queryGoodsData(id), 100 * id) << id;
    }
}

TEST_F(PlayerStoredValuesTest, StoredNumbersOutOfRangeAreClampedAndPrintedAndNeverOverflow) {
    struct Case {
        const char* sql;
        const char* printedKey;
    };
    const Case cases[] = {
        {"UPDATE tbl_kv SET val = 2147483647 WHERE key = 'dress_id'", "key dress_id"},
        {"UPDATE tbl_kv SET val = 99999999999 WHERE key = 'level'", "key level"},
        {"INSERT OR REPLACE INTO tbl_kv VALUES ('last_time', -9223372036854775000)", "key last_time"},
        {"UPDATE tbl_kv SET val = -5 WHERE key = 'vit'", "key vit"},
        {"INSERT OR REPLACE INTO tbl_tollgate VALUES (1, 2147483647, 2147483647000)", "id 1, xx"},
        {"INSERT OR REPLACE INTO tbl_tollgate VALUES (2, 2147483647, 30)", "id 2, xx"},
        {"INSERT OR REPLACE INTO tbl_tollgate VALUES (3000000000, 3, 30)", "tbl_tollgate has a row with a bad id"},
        {"INSERT OR REPLACE INTO tbl_goods VALUES (1, 1e19)", "id 1, num"},
        {"INSERT OR REPLACE INTO tbl_achieve VALUES (11, -1e300)", "id 11, val"},
        {"INSERT OR REPLACE INTO tbl_medal VALUES (1, -9223372036854775000, 1, 1e12)", "id 1, time"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(conn->exec(c.sql)) << c.sql;
    }
    const std::string printed = restartPrinting();
    for (const Case& c : cases) {
        EXPECT_NE(printed.find(c.printedKey), std::string::npos) << c.printedKey << " in\n" << printed;
    }
    EXPECT_EQ(kv("dress_id"), 1) << "the clamped dress is not owned, so the first is worn";
    EXPECT_EQ(kv("vit"), 10) << "vitality is at least 0, and regained from the clamped last_time";
    EXPECT_EQ(center->_xxCount, 6);
    EXPECT_EQ(center->_xx_num.at(1).time, INT_MAX);
    EXPECT_EQ(center->queryMedalData(1)->aw_num, INT_MAX);

    // Pearls held at the ceiling stay there through rewards, and a restart reads them back unchanged.
    const std::int64_t ceiling = pearls();
    EXPECT_GT(ceiling, std::int64_t{9'000'000'000'000'000});
    center->addGoodsData(1, 1000);
    EXPECT_EQ(pearls(), ceiling);
    restart();
    EXPECT_EQ(pearls(), ceiling);

    // Values in range are read as they are, printing nothing: vitality above the maximum and large counts.
    center->saveKVdata("vit", 15);
    center->addGoodsData(2, 5'000'000'000'000);
    const std::string quiet = restartPrinting();
    for (const char* key : {"key vit ", "id 1, num", "id 2, num"}) {
        EXPECT_EQ(quiet.find(key), std::string::npos) << key << " in\n" << quiet;
    }
    EXPECT_EQ(kv("vit"), 15);
    EXPECT_EQ(center->queryGoodsData(2), 5'000'000'000'000);
}

}  // namespace
}  // namespace player_test
