#include <gtest/gtest.h>

#include "engine/core/texture_cache.h"
#include "engine/render/texture.h"
#include "render_test_support.h"
#include "sdl_window_support.h"

namespace eng::test {
namespace {

constexpr int kWidth = 240, kHeight = 120;

void fill(Renderer& renderer, const Rect& area, const Color4B& color) {
    const Vertex corners[4] = {{{area.getMinX(), area.getMinY()}, 0, 0, color},
                               {{area.getMaxX(), area.getMinY()}, 0, 0, color},
                               {{area.getMaxX(), area.getMaxY()}, 0, 0, color},
                               {{area.getMinX(), area.getMaxY()}, 0, 0, color}};
    renderer.drawQuad(nullptr, corners, BlendMode::NORMAL);
}

// SDL measures its output by whatever target is bound, so a picture smaller than the window once made the
// window's frame shrink to it, losing what the frame held.
TEST(SdlWindow, AFrameKeepsTheWindowSizeAroundASmallerTarget) {
    auto window = openTestWindow(kWidth, kHeight);
    if (!window) GTEST_SKIP() << "no window here";
    // Held past the pop, as a node's picture is: freeing a bound texture would unbind it in SDL.
    const auto picture = Texture::createTarget(16, 16);
    const Rect small(0, 0, 16, 16);
    window->beginFrame(kBlack);
    fill(*window, Rect(0, 0, kWidth / 2.0f, kHeight), kRed);
    window->pushTarget(picture, small);
    EXPECT_EQ(window->getOutputSize(), Size(kWidth, kHeight));
    EXPECT_EQ(window->getScratchTarget(0)->getPixelsWide(), kWidth);
    fill(*window, small, kBlue);
    window->popTarget();
    EXPECT_EQ(window->getOutputSize(), Size(kWidth, kHeight));
    fill(*window, Rect(kWidth / 2.0f, 0, kWidth / 2.0f, kHeight), kGreen);
    window->endFrame();

    const auto shown = lastFrameOf(*window, "frame_around_target");
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->width, kWidth);
    ASSERT_EQ(shown->height, kHeight);
    EXPECT_EQ(pixel(*shown, kWidth / 4, kHeight / 2), kRed);
    EXPECT_EQ(pixel(*shown, 3 * kWidth / 4, kHeight / 2), kGreen);
}

// A window of another shape shows the view between bars: what lies outside the view stays off the bars, and the
// clipping buffers cover the view's part only.
TEST(SdlWindow, AViewShownInPartOfTheWindowLeavesTheBarsEmpty) {
    auto window = openTestWindow(kWidth, kHeight);
    if (!window) GTEST_SKIP() << "no window here";
    const Rect view(0, 0, 60, 60);
    window->setView(view, Rect(0.25f, 0.0f, 0.5f, 1.0f));
    window->beginFrame(kBlack);
    EXPECT_EQ(window->getScratchTarget(0)->getPixelsWide(), kWidth / 2);
    EXPECT_EQ(window->getScratchTarget(0)->getPixelsHigh(), kHeight);
    fill(*window, Rect(-60, -60, 180, 180), kRed);
    fill(*window, Rect(0, 0, 30, 30), kGreen);
    window->endFrame();

    const auto shown = lastFrameOf(*window, "view_between_bars");
    ASSERT_TRUE(shown);
    EXPECT_EQ(pixel(*shown, kWidth / 8, kHeight / 2), kBlack);
    EXPECT_EQ(pixel(*shown, 7 * kWidth / 8, kHeight / 2), kBlack);
    EXPECT_EQ(pixel(*shown, kWidth / 2 + 10, kHeight / 4), kRed);
    // The view's bottom-left quarter, where the bars begin.
    EXPECT_EQ(pixel(*shown, kWidth / 4 + 2, kHeight - 2), kGreen);
    EXPECT_EQ(pixel(*shown, kWidth / 4 - 2, kHeight - 2), kBlack);
}

// The window's clipping buffers live on the graphics card: a frame-sized picture in memory would only cost its
// allocation on the first frame a clipping node draws.
TEST(SdlWindow, ScratchBuffersKeepNoPixelsInMemory) {
    auto window = openTestWindow(kWidth, kHeight);
    if (!window) GTEST_SKIP() << "no window here";
    window->beginFrame(kBlack);
    const auto scratch = window->getScratchTarget(0);
    window->endFrame();
    EXPECT_EQ(scratch->getPixelsWide(), kWidth);
    EXPECT_EQ(scratch->getPixelsHigh(), kHeight);
    EXPECT_TRUE(scratch->getImage().pixels.empty());
}

// Once the card holds a picture read from a file, its pixels leave memory; drawn again it shows the same.
TEST(SdlWindow, UploadedPicturesFromFilesLeaveMemory) {
    auto window = openTestWindow(kWidth, kHeight);
    if (!window) GTEST_SKIP() << "no window here";
    TextureCache cache;
    const auto texture = cache.addImage(fixture("red.png"));
    ASSERT_TRUE(texture);
    const Vertex corners[4] = {{{0, 0}, 0, 1, kWhite},
                               {{kWidth, 0}, 1, 1, kWhite},
                               {{kWidth, kHeight}, 1, 0, kWhite},
                               {{0, kHeight}, 0, 0, kWhite}};
    for (int frame = 0; frame < 2; ++frame) {
        window->beginFrame(kBlack);
        window->drawQuad(texture.get(), corners, BlendMode::NORMAL);
        window->endFrame();
        EXPECT_EQ(texture->getMemoryBytes(), 0u);
    }
    const auto shown = lastFrameOf(*window, "uploaded_picture");
    ASSERT_TRUE(shown);
    EXPECT_TRUE(near(pixel(*shown, kWidth / 2, kHeight / 2), kRed, 8));
}

}  // namespace
}  // namespace eng::test
