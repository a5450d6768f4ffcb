/*
 * Checks name lookup through a wrapper around a scene node. A small tree with repeated names is
 * wrapped and searched by index, by seekByName and by typed seek, and the tags show which of the
 * nodes sharing a name was found. The last test expects a null node to throw during construction.
 */
#include "morvix/widget.h"

#include <gtest/gtest.h>

#include "engine/scene/sprite.h"
#include "morvix/assert.h"

namespace morvix {
namespace {

std::shared_ptr<eng::Node> named(const std::string& name, int tag = 0) {
    auto node = eng::Node::create();
    node->setName(name);
    node->setTag(tag);
    return node;
}

// root
//   a(1)        b(2)
//   deep(3)     target(4)   <- depth 2 wins over the depth-3 one
//     target(5)
//               b(6) under target(4)
std::shared_ptr<eng::Node> panel() {
    auto root = named("root");
    auto a = named("a", 1);
    auto b = named("b", 2);
    auto deep = named("deep", 3);
    auto shallowTarget = named("target", 4);
    deep->addChild(named("target", 5));
    shallowTarget->addChild(named("b", 6));
    a->addChild(deep);
    b->addChild(shallowTarget);
    root->addChild(a);
    root->addChild(b);
    return root;
}

TEST(Widget, BreadthFirstLookup) {
    const widget root(panel());
    struct Case {
        const char* name;
        int tag;  // -1: nothing found
    } cases[] = {
        {"target", 4}, {"b", 2}, {"deep", 3}, {"nothing", -1}, {"root", 0},
    };
    for (const Case& c : cases) {
        const std::optional<widget> found = root[c.name];
        // The expected tag's sign decides whether a hit is due: 0 means the root must be found, -1
        // that nothing may be.
        EXPECT_EQ(found.has_value(), c.tag >= 0) << c.name;
        if (found) {
            EXPECT_EQ((*found)->getTag(), c.tag) << c.name;
        }
    }
    EXPECT_EQ(root["root"]->node(), root.node());  // a new wrapper of the wrapped node itself
    EXPECT_EQ(root.seekByName("nothing"), nullptr);
}

TEST(Widget, FindsWithinTheWrappedSubtreeAndStandsForItsNode) {
    const widget root(panel());
    const widget b = *root["b"];
    // The wrapped node (tag 2) and its grandchild (tag 6) share this name; the search starts at
    // the wrapped node itself, so 2 wins.
    EXPECT_EQ((*b["b"])->getTag(), 2);
    EXPECT_FALSE(b["deep"].has_value());
    // The wrapper is const but its node is not: the change shows through a second lookup from the
    // root.
    b->setVisible(false);
    EXPECT_FALSE(root.seekByName("b")->isVisible());
    const widget loose(named("loose"));
    auto parent = eng::Node::create();
    parent->addChild(loose);
    EXPECT_EQ(loose->getParent(), parent.get());
}

TEST(Widget, TypedLookup) {
    auto root = named("root");
    auto sprite = eng::Node::create<eng::Sprite>();
    sprite->setName("icon");
    root->addChild(sprite);
    const widget w(root);
    EXPECT_EQ(w.seek<eng::Sprite>("icon"), sprite);
    // The name matches, but the node is no Sprite, so the typed lookup gives null.
    EXPECT_EQ(w.seek<eng::Sprite>("root"), nullptr);
}

TEST(Widget, EmptyNodeIsRefused) {
    try {
        widget w(nullptr);
        FAIL();
    } catch (const AssertionError& e) {
        EXPECT_STREQ(e.what(), "UI节点为nil！！！");
    }
}

}  // namespace
}  // namespace morvix
