#include "engine/base/id_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

namespace eng {
namespace {

// Random inserts, overwrites and erases checked against a map after every change: erasing from the middle of a
// probe run must leave every other key findable.
TEST(IdTable, AgreesWithAMapThroughInsertsAndErases) {
    IdTable table;
    std::map<std::uint64_t, std::uint32_t> expected;
    std::mt19937_64 random(7);
    // Few distinct keys, so runs of neighbours form and erases hit their middles; large ones probe the hash.
    const auto key = [&random] {
        const std::uint64_t small = random() % 300 + 1;
        return random() % 4 == 0 ? small << 40 : small;
    };
    for (int step = 0; step < 20000; ++step) {
        const std::uint64_t k = key();
        if (random() % 3 == 0) {
            table.erase(k);
            expected.erase(k);
        } else {
            const auto value = static_cast<std::uint32_t>(step);
            table.set(k, value);
            expected[k] = value;
        }
        ASSERT_EQ(table.size(), expected.size()) << step;
        if (step % 97 == 0) {
            for (const auto& [k2, v2] : expected) {
                const std::uint32_t* found = table.find(k2);
                ASSERT_NE(found, nullptr) << k2;
                EXPECT_EQ(*found, v2) << k2;
            }
        }
    }
    table.clear();
    EXPECT_EQ(table.size(), 0u);
    EXPECT_FALSE(table.contains(expected.empty() ? 1 : expected.begin()->first));
    table.set(0, 5);
    EXPECT_FALSE(table.contains(0));
}

}  // namespace
}  // namespace eng
