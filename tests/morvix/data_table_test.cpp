/*
 * Checks how rows of a data table are read by column and how queries pick them out, on one small
 * table of four towers. A fresh copy is built for each test, so indexes added in one do not reach
 * another. The conditions come as a braced list or as a script-style table. The last test goes
 * through a map that finds the table by name first and then runs the same kind of query.
 */
#include "morvix/data_table.h"

#include <gtest/gtest.h>

#include "morvix/table.h"

namespace morvix {
namespace {

// Columns: name (indexed by the constructor), kind (no index), cost.
std::unique_ptr<DataTable> towers() {
    return std::make_unique<DataTable>(std::vector<std::string>{"name", "kind", "cost"},
                                       std::vector<std::vector<Value>>{
                                           {"arrow", "shoot", 10},
                                           {"cannon", "shoot", 20},
                                           {"arrow", "slow", 15},
                                           {"frost", Value(), 30},
                                       });
}

TEST(DataTable, RowsAnswerByNameAndPosition) {
    const auto t = towers();
    // Cell positions count from 1 while rows() and columns() count from 0, so rows()[1] is the
    // cannon row and row[3] its cost, 20. A bad name or position reads as nil.
    const DataTable::Row& row = t->rows()[1];
    EXPECT_EQ(row["name"], Value("cannon"));
    EXPECT_EQ(row[3], Value(20));
    EXPECT_TRUE(row["missing"].isNil());
    EXPECT_TRUE(row[9].isNil());
    EXPECT_EQ(row._dataTable, t.get());
    EXPECT_EQ(t->columns()[row.cells().size() - 1], "cost");
}

TEST(DataTable, QueriesAndTheirConditions) {
    const auto t = towers();
    // The name index comes from the constructor and this call adds one for cost, while kind stays
    // without an index, so the cases below cover both ways of finding rows.
    t->index("cost");
    struct Case {
        const char* name;
        std::vector<DataTable::Condition> where;
        std::vector<int> costs;  // costs of all matching rows, in row order
    } cases[] = {
        {"indexed column", {{"name", "arrow"}}, {10, 15}},
        {"unindexed column", {{"kind", "shoot"}}, {10, 20}},
        {"two conditions intersect", {{"name", "arrow"}, {"kind", "slow"}}, {15}},
        {"index added by a chained call", {{"cost", 30}}, {30}},
        {"only condition names no column", {{"colour", "red"}}, {}},
        {"unknown column is ignored beside a usable one", {{"colour", "red"}, {"kind", "slow"}}, {15}},
        {"unindexed condition without a match, taken first", {{"kind", "fly"}, {"name", "arrow"}}, {}},
        {"unindexed condition without a match, taken last", {{"name", "arrow"}, {"kind", "fly"}}, {}},
        {"empty intersection", {{"name", "cannon"}, {"kind", "slow"}}, {}},
        {"no conditions", {}, {}},
        {"number never equals a string", {{"cost", "10"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> costs;
        // The result holds pointers to rows, so the table t has to stay alive while they are read.
        for (const DataTable::Row* row : t->queryAll(c.where)) {
            costs.push_back(static_cast<int>((*row)["cost"].asNumber()));
        }
        EXPECT_EQ(costs, c.costs);
        // query must agree with queryAll: it gives the first match in row order, or null where the
        // list is empty.
        const DataTable::Row* first = t->query(c.where);
        EXPECT_EQ(first == nullptr, c.costs.empty());
        if (first != nullptr) {
            EXPECT_EQ((*first)["cost"], Value(c.costs.front()));
        }
    }
}

TEST(DataTable, EmptyCellsStayOutOfTheIndexAndUnknownColumnsAreNotIndexed) {
    const auto t = towers();
    // Neither 42 nor "nothing" names a column, and the chain still carries on past them.
    t->index("kind").index(42).index("nothing");
    EXPECT_EQ(t->query({{"kind", "shoot"}})->cells()[0], Value("arrow"));
    // The frost row has a nil kind, yet asking for nil does not find it.
    EXPECT_EQ(t->queryAll({{"kind", Value()}}).size(), 0u);
}

TEST(DataTable, ConditionsGivenAsATable) {
    const auto t = towers();
    const Value where = Value::newTable();
    where.set("name", "arrow");
    where.set("kind", "slow");
    where.set(1, "ignored: numeric keys are no conditions");
    EXPECT_EQ((*t->query(where))["cost"], Value(15));
}

TEST(DataTableMap, NamedTablesAndTheLooseForm) {
    DataTableMap::Tables tables;
    tables.emplace("towers", towers());
    const DataTableMap map(std::move(tables));
    EXPECT_EQ(map.getTable("nothing"), nullptr);
    EXPECT_EQ((*map.query("towers", {{"name", "cannon"}}))["cost"], Value(20));
    EXPECT_EQ(map.query("nothing", {{"name", "cannon"}}), nullptr);

    // In the loose form, key 1 holds the table name and the string keys of the same table are the
    // conditions.
    const Value loose = Value::newTable();
    loose.set(1, "towers");
    loose.set("kind", "slow");
    EXPECT_EQ((*map.query(loose))["cost"], Value(15));
    const Value where = Value::newTable();
    where.set("name", "frost");
    EXPECT_EQ((*map.query(Value("towers"), where))["cost"], Value(30));
    EXPECT_EQ(map.query(Value()), nullptr);
    // An empty second table does not replace the conditions in the first. If it did, the query
    // would have no conditions and give null instead of the slow arrow at 15.
    EXPECT_EQ((*map.query(loose, Value::newTable()))["cost"], Value(15));
}

}  // namespace
}  // namespace morvix
