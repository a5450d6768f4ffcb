// The drawn-size survey: a picture's largest scale on screen takes in its parents' scales and rotation, stays
// apart along its width and its height, and leaves out pictures that come from no file.
#include "engine/render/drawn_sizes.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/texture_cache.h"
#include "engine/render/null_renderer.h"
#include "engine/scene/sprite.h"
#include "render_test_support.h"

namespace eng::test {
namespace {

// One frame of `root` visited with the survey on.
DrawnSizes surveyOf(Node& root) {
    DrawnSizes survey;
    NullRenderer renderer(Size{64, 64}, false);
    renderer.setDrawnSizes(&survey);
    renderer.beginFrame(kBlack);
    root.visit(renderer, AffineTransform::identity());
    renderer.endFrame();
    return survey;
}

struct Drawn {
    float scaleX, scaleY, rotation, parentScale;
    float alongWidth, alongHeight;
};

TEST(DrawnSizes, KeepsEachPicturesLargestScaleAlongBothSides) {
    TextureCache cache;
    const auto picture = cache.addImage(fixture("sheet.png"));
    ASSERT_TRUE(picture);
    const Drawn cases[] = {
        {1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f},
        // Half size inside a parent at twice: as large as the picture.
        {0.5f, 0.5f, 0.0f, 2.0f, 1.0f, 1.0f},
        {0.5f, 0.25f, 0.0f, 1.0f, 0.5f, 0.25f},
        // Turned a quarter, the picture's width runs down the screen and keeps its own scale.
        {0.5f, 0.25f, 90.0f, 1.0f, 0.5f, 0.25f},
        {0.75f, 0.5f, 30.0f, 0.5f, 0.375f, 0.25f},
    };
    for (const Drawn& c : cases) {
        auto parent = Node::create<Node>();
        parent->setScale(c.parentScale);
        auto sprite = Sprite::createWithTexture(picture);
        sprite->setScaleX(c.scaleX);
        sprite->setScaleY(c.scaleY);
        sprite->setRotation(c.rotation);
        parent->addChild(sprite);
        const DrawnSizes survey = surveyOf(*parent);
        ASSERT_EQ(survey.largest().count(picture->getFile()), 1u);
        const DrawnSizes::Largest& largest = survey.largest().at(picture->getFile());
        EXPECT_NEAR(largest.alongWidth, c.alongWidth, 1e-4f) << c.scaleX << " " << c.rotation;
        EXPECT_NEAR(largest.alongHeight, c.alongHeight, 1e-4f) << c.scaleY << " " << c.rotation;
    }
}

TEST(DrawnSizes, TheLargestDrawOfAPictureStaysAndPicturesMadeInMemoryAreLeftOut) {
    TextureCache cache;
    const auto picture = cache.addImage(fixture("sheet.png"));
    ASSERT_TRUE(picture);
    auto root = Node::create<Node>();
    for (const float scale : {0.5f, 1.5f, 0.25f}) {
        auto sprite = Sprite::createWithTexture(picture);
        sprite->setScale(scale);
        root->addChild(sprite);
    }
    root->addChild(Sprite::createWithTexture(solidTexture(4, 4, kRed)));
    const DrawnSizes survey = surveyOf(*root);
    ASSERT_EQ(survey.largest().size(), 1u);
    std::ostringstream written;
    survey.write(written);
    EXPECT_EQ(written.str(), picture->getFile() + " 1.5 1.5\n");
}

}  // namespace
}  // namespace eng::test
