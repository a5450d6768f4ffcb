/*
 * Tests helpers that work on whole tables: copying, inserting one list into another, intersecting
 * lists and testing for emptiness, along with a map that creates its entries on first lookup.
 * Table results are judged by identity as well as content, because two tables are equal only if
 * they are the same one. The two small helpers at the top build a list from values and read its
 * array part back for comparison.
 */
#include "morvix/table_functions.h"

#include <gtest/gtest.h>

#include <vector>

#include "morvix/auto_create.h"
#include "morvix/event_slot.h"
#include "morvix/table.h"

namespace morvix {
namespace {

Value list(std::initializer_list<Value> items) {
    Value t = Value::newTable();
    for (const Value& v : items) {
        t.table()->append(v);
    }
    return t;
}

// The array part is returned as a copy, so later changes to the table do not alter it. Keyed
// entries are left out.
std::vector<Value> elements(const Value& t) {
    return t.table()->arrayPart();
}

TEST(Copy, KeepsSharingAndCycles) {
    const Value shared = list({7});
    const Value source = Value::newTable();
    source.set("a", shared);
    source.set("b", shared);
    source.set("self", source);
    source.set("n", 3);

    const Value deep = copy(source);
    EXPECT_NE(deep, source);
    EXPECT_NE(deep["a"], shared);
    // A table met twice is copied once, so a and b share one new table, and self leads to the copy
    // instead of back to the source.
    EXPECT_EQ(deep["a"], deep["b"]);
    EXPECT_EQ(deep["self"], deep);
    EXPECT_EQ(deep["a"][1], Value(7));
    EXPECT_EQ(deep["n"], Value(3));

    const Value shallow = copy(source, true);
    EXPECT_EQ(shallow["a"], shared);
    // A shallow copy makes only the outer table new, so its self entry still points to the source.
    EXPECT_EQ(shallow["self"], source);

    EXPECT_EQ(copy(Value("text")), Value("text"));
    // The deep copy and the source each contain themselves; the shallow copy only refers to the
    // source and needs no clearing.
    deep.table()->clear();
    source.table()->clear();
}

TEST(Copy, KeysAreSharedNotCopied) {
    const Value key = Value::newTable();
    const Value source = Value::newTable();
    source.set(key, 1);
    // The lookup uses the original key table, which would not be found if the copy had made a new
    // key.
    EXPECT_EQ(copy(source)[key], Value(1));
}

TEST(InsertTo, AppendAndInsert) {
    struct Case {
        const char* name;
        // Positions count from 1, and 0 stands for appending.
        std::size_t pos;
        std::vector<Value> expected;
    } cases[] = {
        {"append", 0, {1, 2, 8, 9}},
        {"insert at the front", 1, {8, 9, 1, 2}},
        {"insert in the middle", 2, {1, 8, 9, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Value dest = list({1, 2});
        insertTo(list({8, 9}), dest, c.pos);
        EXPECT_EQ(elements(dest), c.expected);
    }
    const Value dest = list({1});
    const Value holey = list({5, 6});
    // Setting 2 to nil leaves a list of length 1, so only the 5 is taken.
    holey.set(2, Value());
    holey.set(3, 7);  // past the hole: not taken
    insertTo(holey, dest);
    // A nil source adds nothing.
    insertTo(Value(), dest);
    EXPECT_EQ(elements(dest), (std::vector<Value>{1, 5}));
    // With source and target the same, the elements must be taken as they were at the start, or
    // the insertion would follow its own growth.
    insertTo(dest, dest);
    EXPECT_EQ(elements(dest), (std::vector<Value>{1, 5, 1, 5}));
}

TEST(Intersect, OrderedAndEachMatchUsedOnce) {
    const Value t = Value::newTable();
    // The result keeps the order of a, and each element of b can be matched once: in the first
    // case the single 2 in b is used up by the first 2 in a. Numbers do not match strings, and
    // tables match by identity.
    struct Case {
        Value a, b;
        std::vector<Value> expected;  // empty: nil
    } cases[] = {
        {list({1, 2, 2}), list({2}), {2}},
        {list({1}), list({3}), {}},
        {list({3, 1, 2}), list({1, 2, 3}), {3, 1, 2}},
        {list({1, "1"}), list({"1"}), {"1"}},
        {list({t, 5}), list({t}), {t}},
        {list({Value::newTable()}), list({Value::newTable()}), {}},
    };
    for (const Case& c : cases) {
        const Value result = intersect(c.a, c.b);
        if (c.expected.empty()) {
            // No match gives nil, not an empty table.
            EXPECT_TRUE(result.isNil());
        } else {
            EXPECT_EQ(elements(result), c.expected);
        }
    }
}

TEST(AutoCreate, FillsOnFirstLookupOnly) {
    int made = 0;
    auto map = autoCreate<std::string>([&made] {
        ++made;
        return made * 10;
    });
    EXPECT_EQ(map.size(), 0u);
    // find only looks and does not create an entry, so the factory has not run before the first
    // use of [].
    EXPECT_EQ(map.find("a"), nullptr);
    EXPECT_EQ(map["a"], 10);
    EXPECT_EQ(map["a"], 10);
    EXPECT_EQ(map["b"], 20);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(map.size(), 2u);
}

TEST(AutoCreate, HoldsTypesThatCannotBeCopied) {
    auto slots = autoCreate<std::string>([] { return EventSlot<int>(); });
    int sum = 0;
    slots["hp"].connect(&sum, [&sum](int v) { sum += v; });
    // The second lookup must return the same slot, or the receiver connected above would not be
    // called.
    slots["hp"].fire(4);
    EXPECT_EQ(sum, 4);
}

TEST(Empty, NilAndEmptyTextOnly) {
    EXPECT_TRUE(empty(Value()));
    EXPECT_TRUE(empty(Value("")));
    EXPECT_FALSE(empty(Value(" ")));
    EXPECT_FALSE(empty(Value(0)));
    EXPECT_FALSE(empty(Value(false)));
}

}  // namespace
}  // namespace morvix
