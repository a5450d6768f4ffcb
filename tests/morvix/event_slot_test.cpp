#include "morvix/event_slot.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace morvix {
namespace {

using Slot = EventSlot<int>;

struct Counter {
    std::vector<int> seen;
    void onEvent(int v) { seen.push_back(v); }
};

TEST(EventSlot, PlainAndMethodForms) {
    Slot slot;
    Counter counter;
    int plainSum = 0;
    const int key = 0;
    slot.connect(&key, [&](int v) { plainSum += v; });
    slot.connect(&counter, &Counter::onEvent);
    slot.fire(3);
    slot.fire(4);
    EXPECT_EQ(plainSum, 7);
    EXPECT_EQ(counter.seen, (std::vector<int>{3, 4}));
    slot.disconnect(&counter);
    slot.disconnect(nullptr);
    slot.fire(1);
    EXPECT_EQ(counter.seen.size(), 2u);
    EXPECT_EQ(plainSum, 8);
}

TEST(EventSlot, ReconnectReplacesTheCallable) {
    Slot slot;
    const int key = 0;
    std::string log;
    slot.connect(&key, [&](int) { log += "a"; });
    slot.connect(&key, [&](int) { log += "b"; });
    slot.fire(0);
    EXPECT_EQ(log, "b");
}

TEST(EventSlot, EmptyReceiverOrCallableIsRefused) {
    Slot slot;
    const int key = 0;
    try {
        slot.connect(nullptr, [](int) {});
        FAIL();
    } catch (const AssertionError& e) {
        EXPECT_STREQ(e.what(), "connect object is nil!");
    }
    try {
        slot.connect(&key, Slot::Callback());
        FAIL();
    } catch (const AssertionError& e) {
        EXPECT_STREQ(e.what(), "connect recvFunc is nil!");
    }
    EXPECT_FALSE(slot.isConnected(&key));
}

// Each case runs the action from inside the receiver "trigger" during the first fire, then fires again; "x" and
// "y" are the receivers acted on.
TEST(EventSlot, ChangesDuringAFire) {
    struct Case {
        const char* name;
        bool xConnectedBefore;
        // what the trigger does with x: a sequence of 'c' (connect, callable logs "X") and 'd' (disconnect)
        const char* actions;
        bool xConnectedAfter;
        int xCallsInFirstFire;
        const char* xLogAfterSecondFire;
    } cases[] = {
        {"connect during fire runs from the next fire", false, "c", true, 0, "X"},
        {"disconnect then connect keeps the new callable", true, "dc", true, 0, "X"},
        {"connect then disconnect of a new receiver stays connected", false, "cd", true, 0, "X"},
        {"disconnect during fire", true, "d", false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Slot slot;
        const int trigger = 0;
        const int x = 0;
        std::string xLog;
        int xOldCalls = 0;
        if (c.xConnectedBefore) {
            slot.connect(&x, [&](int) { ++xOldCalls; });
        }
        bool acted = false;
        // The trigger is connected first; the order of calls is not defined, so x's old callable may or may not
        // run before it: only calls of the new callable are counted in the first fire.
        slot.connect(&trigger, [&](int) {
            if (acted) {
                return;
            }
            acted = true;
            for (const char* a = c.actions; *a != '\0'; ++a) {
                if (*a == 'c') {
                    slot.connect(&x, [&](int) { xLog += "X"; });
                } else {
                    slot.disconnect(&x);
                }
            }
        });
        slot.fire(1);
        EXPECT_EQ(static_cast<int>(xLog.size()), c.xCallsInFirstFire);
        EXPECT_EQ(slot.isConnected(&x), c.xConnectedAfter);
        xLog.clear();
        slot.fire(2);
        EXPECT_EQ(xLog, c.xLogAfterSecondFire);
    }
}

TEST(EventSlot, DisconnectBeforeTurnSkipsAndAfterTurnCalledOnce) {
    Slot slot;
    int a = 0, b = 0;
    int aCalls = 0, bCalls = 0;
    // Whichever of a and b runs first disconnects the other: the first is called once, the second not at all.
    slot.connect(&a, [&](int) {
        ++aCalls;
        slot.disconnect(&b);
    });
    slot.connect(&b, [&](int) {
        ++bCalls;
        slot.disconnect(&a);
    });
    slot.fire(0);
    EXPECT_EQ(aCalls + bCalls, 1);
    EXPECT_NE(slot.isConnected(&a), slot.isConnected(&b));
}

TEST(EventSlot, SelfDisconnectFinishesItsCall) {
    Slot slot;
    const int key = 0;
    int steps = 0;
    slot.connect(&key, [&](int) {
        slot.disconnect(&key);
        ++steps;
    });
    slot.fire(0);
    slot.fire(0);
    EXPECT_EQ(steps, 1);
}

TEST(EventSlot, RecursiveFireIsRefusedWithOneWarning) {
    Slot slot;
    const int key = 0;
    int calls = 0;
    slot.connect(&key, [&](int depth) {
        ++calls;
        if (depth == 0) {
            slot.fire(1);
        }
    });
    testing::internal::CaptureStderr();
    slot.fire(0);
    const std::string out = testing::internal::GetCapturedStderr();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(out, std::string(kRecursiveFireWarning) + "\n");
    EXPECT_FALSE(slot.isFiring());
}

TEST(EventSlot, ErrorInAReceiverLeavesTheSlotUsable) {
    Slot slot;
    const int thrower = 0;
    const int late = 0;
    int calls = 0;
    bool armed = true;
    slot.connect(&thrower, [&](int) {
        slot.connect(&late, [&](int) { ++calls; });
        if (armed) {
            armed = false;
            throw std::runtime_error("receiver failed");
        }
    });
    EXPECT_THROW(slot.fire(0), std::runtime_error);
    EXPECT_FALSE(slot.isFiring());
    EXPECT_TRUE(slot.isConnected(&late));  // the deferred connect was applied
    slot.fire(0);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace morvix
