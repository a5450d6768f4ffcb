#include "app/trackback.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

namespace {

// An error a protected call handles itself must not stand in for the stack of a later, unrelated report.
TEST(Trackback, AReportAfterAHandledErrorShowsItsOwnStack) {
    std::array<std::string, 2> traces;
    for (std::string& trace : traces) {
        testing::internal::CaptureStderr();
        G_TRACKBACK("reported");
        trace = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(protectedCall([] {
            try {
                throw std::runtime_error("handled");
            } catch (const std::runtime_error&) {
            }
        }));
    }
    EXPECT_EQ(traces[0], traces[1]);
}

}  // namespace
