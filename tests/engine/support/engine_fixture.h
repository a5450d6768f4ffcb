// A test fixture with a fresh director and a running scene to hang nodes on; frames are stepped by hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/director.h"
#include "engine/scene/scene.h"

namespace eng::testing {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        director().reset();
        scene = Node::create<Scene>("test");
        director().runWithScene(scene);
    }
    void TearDown() override { director().reset(); }

    static Director& director() { return Director::getInstance(); }

    // Runs `count` frames of `dt` seconds each.
    static void step(float dt, int count = 1) {
        for (int i = 0; i < count; ++i) {
            director().mainLoop(dt);
        }
    }

    std::shared_ptr<Node> addNode(Node& parent, int z = 0) {
        auto node = Node::create();
        parent.addChild(node, z);
        return node;
    }

    std::shared_ptr<Scene> scene;
};

}  // namespace eng::testing
