// Points the file layer at the checkout's resources before any test of the binary runs, so every object and
// runner under test decides by the transition tables as shipped.
#pragma once

#include <gtest/gtest.h>

#include "app/game/other/fsm_table.h"
#include "engine/core/file_utils.h"

class ShippedFsmTables : public ::testing::Environment {
public:
    void SetUp() override {
        eng::FileUtils::getInstance().addSearchPath(FZ_SOURCE_DIR "/res/", true);
        fsmTables();
    }
};

inline ::testing::Environment* const kShippedFsmTables = ::testing::AddGlobalTestEnvironment(new ShippedFsmTables);

inline const FsmTables& shippedFsmTables() {
    return fsmTables();
}
