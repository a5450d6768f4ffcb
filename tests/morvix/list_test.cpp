/*
 * Tests a double-ended queue and a list that may be changed while it is being walked. The queue
 * test follows the index of the front element through pushes and pops. The list tests erase and
 * append from inside a walk, using item handles saved when the values were pushed, and then check
 * ownership, repeated erasing and the freeing of a very long list.
 */
#include "morvix/list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "morvix/queue.h"

namespace morvix {
namespace {

TEST(Queue, FrontAndBack) {
    Queue<std::string> q;
    q.pushFront("a");
    q.pushBack("b");
    EXPECT_EQ(q.size(), 2u);
    // Pushing at the front moves the front index down, so "a" sits at -1 and "b" at 0. Two pops
    // bring it to 1, and the pop on the empty queue leaves it there.
    EXPECT_EQ(q.frontIndex(), -1);
    EXPECT_EQ(*q.back(), "b");
    EXPECT_EQ(q.popFront(), "a");
    EXPECT_EQ(q.popFront(), "b");
    EXPECT_TRUE(q.empty());
    EXPECT_EQ(q.popFront(), std::nullopt);
    EXPECT_EQ(q.back(), nullptr);
    EXPECT_EQ(q.size(), 0u);
    EXPECT_EQ(q.frontIndex(), 1);  // indices keep counting
}

std::vector<int> walk(List<int>& list, const std::function<void(List<int>::Item&, int)>& atEach) {
    std::vector<int> seen;
    for (auto [item, value] : list.pair_iter()) {
        // The value is recorded before the callback runs, so an item that erases itself still
        // counts as seen.
        seen.push_back(value);
        atEach(item, value);
    }
    return seen;
}

TEST(List, WalkWhileErasing) {
    struct Case {
        const char* name;
        std::function<void(List<int>&, std::vector<List<int>::ItemPtr>&, List<int>::Item&, int)> atEach;
        std::vector<int> seen;
        bool emptyAfter;
    } cases[] = {
        {"erase the current item at every step",
         [](List<int>& l, auto&, List<int>::Item& item, int) { l.erase(item); },
         {1, 2, 3},
         true},
        {"erase an item ahead is skipped",
         [](List<int>& l, auto& items, List<int>::Item&, int v) {
             if (v == 1) {
                 l.erase(*items[1]);
             }
         },
         {1, 3},
         false},
        {"erase current and the next one",
         [](List<int>& l, auto& items, List<int>::Item& item, int v) {
             // The walk stands on an item that is already erased, and its successor 2 goes as
             // well, yet it must still find its way to 3.
             if (v == 1) {
                 l.erase(item);
                 l.erase(*items[1]);
             }
         },
         {1, 3},
         false},
        {"append during the walk is reached",
         [](List<int>& l, auto&, List<int>::Item&, int v) {
             if (v == 3) {
                 l.pushBack(4);
             }
         },
         {1, 2, 3, 4},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List<int> list;
        std::vector<List<int>::ItemPtr> items;
        for (int v : {1, 2, 3}) {
            // The saved handles let a callback erase an item other than the one the walk is at:
            // items[1] is the value 2.
            items.push_back(list.pushBack(v));
        }
        EXPECT_EQ(walk(list, [&](List<int>::Item& item, int v) { c.atEach(list, items, item, v); }), c.seen);
        EXPECT_EQ(list.empty(), c.emptyAfter);
    }
}

TEST(List, EraseIsIdempotentAndChecksTheOwner) {
    List<int> a;
    List<int> b;
    auto item = a.pushBack(1);
    auto other = b.pushBack(2);
    // An item may be erased only through the list that holds it; the wrong list throws. Erasing
    // twice through the right list does nothing the second time.
    EXPECT_THROW(a.erase(*other), AssertionError);
    a.erase(*item);
    a.erase(*item);
    EXPECT_TRUE(a.empty());
    EXPECT_TRUE(item->erased());
    a.pushBack(5);
    EXPECT_EQ(walk(a, [](auto&, int) {}), std::vector<int>{5});
}

TEST(List, LongListIsFreedWithoutDeepRecursion) {
    auto list = std::make_unique<List<int>>();
    // If freeing one item freed the next from within its destructor, the calls would nest 500000
    // deep and could exhaust the stack.
    for (int i = 0; i < 500000; ++i) {
        list->pushBack(i);
    }
    list.reset();
    SUCCEED();
}

}  // namespace
}  // namespace morvix
