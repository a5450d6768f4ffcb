/*
 * Checks that calls through the global bridge fail without running callbacks while no double is
 * installed, and that they reach a recording double while one is alive.
 */
#include "native/native_bridge.h"

#include <gtest/gtest.h>

#include "native/recording_bridge.h"

namespace {

TEST(NativeBridge, DesktopStandInReportsEveryClassAbsentAndNeverCallsBack) {
    bool calledBack = false;
    const native::BridgeCallback callback = [&](const std::string&) { calledBack = true; };
    native::NativeBridge& bridge = native::nativeBridge();
    EXPECT_FALSE(bridge.callTyped("a/b/Adapter", "onExit", {callback}, "(I)V").ok);
    EXPECT_FALSE(bridge.callNamed("Helper", "share", {{"shareCallback", callback}}).ok);
    EXPECT_FALSE(bridge.callJson("a.b.Helper", "share", "{}").ok);
    EXPECT_FALSE(native::analyticsBinding().start("id", "channel"));
    // One flag covers both calls that were handed the callback, so it is read after the last of
    // them.
    EXPECT_FALSE(calledBack);
}

TEST(NativeBridge, InstalledDoubleTakesCallsUntilItGoes) {
    {
        // The double is installed for this block only; its destruction at the closing brace makes
        // the same call fail below.
        test::RecordingBridge double_;
        EXPECT_TRUE(native::nativeBridge().callTyped("a/b/Adapter", "viewMoreGames", {}, "()V").ok);
        ASSERT_EQ(double_.calls.size(), 1u);
        EXPECT_EQ(double_.calls[0].className, "a/b/Adapter");
        EXPECT_EQ(double_.calls[0].signature, "()V");
    }
    EXPECT_FALSE(native::nativeBridge().callTyped("a/b/Adapter", "viewMoreGames", {}, "()V").ok);
}

}  // namespace
