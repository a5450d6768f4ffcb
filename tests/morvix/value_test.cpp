/*
 * Pins down the basic value type and the table behind it: which inputs become nil, how reads of
 * the wrong kind behave, and when two values are equal. The table tests then follow entries as
 * they move between the array part, which covers keys 1 to n without a gap, and the keyed part.
 * Reads are forgiving and give nil or a default, while writes with an unusable key or to something
 * that is not a table throw.
 */
#include "morvix/value.h"

#include <gtest/gtest.h>

#include <cmath>

#include "morvix/assert.h"
#include "morvix/table.h"

namespace morvix {
namespace {

TEST(Value, KindsAndReads) {
    EXPECT_TRUE(Value().isNil());
    EXPECT_TRUE(Value(static_cast<const char*>(nullptr)).isNil());
    EXPECT_TRUE(Value(TablePtr()).isNil());
    EXPECT_TRUE(Value(nullptr).isNil());
    EXPECT_EQ(Value(true).kind(), Value::Kind::Boolean);
    EXPECT_EQ(Value(3).asNumber(), 3.0);
    // The fraction is cut off towards zero, so -2.75 gives -2 and not -3.
    EXPECT_EQ(Value(-2.75).asInt(), -2);
    EXPECT_EQ(Value("short").asString(), "short");
    const std::string longText(100, 'x');
    EXPECT_EQ(Value(longText).asString(), longText);
    // Reads do not convert between kinds: a number read as a string gives the passed default, and
    // so does "5" read as a number.
    EXPECT_EQ(Value(5).asString("none"), "none");
    EXPECT_EQ(Value("5").asNumber(-1), -1);
    EXPECT_FALSE(Value().truthy());
    EXPECT_FALSE(Value(false).truthy());
    // Only nil and false count as false; 0 and the empty string are true.
    EXPECT_TRUE(Value(0).truthy());
    EXPECT_TRUE(Value("").truthy());
}

TEST(Value, EqualityIsByKind) {
    const Value t1 = Value::newTable();
    const Value t2 = Value::newTable();
    const std::string longA(40, 'a');
    struct Case {
        Value a, b;
        bool equal;
    } cases[] = {
        {Value(1), Value(1.0), true},
        {Value(1), Value("1"), false},
        {Value("ab"), Value("ab"), true},
        {Value(longA), Value(longA), true},
        {Value(longA), Value("a"), false},
        {t1, t1, true},
        {t1, t2, false},
        {Value(), Value(), true},
        {Value(false), Value(), false},
        {Value(0), Value(false), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.toString() << " vs " << c.b.toString();
        if (c.equal) {
            // Tables look up keys by hash, so equal values with different hashes would be missed.
            EXPECT_EQ(c.a.hash(), c.b.hash());
        }
    }
}

TEST(Table, ArrayPartAndKeyedPartStayDistinct) {
    Table t;
    t.set(Value(1), Value("a"));
    t.set(Value("1"), Value("text one"));
    t.set(Value(3), Value("c"));
    // Key 3 waits in the keyed part because 2 is missing, so the length is 1.
    EXPECT_EQ(t.length(), 1u);
    t.set(Value(2), Value("b"));  // fills the gap: key 3 joins the array part
    EXPECT_EQ(t.length(), 3u);
    EXPECT_EQ(t.get(Value(3)), Value("c"));
    EXPECT_EQ(t.get(Value("1")), Value("text one"));
    // Only the string "1" is left here; it is a different key from the number 1.
    EXPECT_EQ(t.keyedPart().size(), 1u);
    // Assigning nil removes the entry, and taking away the last element shortens the array part to
    // 2.
    t.set(Value(3), Value());
    EXPECT_EQ(t.length(), 2u);
    t.set(Value(1.5), Value(true));
    EXPECT_EQ(t.get(Value(1.5)), Value(true));
    EXPECT_TRUE(t.get(Value(9)).isNil());
}

TEST(Table, InsertRemoveAndWalk) {
    Table t;
    t.append(Value(1));
    t.append(Value(3));
    // Inserting at 2 moves the 3 up, giving 1, 2, 3; removing the first element then moves the
    // rest down.
    t.insert(2, Value(2));
    t.set(Value("k"), Value("v"));
    EXPECT_EQ(t.length(), 3u);
    EXPECT_EQ(t.remove(1), Value(1));
    EXPECT_TRUE(t.remove(7).isNil());
    int count = 0;
    double sum = 0;
    for (const auto& [key, value] : t) {
        ++count;
        if (key.isNumber()) {
            sum += value.asNumber();
        }
    }
    // What remains is 2, 3 and the entry k, hence three entries and a sum of 5 over the number
    // keys.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(sum, 5.0);
}

TEST(Table, NilAndNaNKeysAreRefused) {
    Table t;
    EXPECT_THROW(t.set(Value(), Value(1)), AssertionError);
    // NaN is not equal even to itself, so an entry stored under it could not be found again.
    EXPECT_THROW(t.set(Value(std::nan("")), Value(1)), AssertionError);
    EXPECT_TRUE(t.get(Value()).isNil());
}

TEST(Value, IndexingThroughValues) {
    const Value v = Value::newTable();
    // The Value is const, but set changes the table it refers to, not the Value itself.
    v.set("name", "hero");
    v.set(1, 10);
    EXPECT_EQ(v["name"].asString(), "hero");
    EXPECT_EQ(v[1].asNumber(), 10);
    EXPECT_EQ(v.length(), 1u);
    EXPECT_TRUE(Value(5)["x"].isNil());
    EXPECT_THROW(Value(5).set("x", 1), AssertionError);
}

}  // namespace
}  // namespace morvix
