/*
 * Captures standard error around each call and compares the exact text of plain, formatted and
 * dumped log lines.
 */
#include "morvix/log.h"

#include <gtest/gtest.h>

#include <string>

#include "morvix/table.h"

namespace morvix {
namespace {

std::string captured(const std::function<void()>& print) {
    testing::internal::CaptureStderr();
    print();
    return testing::internal::GetCapturedStderr();
}

TEST(Log, PlainAndFormattedLines) {
    EXPECT_EQ(captured([] { log("plain"); }), "plain\n");
    EXPECT_EQ(captured([] { logf("%s has %d coins", "hero", 12); }), "hero has 12 coins\n");
    // 5000 characters and the line break make 5001, so long text must come through without being
    // cut.
    EXPECT_EQ(captured([] { logf("%s", std::string(5000, 'x').c_str()); }).size(), 5001u);
}

TEST(Log, DumpShowsNestingAndStopsAtCycles) {
    const Value t = Value::newTable();
    t.set(1, "first");
    const Value inner = Value::newTable();
    inner.set("hp", 30);
    t.set("inner", inner);
    // The table holds itself, so a dump without cycle detection would not end.
    t.set("self", t);
    EXPECT_EQ(captured([&] { dump(t, "t"); }),
              "t = {\n"
              "    [1] = \"first\",\n"
              "    inner = {\n"
              "        hp = 30,\n"
              "    },\n"
              "    self = *cycle*,\n"
              "}\n");
    EXPECT_EQ(captured([] { dump(Value(2.5)); }), "value = 2.5\n");
    // Clearing drops the table's reference to itself, so the cycle does not keep it alive.
    t.table()->clear();
}

}  // namespace
}  // namespace morvix
