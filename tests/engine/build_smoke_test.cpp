/*
 * Fails when the compiler reports a language standard older than C++20.
 */
#include <gtest/gtest.h>

TEST(Build, ToolchainSpeaksCpp20) { EXPECT_EQ(__cplusplus >= 202002L, true); }
