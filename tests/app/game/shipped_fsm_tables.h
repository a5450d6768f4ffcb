// Reads the game's transition tables from the checkout's resources before any test of the binary runs, so every
// object and runner under test decides by the tables as shipped.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "app/game/other/fsm_table.h"
#include "morvix/data_module.h"

class ShippedFsmTables : public ::testing::Environment {
public:
    void SetUp() override {
        morvix::setPathResolver([](std::string_view name) -> std::optional<std::string> {
            const std::filesystem::path path = std::filesystem::path(FZ_SOURCE_DIR) / name;
            if (!std::filesystem::is_regular_file(path)) return std::nullopt;
            return path.string();
        });
        fsmTables();
        morvix::setPathResolver({});
    }
};

inline ::testing::Environment* const kShippedFsmTables = ::testing::AddGlobalTestEnvironment(new ShippedFsmTables);

inline const FsmTables& shippedFsmTables() {
    return fsmTables();
}
