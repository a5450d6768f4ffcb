/*
 * Draws quads through the software renderer and compares the finished pixels with values worked
 * out by hand. A mesh turns a rectangle into triangles, its draw call hands them to the renderer
 * between beginFrame and endFrame, and the picture is read back with getFrame. World y runs up
 * while picture rows run down from the top, so the expected positions are flipped vertically.
 * Exact comparisons are used where the result has to be definite, and a small tolerance where
 * blending or filtering rounds.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "render_test_support.h"

namespace eng::test {
namespace {

// The same mesh is drawn the given number of times within one frame, so translucent or additive
// colour builds up on what the earlier passes left. The frame starts as opaque black, which makes
// the expected values simple products of colour and alpha.
Image drawRect(const Rect& rect, const Texture* texture, const TexCoords& coords, const Color4B& color, BlendMode blend,
               int width, int height, bool repeat = false, int times = 1) {
    SoftwareRenderer renderer(width, height);
    renderer.beginFrame(kBlack);
    Mesh mesh;
    mesh.addRect(rect, coords, AffineTransform::identity(), color, repeat);
    for (int i = 0; i < times; ++i) mesh.draw(renderer, texture, blend);
    renderer.endFrame();
    return renderer.getFrame();
}

// One pass gives 255 * 128 / 255 = 128. A pixel on the diagonal hit by both triangles would reach
// about 192, and one hit by neither would stay black, so the exact comparison catches overlaps as
// well as gaps.
TEST(SoftwareRaster, FillsExactlyTheCoveredPixelsOnce) {
    // A half-transparent quad split along its diagonal: a pixel drawn by both triangles would come out brighter.
    const Image frame = drawRect(Rect(1, 1, 4, 3), nullptr, {}, {255, 255, 255, 128}, BlendMode::NORMAL, 6, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool inside = x >= 1 && x < 5 && y >= 1 && y < 4;  // world y 1..4 is rows 1..3 from the top
            EXPECT_EQ(pixel(frame, x, y), inside ? Color4B(128, 128, 128, 255) : kBlack) << x << "," << y;
        }
    }
}

TEST(SoftwareRaster, BlendModes) {
    const auto white = solidTexture(1, 1, kWhite);
    // Two half-transparent white passes give 128, then 128 + 127 * 128 / 255, about 192. Three
    // additive passes of 100 would sum to 300 and must stop at 255 rather than wrap. Additive
    // colour is weighted by alpha first: 200 * 128 / 255 is about 100.
    struct Case {
        const char* name;
        Color4B color;
        BlendMode blend;
        int times;
        Color4B expected;
    } cases[] = {
        {"colour and opacity modulate", {255, 0, 0, 128}, BlendMode::NORMAL, 1, {128, 0, 0, 255}},
        {"normal over itself", {255, 255, 255, 128}, BlendMode::NORMAL, 2, {192, 192, 192, 255}},
        {"additive adds up", {0, 100, 0, 255}, BlendMode::ADDITIVE, 3, {0, 255, 0, 255}},
        {"additive scales by alpha", {200, 0, 0, 128}, BlendMode::ADDITIVE, 1, {100, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        const Image frame = drawRect(Rect(0, 0, 2, 2), white.get(), {}, c.color, c.blend, 2, 2, false, c.times);
        // One level of tolerance leaves room for rounding in the blend.
        EXPECT_TRUE(near(pixel(frame, 0, 0), c.expected, 1)) << c.name;
    }
}

// Four pixels cover two texels, so the pixel centres fall at 0.25, 0.75, 1.25 and 1.75 texels.
// Nearest picks the texel that holds the centre, hence the hard step between pixels 1 and 2.
// Linear measures from the texel centres at 0.5 and 1.5: pixel 1 is a quarter of the way to white
// (64), pixel 2 three quarters (191), and the outer two lie beyond the centres and take the edge
// colour.
TEST(SoftwareRaster, NearestAndLinearFiltering) {
    const auto texture = textureOf(2, 1, {kBlack, kWhite});
    texture->setFilter(TextureFilter::NEAREST);
    const Image sharp = drawRect(Rect(0, 0, 4, 1), texture.get(), {}, kWhite, BlendMode::NORMAL, 4, 1);
    EXPECT_EQ(pixel(sharp, 1, 0), kBlack);
    EXPECT_EQ(pixel(sharp, 2, 0), kWhite);

    texture->setFilter(TextureFilter::LINEAR);
    const Image smooth = drawRect(Rect(0, 0, 4, 1), texture.get(), {}, kWhite, BlendMode::NORMAL, 4, 1);
    EXPECT_EQ(pixel(smooth, 0, 0), kBlack);
    EXPECT_TRUE(near(pixel(smooth, 1, 0), {64, 64, 64, 255}, 2));
    EXPECT_TRUE(near(pixel(smooth, 2, 0), {191, 191, 191, 255}, 2));
    EXPECT_EQ(pixel(smooth, 3, 0), kWhite);
}

TEST(SoftwareRaster, TextureCoordinatesPastTheTextureRepeatIt) {
    const auto texture = textureOf(2, 1, {kRed, kBlue});
    texture->setFilter(TextureFilter::NEAREST);
    // Three texture widths across six pixels, starting half a texture in.
    const TexCoords coords{0.5f, 0.0f, 3.5f, 1.0f, false};
    // Each pixel advances half a texture width, so the centres sample at 0.75, 1.25, 1.75 and so
    // on. Only the fraction counts when repeating: 0.75 lands in blue, 0.25 in red.
    const Image frame = drawRect(Rect(0, 0, 6, 1), texture.get(), coords, kWhite, BlendMode::NORMAL, 6, 1, true);
    const Color4B expected[6] = {kBlue, kRed, kBlue, kRed, kBlue, kRed};
    for (int x = 0; x < 6; ++x) EXPECT_EQ(pixel(frame, x, 0), expected[x]) << x;
}

TEST(SoftwareRaster, ViewMapsWorldOntoTheOutput) {
    SoftwareRenderer renderer(4, 2);
    // Eight by four world units go onto four by two pixels, so a pixel covers two units each way.
    renderer.setView(Rect(0, 0, 8, 4));
    renderer.beginFrame(kBlack);
    Mesh mesh;
    mesh.addRect(Rect(4, 0, 4, 2), {}, AffineTransform::identity(), kGreen, false);
    mesh.draw(renderer, nullptr, BlendMode::NORMAL);
    renderer.endFrame();
    // The world's right half, bottom half: pixels x 2-3 of the bottom row.
    EXPECT_EQ(pixel(renderer.getFrame(), 2, 1), kGreen);
    EXPECT_EQ(pixel(renderer.getFrame(), 3, 1), kGreen);
    EXPECT_EQ(pixel(renderer.getFrame(), 1, 1), kBlack);
    EXPECT_EQ(pixel(renderer.getFrame(), 3, 0), kBlack);
}

// Overlapping translucent quads, with additive ones mixed in, make the result depend on drawing
// order. Threads that blended the quads of a pixel in another order, or missed or doubled a row
// where their work meets, would change some bytes, and the comparison allows no difference.
TEST(SoftwareRaster, ThreadCountDoesNotChangeThePicture) {
    const auto texture = textureOf(2, 2, {kRed, kGreen, kBlue, {255, 255, 255, 90}});
    Image frames[2];
    const unsigned threads[2] = {1, 5};
    for (int i = 0; i < 2; ++i) {
        SoftwareRenderer renderer(300, 300, threads[i]);
        renderer.beginFrame(kBlack);
        for (int k = 0; k < 40; ++k) {
            // The mesh is gone at the end of each pass, before endFrame, so drawing may not count
            // on it living until the frame ends.
            Mesh mesh;
            mesh.addRect(
                Rect(0, 0, 120, 90), {},
                AffineTransform::rotation(k * 9.0f).concat(AffineTransform::translation(20.0f + k * 6, 30.0f + k * 5)),
                {255, 255, 255, 160}, false);
            mesh.draw(renderer, texture.get(), k % 3 == 0 ? BlendMode::ADDITIVE : BlendMode::NORMAL);
        }
        renderer.endFrame();
        frames[i] = renderer.getFrame();
    }
    EXPECT_EQ(frames[0].pixels, frames[1].pixels);
}

TEST(SoftwareRaster, CaptureWritesAPngThatReadsBack) {
    SoftwareRenderer renderer(3, 2);
    renderer.beginFrame({10, 20, 30, 255});
    const std::string path = testing::TempDir() + "capture.png";
    // The capture is taken while the frame is still open, with nothing drawn but the clear colour.
    ASSERT_TRUE(renderer.capture(path));
    std::string error;
    const auto image = decodeImageFile(path, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    // The last column of the last row shows that the whole picture was written.
    EXPECT_EQ(pixel(*image, 2, 1), Color4B(10, 20, 30, 255));
}

}  // namespace
}  // namespace eng::test
