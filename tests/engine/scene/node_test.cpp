/*
 * Exercises the node tree: child order, removal, parent links, enter and exit callbacks,
 * transforms, cascading colour and opacity, and the descendant walk. Children get increasing tags
 * as they are added, so a list of tags read back through tagsOf shows both their order and who is
 * left. Tests about callbacks or world positions hang their nodes under the fixture's running
 * scene, since enter and exit depend on being on stage. The others work on a detached tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/support/engine_fixture.h"

namespace eng {
namespace {

using testing::EngineTest;

std::vector<int> tagsOf(const Node& parent) {
    std::vector<int> tags;
    for (const auto& child : parent.getChildren()) {
        tags.push_back(child->getTag());
    }
    return tags;
}

TEST_F(EngineTest, ChildrenAreOrderedByZThenByArrival) {
    auto parent = Node::create();
    // Sorted by z this gives tag 3 at -1, then 1 and 4 at 0, then 0, 2 and 5 at 1. Equal z values
    // must keep the order of adding, so an unstable sort would break the lists below.
    const int zs[] = {1, 0, 1, -1, 0, 1};
    for (int i = 0; i < 6; ++i) {
        parent->addChild(Node::create(), zs[i], i);
    }
    EXPECT_EQ(tagsOf(*parent), (std::vector<int>{3, 1, 4, 0, 2, 5}));
    // A reordered node goes behind the others of its new z, as if it had just arrived.
    parent->reorderChild(parent->getChildByTag(0), 0);
    EXPECT_EQ(tagsOf(*parent), (std::vector<int>{3, 1, 4, 0, 2, 5}));
    parent->getChildByTag(1)->setLocalZOrder(0);
    EXPECT_EQ(tagsOf(*parent), (std::vector<int>{3, 1, 4, 0, 2, 5})) << "setting the same z changes nothing";
    // Leaving z 0 and coming back counts as a new arrival: tag 1 loses its place before 4 and 0
    // and ends behind both.
    parent->getChildByTag(1)->setLocalZOrder(1);
    parent->getChildByTag(1)->setLocalZOrder(0);
    EXPECT_EQ(tagsOf(*parent), (std::vector<int>{3, 4, 0, 1, 2, 5}));
    parent->removeChildByTag(4);
    EXPECT_EQ(tagsOf(*parent), (std::vector<int>{3, 0, 1, 2, 5}));
    EXPECT_EQ(parent->getChildByTag(4), nullptr);
}

// A battle layer loses many children a frame, some from inside other children's exit callbacks; the rest keep
// their order, and every removal and lookup between them finds the right node.
TEST_F(EngineTest, ManyRemovalsInARowKeepTheRestInOrder) {
    // The parent must be on the running scene, or removing its children would not fire their exit
    // callbacks.
    auto parent = addNode(*scene);
    for (int i = 0; i < 12; ++i) {
        // By z the tags fall into 0, 3, 6, 9, then 1, 4, 7, 10, then 2, 5, 8, 11.
        parent->addChild(Node::create(), i % 3, i);
    }
    // Leaving, 4 takes 10 with it.
    parent->getChildByTag(4)->setOnExitCallback([&] { parent->removeChildByTag(10); });
    for (int tag : {0, 4, 5, 11}) {
        parent->removeChildByTag(tag);
    }
    // Twelve less the four named in the loop and less 10, which went with 4, leaves seven: 3, 6,
    // 9, 1, 7, 2 and 8.
    EXPECT_EQ(parent->getChildrenCount(), 7u);
    parent->removeChild(parent->getChildByTag(7));
    // Adding between removals checks that the newcomer still goes to the end of its z group,
    // behind 9, and not into a place freed earlier.
    parent->addChild(Node::create(), 0, 12);
    parent->getChildByTag(3)->removeFromParent();
    EXPECT_EQ(tagsOf(*parent), (std::vector<int>{6, 9, 12, 1, 2, 8}));

    // Removing everything while places stand empty.
    parent->removeChildByTag(9);
    std::vector<int> left;
    for (const auto& child : parent->getChildren()) {
        // The tag is copied into the callback because the loop's child is gone by the time it
        // runs; the list is shared by reference. Five children remain here: 6, 12, 1, 2 and 8.
        child->setOnExitCallback([&left, tag = child->getTag()] { left.push_back(tag); });
    }
    parent->removeChildByTag(2);
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // One exit comes from removing 2 and four from removeAllChildren, so no child is skipped and
    // none leaves twice.
    EXPECT_EQ(left.size(), 5u);
}

// A second addChild does not move a node: the first parent keeps it and the other stays empty. To
// change parents, a node has to be removed first. Adding a node to itself is refused as well,
// which keeps a cycle out of the tree.
TEST_F(EngineTest, ANodeJoinsOneParentOnly) {
    auto a = Node::create();
    auto b = Node::create();
    auto child = Node::create();
    a->addChild(child);
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a.get());
    EXPECT_EQ(b->getChildrenCount(), 0u);
    child->addChild(child);
    EXPECT_EQ(child->getChildrenCount(), 0u);
}

// Being attached to a parent is not enough to run; the whole branch starts when its top joins the
// running scene and stops when it leaves. A parent enters before its children, so a child's enter
// callback can count on a parent that has already entered.
TEST_F(EngineTest, EnterAndExitFollowTheStage) {
    std::vector<std::string> events;
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    parent->setOnEnterCallback([&] { events.push_back("parent enter"); });
    child->setOnEnterCallback([&] { events.push_back("child enter"); });
    child->setOnExitCallback([&] { events.push_back("child exit"); });
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(events, (std::vector<std::string>{"parent enter", "child enter", "child exit"}));
}

TEST_F(EngineTest, TransformsComposeScaleRotationAndAnchor) {
    auto parent = Node::create();
    parent->setPosition(100.0f, 100.0f);
    parent->setScale(2.0f);
    auto child = Node::create();
    child->setContentSize({10.0f, 20.0f});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(50.0f, 0.0f);
    child->setRotation(90.0f);
    parent->addChild(child);
    scene->addChild(parent);

    // The child's anchor sits on its position; 90 degrees clockwise turns its up (+y) into +x.
    const Vec2 anchorWorld = child->convertToWorldSpace(child->getAnchorPointInPoints());
    EXPECT_NEAR(anchorWorld.x, 200.0f, 1e-3);
    EXPECT_NEAR(anchorWorld.y, 100.0f, 1e-3);
    // The AR calls measure from the anchor, the plain ones from the lower-left corner. Ten units
    // up become ten to the right, doubled by the parent: 200 + 20 = 220.
    const Vec2 above = child->convertToWorldSpaceAR({0.0f, 10.0f});
    EXPECT_NEAR(above.x, 220.0f, 1e-3);
    EXPECT_NEAR(above.y, 100.0f, 1e-3);
    const Vec2 back = child->convertToNodeSpaceAR(above);
    EXPECT_NEAR(back.x, 0.0f, 1e-3);
    EXPECT_NEAR(back.y, 10.0f, 1e-3);

    // The box is in the parent's space, so the quarter turn swaps 10 by 20 into 20 by 10, but the
    // parent's scale shows only in the world box, 40 wide.
    const Rect box = child->getBoundingBox();
    EXPECT_NEAR(box.size.width, 20.0f, 1e-3);
    EXPECT_NEAR(box.size.height, 10.0f, 1e-3);
    EXPECT_NEAR(child->getWorldBoundingBox().getMidX(), 200.0f, 1e-3);
    EXPECT_NEAR(child->getWorldBoundingBox().size.width, 40.0f, 1e-3);
}

// The position is where the corner goes, whatever the size. If a centred anchor shifted it, a
// layer 1920 wide at x 10 would start at 10 - 960 = -950.
TEST_F(EngineTest, LayersPlaceTheirLowerLeftCorner) {
    auto layer = Node::create<Layer>();
    layer->setPosition(10.0f, 20.0f);
    scene->addChild(layer);
    const Rect box = layer->getWorldBoundingBox();
    EXPECT_FLOAT_EQ(box.getMinX(), 10.0f);
    EXPECT_FLOAT_EQ(box.getMinY(), 20.0f);
    EXPECT_FLOAT_EQ(box.size.width, 1920.0f);
}

TEST_F(EngineTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    auto parent = Node::create();
    auto child = Node::create();
    auto grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    child->setOpacity(128);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(true);
    // Own and parent opacity multiply: 128 * 128 / 255 is about 64. Switching the cascade on takes
    // effect at once, without setting the opacity again.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    // The grandchild only follows where its own parent cascades.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
    child->setCascadeOpacityEnabled(true);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);

    parent->setCascadeColorEnabled(true);
    parent->setColor({80, 80, 80});
    EXPECT_EQ(child->getDisplayedColor(), Color3B(80, 80, 80));
    // The cascade changes only the displayed colour; the node's own colour stays, so it can be
    // worked out afresh when the parent changes.
    EXPECT_EQ(child->getColor(), Color3B::white());
    // A child added after the parent was tinted must pick the tint up on joining, not at the next
    // colour change.
    auto late = Node::create();
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedColor(), Color3B(80, 80, 80));
}

TEST_F(EngineTest, DescendantWalkToleratesRemovalAndVisitsInDrawOrder) {
    auto root = Node::create();
    // The child with the higher z is added first, so a walk in order of adding would give 2 before
    // 1 and fail.
    root->addChild(Node::create(), 2, 2);
    root->addChild(Node::create(), 1, 1);
    root->getChildByTag(1)->addChild(Node::create(), 0, 10);
    std::vector<int> seen;
    root->forEachDescendant([&](Node& node) {
        seen.push_back(node.getTag());
        if (node.getTag() == 1) {
            root->removeChildByTag(2);
        }
    });
    // Tag 2 is removed while 1 is being visited and is still visited, so the walk must keep such
    // nodes alive until it is done. A visitor can therefore be handed a node that has already left
    // the tree. The root itself is not visited.
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 2}));
    EXPECT_EQ(root->getChildrenCount(), 1u);
}

}  // namespace
}  // namespace eng
