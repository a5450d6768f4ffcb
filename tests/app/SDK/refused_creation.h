// Checks that asking a final-singleton wrapper for a second instance is refused with its own text.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>

namespace test {

inline void expectCreationRefused(void (*create)(), const char* refusal) {
    try {
        create();
        ADD_FAILURE() << "a second instance was made";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), refusal);
    }
}

}  // namespace test
