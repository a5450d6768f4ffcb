// The shipped economy table holds the fixed goods rows and every sub-table the rules read, in a shape they can use.
#include <gtest/gtest.h>

#include <string>

#include "app/game/config/gem_item_config.h"
#include "morvix/data_module.h"
#include "morvix/table.h"

namespace {

using morvix::Value;

// The table is read from the source tree's res/config on the first call and kept in a
// function-local static, so all tests here share one parsed copy and must only read it. Each test
// walks some of its sub-tables, whose rows count from 1, and checks ids that refer to goods
// through isGoods.
const Value& gemSystem() {
    static const Value table = morvix::loadJson(std::string(FZ_SOURCE_DIR) + "/res/config/gem_system.json");
    return table;
}

// An id counts as goods when it has an icon. The number test comes first, so a nil or text id is
// rejected before the cast.
bool isGoods(const Value& id) {
    return id.isNumber() && !GemItemRes::icon(static_cast<int>(id.asInt())).empty();
}

TEST(GemSystemContent, GoodsRowsAreTheFixedOnes) {
    struct Row {
        int id;
        const char* name;
        const char* des;  // nullptr: the row has none
        int price, sortId, isSale;
        std::optional<int> data;
    };
    // A nullptr text or an empty data means the field must be absent from the row, not merely
    // blank or zero.
    const Row rows[] = {
        {1, "珍珠", nullptr, 0, 0, 0, {}},
        {2, "铁锹", "用于开启金色贝壳", 40, 0, 0, {}},
        {3, "双倍珍珠卡", "过关获得双倍珍珠奖励", 10, 0, 0, 2},
        {4, "金贝壳加成卡", "金贝壳掉率提高50%", 100, 5, 1, 50},
        {5, "四倍珍珠卡", "过关获得四倍珍珠奖励", 50, 4, 1, 4},
        {6, "双倍碎片卡", "过关获得双倍碎片奖励", 50, 0, 0, 2},
        {7, "购买碎片赠金贝壳", "含有大量的宝藏", 300, 0, 0, {}},
        {8, "红贝壳", "含有大量的宝藏", 300, 0, 0, {}},
        {9, "时装碎片", nullptr, 0, 0, 0, {}},
        {10, "体力", nullptr, 200, 0, 0, {}},
        {11, "游戏金币卡", "游戏初始金币增加500", 300, 1, 1, 500},
        {12, "加速卡", "使用后主角速度提升10%", 400, 2, 1, 15},
        {13, "超级炸弹", "消灭所有敌人，每局\n限用一次", 1000, 3, 1, 123},
    };
    const Value& goods = gemSystem()["goods"];
    for (const Row& r : rows) {
        const Value& row = goods[r.id];
        // Stops at the first missing row, as its fields could not be compared usefully.
        ASSERT_TRUE(row.isTable()) << r.id;
        EXPECT_EQ(row["sid"].asInt(), r.id);
        EXPECT_EQ(row["name"].asString(), r.name) << r.id;
        EXPECT_EQ(row["des"].isNil(), r.des == nullptr) << r.id;
        // The guard keeps a null pointer out of the string comparison; absence was already checked
        // above.
        if (r.des != nullptr) {
            EXPECT_EQ(row["des"].asString(), r.des) << r.id;
        }
        EXPECT_EQ(row["price"].asInt(), r.price) << r.id;
        EXPECT_EQ(row["sortId"].asInt(), r.sortId) << r.id;
        EXPECT_EQ(row["isSale"].asInt(), r.isSale) << r.id;
        // Presence is checked apart from the value because a nil reads as 0 through asInt. Row 1
        // passes with nil and 0, row 11 with a present 500; a stored 0 in row 1 would fail here.
        EXPECT_EQ(row["data"].isNil(), !r.data) << r.id;
        EXPECT_EQ(row["data"].asInt(), r.data.value_or(0)) << r.id;
    }
    // The list ends at 13, so a new goods row needs an entry above and a new end here.
    EXPECT_TRUE(goods[14].isNil());
}

TEST(GemSystemContent, DrawAndSignInTablesAreComplete) {
    const Value& shell = gemSystem()["shell"];
    ASSERT_GT(shell.length(), 0u);
    // The gailv values are running upper limits, not single chances. Starting from 0, each must
    // exceed the one before, so no row has an empty share: limits of 3000 and then 3000 would fail
    // at the second.
    double previous = 0;
    for (std::size_t i = 1; i <= shell.length(); ++i) {
        EXPECT_GT(shell[i]["gailv"].asNumber(), previous) << "shell row " << i;
        previous = shell[i]["gailv"].asNumber();
        EXPECT_TRUE(isGoods(shell[i]["goodsId"])) << "shell row " << i;
        EXPECT_GT(shell[i]["num"].asInt(), 0) << "shell row " << i;
    }
    // After the loop previous holds the last row's limit, which must be exactly 10000.
    EXPECT_EQ(previous, 10000) << "every roll must draw a row";

    const Value& days = gemSystem()["qiandao"];
    ASSERT_EQ(days.length(), 7u);
    for (int day = 1; day <= 7; ++day) {
        const Value& award = days[day]["award"];
        ASSERT_GT(award.length(), 0u) << "day " << day;
        // Awards and amounts are two parallel lists matched by position, so they must be equally
        // long.
        EXPECT_EQ(award.length(), days[day]["awardNum"].length()) << "day " << day;
        for (std::size_t k = 1; k <= award.length(); ++k) {
            EXPECT_TRUE(isGoods(award[k])) << "day " << day;
        }
    }
}

TEST(GemSystemContent, TasksChaptersRewardsAndOffersCoverTheGame) {
    const Value& tasks = gemSystem()["task"];
    for (int task = 1; task <= 36; ++task) {
        EXPECT_FALSE(tasks[task]["achieve"].asString().empty()) << "task " << task;
        EXPECT_GT(tasks[task]["achieveNum"].asInt(), 0) << "task " << task;
        EXPECT_TRUE(isGoods(tasks[task]["award"])) << "task " << task;
        // Id 10 is the vitality row of the goods table, so the check for a goods id does not
        // replace this one.
        EXPECT_NE(tasks[task]["award"].asInt(), 10) << "task " << task << ": a vitality award would land in goods";
        EXPECT_GT(tasks[task]["awardNum"].asInt(), 0) << "task " << task;
    }

    const Value& chapters = gemSystem()["unlock_level"];
    EXPECT_EQ(chapters[1]["starNum"].asInt(), 0);
    // Starts at 2 because each chapter is compared with the one before. The upper limit is 24
    // stars per earlier chapter: chapter 2 may ask for at most 24, chapter 10 for at most 216.
    for (int chapter = 2; chapter <= 10; ++chapter) {
        EXPECT_GT(chapters[chapter]["starNum"].asInt(), chapters[chapter - 1]["starNum"].asInt()) << chapter;
        // The stars of the chapters before must be able to open it.
        EXPECT_LE(chapters[chapter]["starNum"].asInt(), (chapter - 1) * 8 * 3) << chapter;
        EXPECT_GT(chapters[chapter]["coins"].asInt(), 0) << chapter;
        EXPECT_FALSE(chapters[chapter]["des"].asString().empty()) << chapter;
    }

    const Value& rewards = gemSystem()["tollgateAward"];
    EXPECT_EQ(rewards[1]["lv"].asInt(), 1);
    // Only the first reward row is checked, and a missing field fails too, since nil reads as 0.
    for (const char* field : {"star1", "star2", "star3", "sp1", "sp2", "sp3", "shellFactor"}) {
        EXPECT_GT(rewards[1][field].asInt(), 0) << field;
    }
    EXPECT_TRUE(gemSystem()["playerLevel"][1].isTable());

    const Value& vit = gemSystem()["vit"];
    EXPECT_EQ(vit[1]["type"].asInt(), 0) << "row 1 is the video offer the shop never lists";
    // Row 1 has type 0 and is left out; the rows from 2 on must have type 1 with a positive price
    // and amount.
    for (std::size_t row = 2; row <= vit.length(); ++row) {
        EXPECT_EQ(vit[row]["type"].asInt(), 1) << row;
        EXPECT_GT(vit[row]["price"].asInt(), 0) << row;
        EXPECT_GT(vit[row]["data"].asInt(), 0) << row;
    }
    // The first gem row is also of type 0, so only its amount is checked and no price is required.
    EXPECT_EQ(gemSystem()["gem"][1]["type"].asInt(), 0);
    EXPECT_GT(gemSystem()["gem"][1]["data"].asInt(), 0);
}

}  // namespace
