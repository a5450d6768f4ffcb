/*
 * Covers nodes that build their own geometry or picture: drawn shapes, nine-part stretched sprites
 * and canvases that other nodes are rendered into. Each test sets up a node, draws it alone in a
 * software frame with one world unit to a pixel, and reads chosen pixels. Shape coordinates count
 * y from the bottom, while pixel rows count from the top.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_frame.h"
#include "engine/scene/draw_node.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scale9_sprite.h"
#include "render_test_support.h"

namespace eng::test {
namespace {

// The square from 1 to 3 lands in columns 1 and 2 and, in a frame 8 high, rows 5 and 6. The dot
// reaches 1.5 around (6, 6): pixel (6, 1) has its centre at (6.5, 6.5) and is inside, pixel (3, 1)
// is 2.5 to the left and outside.
TEST(DrawNode, FillsRectanglesAndDotsWithOpacity) {
    auto node = Node::create<DrawNode>();
    node->drawSolidRect({1, 1}, {3, 3}, Color4F(1, 0, 0, 1));
    node->drawDot({6, 6}, 1.5f, Color4F(0, 1, 0, 1));
    Image frame = drawFrame(*node, 8, 8);
    EXPECT_EQ(pixel(frame, 1, 5), kRed);
    EXPECT_EQ(pixel(frame, 2, 6), kRed);
    EXPECT_EQ(pixel(frame, 0, 7), kBlack);
    EXPECT_EQ(pixel(frame, 6, 1), kGreen);
    EXPECT_EQ(pixel(frame, 3, 1), kBlack);

    // Opacity set after the shapes were added still applies to them: 255 * 128 / 255 = 128.
    node->setOpacity(128);
    frame = drawFrame(*node, 8, 8);
    EXPECT_TRUE(near(pixel(frame, 1, 5), {128, 0, 0, 255}, 1));
    node->clear();
    EXPECT_EQ(pixel(drawFrame(*node, 8, 8), 1, 5), kBlack);
}

// Both white pixels have their centres half a unit outside the polygon, at x 1.5 and y 1.5, so the
// border has to reach outward past the edge and not only cover the fill.
TEST(DrawNode, PolygonBorderSurroundsTheFill) {
    auto node = Node::create<DrawNode>();
    node->drawPolygon({{2, 2}, {8, 2}, {8, 8}, {2, 8}}, Color4F(0, 0, 1, 1), 1, Color4F(1, 1, 1, 1));
    const Image frame = drawFrame(*node, 10, 10);
    EXPECT_EQ(pixel(frame, 5, 4), kBlue);
    EXPECT_EQ(pixel(frame, 1, 5), kWhite);
    EXPECT_EQ(pixel(frame, 5, 8), kWhite);
}

// The corners stay one pixel, leaving 7 x 4 for the middle. Plain stretching would make each
// corner 3 x 2, turning pixels (1, 0), (7, 0) and (7, 4) red, so these tell the two apart.
TEST(Scale9Sprite, CornersKeepTheirSize) {
    // A 3 x 3 picture with red corners, cut one pixel in from each side and stretched to 9 x 6.
    const Color4B pixels[9] = {kRed, kBlue, kRed, kBlue, kGreen, kBlue, kRed, kBlue, kRed};
    auto texture = textureOf(3, 3, std::vector<Color4B>(std::begin(pixels), std::end(pixels)));
    texture->setFilter(TextureFilter::NEAREST);
    auto sprite = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(texture), Rect(1, 1, 1, 1));
    sprite->setAnchorPoint({0, 0});
    sprite->setContentSize({9, 6});
    const Image frame = drawFrame(*sprite, 9, 6);
    EXPECT_EQ(pixel(frame, 0, 0), kRed);
    EXPECT_EQ(pixel(frame, 8, 5), kRed);
    EXPECT_EQ(pixel(frame, 1, 0), kBlue);
    EXPECT_EQ(pixel(frame, 7, 0), kBlue);
    EXPECT_EQ(pixel(frame, 0, 3), kBlue);
    EXPECT_EQ(pixel(frame, 4, 3), kGreen);
    EXPECT_EQ(pixel(frame, 7, 4), kGreen);
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

TEST(RenderTexture, KeepsWhatIsDrawnIntoIt) {
    auto canvas = RenderTexture::create(4, 4);
    auto square = Node::create<DrawNode>();
    square->drawSolidRect({0, 0}, {2, 2}, Color4F(1, 0, 0, 1));
    // Passing a colour clears the canvas first; the later call without one draws over what is
    // already there. The square is emptied in between, so the red that remains must be held by the
    // canvas itself.
    canvas->render({square.get()}, Color4B{0, 0, 255, 255});
    square->clear();
    square->drawSolidRect({2, 2}, {4, 4}, Color4F(0, 1, 0, 0.5f));
    canvas->render({square.get()});

    const Image frame = drawFrame(*canvas, 4, 4);
    EXPECT_EQ(pixel(frame, 0, 3), kRed);
    EXPECT_EQ(pixel(frame, 0, 0), kBlue);
    EXPECT_TRUE(near(pixel(frame, 3, 0), {0, 128, 127, 255}, 2)) << "half green over the blue";
}

}  // namespace
}  // namespace eng::test
