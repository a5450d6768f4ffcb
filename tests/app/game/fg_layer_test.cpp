// The foreground layer: the build tip clears the free places of the dragged tower's kind, and the destination
// marker stands over the objects around it.
#include "app/game/fg_layer.h"

#include <gtest/gtest.h>

#include "app/game/battle_fixture.h"
#include "app/game/center/zorder_center.h"
#include "engine/render/shader_effect.h"
#include "engine/scene/sprite.h"
#include "native/shader_sprite.h"

namespace {

// Every test begins after enter() alone, not the enterAndStart() that the director's tests use.
class FgLayerTest : public battle_test::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        enter();
    }
    FgLayer& fg() { return *model()._FgLayer; }
    // The clear rectangles of the shown tip, as x, y pairs.
    std::vector<std::pair<float, float>> holes() {
        const auto& children = fg()._BuildTowerTipNode->getChildren();
        // A tip must be showing when holes() is called, because the next line reads the first
        // child. The hidden state is therefore checked on the node's children, not through
        // holes().
        EXPECT_EQ(children.size(), 1u);
        const auto* tip = dynamic_cast<const qn::ShaderSprite*>(children.front().get());
        EXPECT_NE(tip, nullptr);
        const eng::ShaderEffect& effect = *tip->getEffect();
        EXPECT_EQ(effect.getKind(), eng::ShaderEffect::Kind::RECT_MASK);
        EXPECT_FLOAT_EQ(effect.getUniform("alpha"), 0.4f);
        EXPECT_FLOAT_EQ(effect.getUniform("rectWH", 0), 96.0f + 10.0f);
        std::vector<std::pair<float, float>> found;
        // rectPosSize holds the number of rectangles, and the position uniforms are read only
        // below it. A count of 0 gives an empty list.
        for (int i = 0; i < static_cast<int>(effect.getUniform("rectPosSize")); ++i) {
            found.emplace_back(effect.getUniform("rectPosX", static_cast<std::size_t>(i)),
                               effect.getUniform("rectPosY", static_cast<std::size_t>(i)));
        }
        return found;
    }
};

TEST_F(FgLayerTest, TheBuildTipClearsTheFreePlacesOfTheDraggedKind) {
    const eng::Vec2 cell7 = g_supFunction->getCenterPointByNo(7);
    const eng::Vec2 cell8 = g_supFunction->getCenterPointByNo(8);
    fg().showBuildTowerTip();
    EXPECT_EQ(holes(), (std::vector<std::pair<float, float>>{{cell7.x, cell7.y}}));
    // The tip on show belongs to another kind, so a second call that rebuilt it would move the
    // hole or add a second child, and holes() accepts exactly one child.
    fg().showBuildTowerTip(1);  // shown already: unchanged
    EXPECT_EQ(holes().size(), 1u);
    fg().hideBuildTowerTip();
    EXPECT_TRUE(fg()._BuildTowerTipNode->getChildren().empty());

    fg().showBuildTowerTip(1);
    EXPECT_EQ(holes(), (std::vector<std::pair<float, float>>{{cell8.x, cell8.y}}));
    fg().hideBuildTowerTip();
    // A tower now stands on cell 7, the one place the default kind had free. The tip still
    // appears, since holes() insists on it, but without a rectangle.
    model().insertNoData(7, "xiaopaota", static_cast<Object*>(make("xiaopaota")));
    fg().showBuildTowerTip();
    EXPECT_TRUE(holes().empty());
}

TEST_F(FgLayerTest, TheDestinationMarkerStandsJustOverItsRow) {
    EXPECT_FALSE(fg()._playerDestSp->isVisible());
    fg().setPlayerDest({500.0f, 300.0f});
    EXPECT_TRUE(fg()._playerDestSp->isVisible());
    // That is 790. A smaller y gives a larger order, so the marker follows its row on the screen.
    EXPECT_EQ(fg()._playerDestSp->getLocalZOrder(), 1080 - 300 + 10);
    // The marker hangs on the world, not on this layer, so that its order is compared with those
    // of the world's other children.
    EXPECT_EQ(fg()._playerDestSp->getParent(), _world.get());
    EXPECT_EQ(fg().getPlayerDest(), (eng::Vec2{500.0f, 300.0f}));
    fg().setPlayerDestShow(false);
    EXPECT_FALSE(fg()._playerDestSp->isVisible());
}

}  // namespace
