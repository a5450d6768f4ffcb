/*
 * Checks the text notation for values in both directions: what serialize writes, what it declines
 * to write, and what deserialize accepts or rejects. Plain trees are written as a single
 * constructor, while shared or cyclic tables become a small block that builds ret and then adds
 * the repeated references by assignment. Failure in either direction is an empty optional, not an
 * exception. Two helpers build tables of a chosen depth and compare trees by content.
 */
#include "morvix/serialize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "morvix/table.h"

namespace morvix {
namespace {

// The root counts as level 1, so nested(3) gives a table in n of a table in n of the root. A depth
// of 1 gives one empty table.
Value nested(int depth) {
    Value root = Value::newTable();
    Value at = root;
    for (int i = 1; i < depth; ++i) {
        const Value next = Value::newTable();
        at.set("n", next);
        // Copying a Value that holds a table copies the reference, so writing through at extends
        // the tree that root holds.
        at = next;
    }
    return root;
}

// Deep equality of acyclic values.
bool sameShape(const Value& a, const Value& b) {
    if (!a.isTable() || !b.isTable()) {
        return a == b;
    }
    // Comparing the sizes first catches entries that only b has, since the walk below goes over
    // the keys of a alone.
    bool same =
        a.table()->length() == b.table()->length() && a.table()->keyedPart().size() == b.table()->keyedPart().size();
    a.table()->forEach([&](const Value& key, const Value& value) { same = same && sameShape(value, b[key]); });
    return same;
}

// Numbers carry at most 14 significant digits: 99999999999999 has 14 and is written out, while
// 100000000000000 has 15 and turns into 1e+14. The same rounding makes 0.30000000000000004 into
// 0.3.
TEST(Serialize, ScalarTexts) {
    struct Case {
        Value value;
        const char* text;
    } cases[] = {
        {Value(3), "3"},
        {Value(-2), "-2"},
        {Value(0.5), "0.5"},
        {Value(1e15), "1e+15"},
        {Value(1.0 / 3), "0.33333333333333"},
        {Value(true), "true"},
        {Value(false), "false"},
        {Value("a b\\c"), "\"a b\\c\""},
        {Value(""), "\"\""},
        {Value(-0.0), "-0"},
        {Value(99999999999999.0), "99999999999999"},
        {Value(100000000000000.0), "1e+14"},
        {Value(-123456), "-123456"},
        {Value(0.30000000000000004), "0.3"},
        {Value(123456789.123456789), "123456789.12346"},
        {Value(1e-5), "1e-05"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(serialize(c.value), c.text);
    }
}

TEST(Serialize, TableTexts) {
    const Value empty = Value::newTable();
    EXPECT_EQ(serialize(empty), "{}");

    const Value mixed = Value::newTable();
    mixed.set(1, 5);
    mixed.set("name", "x");
    EXPECT_EQ(serialize(mixed), "{[1]=5,name=\"x\"}");

    const Value self = Value::newTable();
    self.set("self", self);
    EXPECT_EQ(serialize(self), "do local ret={}ret.self=ret return ret end");
    self.table()->clear();

    const Value shared = Value::newTable();
    shared.set(1, 7);
    const Value root = Value::newTable();
    root.set("a", shared);
    root.set("b", shared);
    // The walk over string keys has no fixed order, so either a or b may come first and hold the
    // constructor; the other is then assigned from it.
    const std::string text = *serialize(root);
    EXPECT_TRUE(text == "do local ret={a={[1]=7}}ret.b=ret.a return ret end" ||
                text == "do local ret={b={[1]=7}}ret.a=ret.b return ret end")
        << text;

    // Array entries are visited in order, so the shared table is written out at 1, and 2 and 3
    // refer back to it.
    const Value list = Value::newTable();
    list.table()->append(shared);
    list.table()->append(shared);
    list.table()->append(shared);
    EXPECT_EQ(serialize(list), "do local ret={[1]={[1]=7}}ret[2]=ret[1] ret[3]=ret[1] return ret end");
}

TEST(Serialize, ValuesTheNotationCannotCarryGiveNothing) {
    const auto withEntry = [](const Value& key, const Value& value) {
        const Value t = Value::newTable();
        t.set(key, value);
        return t;
    };
    // These are nil, strings with a double quote, string keys that are not identifiers, boolean
    // and table keys, numbers that are not finite, and nesting one level past the limit. One such
    // entry makes the whole text fail.
    const Value cases[] = {
        Value(),
        Value("say \"hi\""),
        withEntry("s", "quote\"inside"),
        withEntry("my key", 1),
        withEntry("10001", 1),
        withEntry(true, 1),
        withEntry(Value::newTable(), 1),
        withEntry("n", std::nan("")),
        withEntry(std::numeric_limits<double>::infinity(), 1),
        nested(kMaxSerializeDepth + 1),
    };
    for (const Value& v : cases) {
        EXPECT_EQ(serialize(v), std::nullopt) << v.toString();
    }
    // The limit itself is still allowed.
    EXPECT_TRUE(serialize(nested(kMaxSerializeDepth)).has_value());
}

TEST(Deserialize, RoundTrips) {
    const Value record = Value::newTable();
    for (int i = 1; i <= 5; ++i) {
        const Value entry = Value::newTable();
        entry.set("xx", i % 4);
        entry.set("time", 12.5 * i);
        // The keys are 3, 6, 9, 12 and 15, so there is no run from 1 and they are tested as sparse
        // number keys.
        record.set(i * 3, entry);
    }
    record.set("flags", Value::newTable());
    record.set("name", "pearl");
    record.set("on", true);
    record.set(-1.25, 0.001);
    const std::optional<Value> back = deserialize(*serialize(record));
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(sameShape(record, *back));

    const Value self = Value::newTable();
    self.set("self", self);
    const std::optional<Value> selfBack = deserialize(*serialize(self));
    ASSERT_TRUE(selfBack && selfBack->isTable());
    // Tables are equal only when they are the same table, so this shows that the cycle was
    // rebuilt. sameShape would recurse without end here.
    EXPECT_EQ((*selfBack)["self"], *selfBack);
    // Both the source and the table read back contain themselves, so each needs its cycle broken.
    self.table()->clear();
    selfBack->table()->clear();
}

TEST(Deserialize, AcceptedTexts) {
    EXPECT_EQ(deserialize("5"), Value(5));
    EXPECT_EQ(deserialize("-2.5e-3"), Value(-0.0025));
    EXPECT_EQ(deserialize("\"a b\""), Value("a b"));
    EXPECT_EQ(deserialize("false"), Value(false));

    // The line break between constructor and assignments is accepted, and a target may be a path
    // such as ret.l[2] as long as the table on the way exists.
    const std::optional<Value> shared =
        deserialize("do local ret={a={[1]=7},l={}}\n ret.b=ret.a ret.l[2]=ret.a return ret end");
    ASSERT_TRUE(shared.has_value());
    EXPECT_EQ((*shared)["a"], (*shared)["b"]);
    EXPECT_EQ((*shared)["l"][2], (*shared)["a"]);
    EXPECT_EQ((*shared)["a"][1], Value(7));

    // A repeated key is no error; the last one wins, so a ends up as 5.
    const std::optional<Value> keys = deserialize("{[1]=1,[2.5]=2,[-3]=3,_k9=4,a=1,a=5}");
    ASSERT_TRUE(keys.has_value());
    EXPECT_EQ((*keys)[2.5], Value(2));
    EXPECT_EQ((*keys)[-3], Value(3));
    EXPECT_EQ((*keys)["_k9"], Value(4));
    EXPECT_EQ((*keys)["a"], Value(5));
}

TEST(Deserialize, TextsOutsideTheNotationFail) {
    const std::string tooDeep = std::string(kMaxSerializeDepth + 1, '{');
    // The reader takes a narrow notation: no spaces or trailing commas in a constructor, no nil,
    // no number out of range and nothing after the value. In the block form ret must be a table,
    // and an assignment may only refer to a table that is already there.
    const char* cases[] = {
        "",
        "{",
        "{a=1",
        "{a=1,}",
        "{[1]=}",
        "{1=2}",
        "{a=nil}",
        "{a=1 }",
        "{ a=1}",
        "\"open",
        "{a=1}x",
        "tru",
        "truex",
        "1e999",
        "- 1",
        ".",
        "1e",
        "{[nan]=1}",
        "{a=b}",
        "os.exit()",
        "do local ret={}",
        "do local ret={}ret.x=ret.y return ret end",
        "do local ret={}ret=ret return ret end",
        "do local ret={}ret.a.b=ret return ret end",
        "do local ret={} return ret end extra",
        "do local ret={}ret.a=ret return ret endx",
        "do local ret={a=1}ret.b=ret.a return ret end",
        "do local ret=5 return ret end",
        "do local ret={}return.a=ret return ret end",
    };
    for (const char* text : cases) {
        EXPECT_EQ(deserialize(text), std::nullopt) << text;
    }
    EXPECT_EQ(deserialize(tooDeep + std::string(kMaxSerializeDepth + 1, '}')), std::nullopt);
    EXPECT_TRUE(deserialize(std::string(kMaxSerializeDepth, '{') + std::string(kMaxSerializeDepth, '}')) ==
                std::nullopt);  // nested constructors need keys
    // Nesting with keys right at the limit can be read back, so both directions share the same
    // bound.
    EXPECT_TRUE(deserialize(*serialize(nested(kMaxSerializeDepth))).has_value());
}

}  // namespace
}  // namespace morvix
