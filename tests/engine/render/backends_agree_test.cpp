/*
 * Draws the same node tree through an SdlRenderer window and through the off-screen drawFrame(),
 * then compares the two pictures channel by channel. Another test shows one texture in two
 * windows, one after the other, to check that the texture does not depend on the window that first
 * drew it. Window frames are read back with lastFrameOf() after endFrame(). Where no accelerated
 * window can be opened the tests are skipped.
 */
#include <gtest/gtest.h>

#include "engine/scene/clipping_node.h"
#include "engine/scene/draw_node.h"
#include "engine/scene/label.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "render_test_support.h"
#include "sdl_window_support.h"

namespace eng::test {
namespace {

constexpr int kWidth = 320, kHeight = 180;

// d is the distance of the pixel's middle from the disc's middle, in radii: 0 at the centre, 1 at
// the rim, about 1.4 in the corners, where the clamp keeps alpha from going negative. Green climbs
// from left to right, so a mirrored drawing would differ too.
std::shared_ptr<Texture> softDisc(int size) {
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f) / (size / 2.0f);
            image.pixels[static_cast<std::size_t>(y) * size + x] =
                packRgba(255, static_cast<std::uint8_t>(x * 255 / size), 90,
                         static_cast<std::uint8_t>(std::clamp(1.0f - d, 0.0f, 1.0f) * 255));
        }
    }
    return std::make_shared<Texture>(std::move(image), "disc");
}

// Sprites, labels in both scripts, a progress timer, a clipping node and particles.
std::shared_ptr<Node> sampleScene() {
    auto root = Node::create();
    auto backdrop = Sprite::createWithTexture(solidTexture(4, 4, {40, 60, 90, 255}));
    // 4 x 4 pixels stretched 80 and 45 times cover the whole 320 x 180 frame.
    backdrop->setScale(kWidth / 4.0f, kHeight / 4.0f);
    backdrop->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    root->addChild(backdrop);
    auto label = Label::createWithSystemFont("Go 危险路径", "", 28);
    label->enableOutline({115, 46, 32, 255}, 3);
    label->setPosition(160, 150);
    root->addChild(label);
    auto timer = ProgressTimer::create(Sprite::createWithTexture(softDisc(60)));
    timer->setPercentage(70);
    timer->setPosition(50, 60);
    root->addChild(timer);
    auto clip = ClippingNode::create(Sprite::createWithTexture(softDisc(70)));
    // Alpha falls evenly from the middle, so the half-way threshold keeps roughly the inner half
    // of the 35-pixel radius. The rectangle inside is larger than that, which leaves the stencil
    // alone to shape the edge.
    clip->setAlphaThreshold(0.5f);
    clip->setPosition(160, 70);
    auto inside = Node::create<DrawNode>();
    inside->drawSolidRect({-40, -40}, {40, 40}, Color4F(1, 0.9f, 0.2f, 1));
    clip->addChild(inside);
    root->addChild(clip);
    auto sparks = ParticleSystem::create(fixture("sparks.plist"));
    sparks->setPositionType(ParticleSystem::PositionType::RELATIVE);
    sparks->setPosition(260, 40);
    // Half a second of simulation, so there are particles to draw. Nothing updates the scene after
    // this, and both backends get the same particles.
    for (int i = 0; i < 30; ++i) sparks->update(1.0f / 60.0f);
    root->addChild(sparks);
    return root;
}

std::unique_ptr<SdlRenderer> openWindow() {
    return openTestWindow(kWidth, kHeight, WindowDrawing::Accelerated);
}

Color4B centreOfWindow(SdlRenderer& window, Node& scene) {
    window.beginFrame(kBlack);
    scene.visit(window, AffineTransform::identity());
    window.endFrame();
    const auto shown = lastFrameOf(window, "window_centre");
    // A frame that cannot be read back gives clear black, which fails the caller's comparison
    // instead of dereferencing an empty result.
    return shown ? pixel(*shown, kWidth / 2, kHeight / 2) : Color4B{0, 0, 0, 0};
}

TEST(Backends, TexturesOutliveTheWindowThatShowedThem) {
    auto texture = solidTexture(8, 8, kGreen);
    auto sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    auto window = openWindow();
    if (!window) GTEST_SKIP() << "no accelerated window here";
    EXPECT_EQ(centreOfWindow(*window, *sprite), kGreen);
    window.reset();
    // A new window must upload the picture again rather than use the dead window's copy.
    window = openWindow();
    // A window opened a moment ago, so failing to open one now is an error and no reason to skip.
    ASSERT_TRUE(window);
    EXPECT_EQ(centreOfWindow(*window, *sprite), kGreen);
    // The window goes first and the sprite, the last holder of the texture, goes last: the texture
    // is destroyed when its renderer no longer exists, and that must work too.
    window.reset();
    texture.reset();
    sprite.reset();
}

TEST(Backends, TheWindowDrawsWhatTheOffScreenFrameDraws) {
    auto window = openWindow();
    if (!window) GTEST_SKIP() << "no accelerated window here";
    const Size out = window->getOutputSize();
    // The comparison goes pixel by pixel, so an output of another size than the off-screen frame
    // would make it meaningless.
    ASSERT_EQ(out, Size(kWidth, kHeight));

    auto scene = sampleScene();
    const Image soft = drawFrame(*scene, kWidth, kHeight);
    window->beginFrame(kBlack);
    scene->visit(*window, AffineTransform::identity());
    window->endFrame();
    const auto shown = lastFrameOf(*window, "window_frame");
    ASSERT_TRUE(shown);

    double total = 0.0;
    int far = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Color4B a = pixel(soft, x, y), b = pixel(*shown, x, y);
            for (const int d : {a.r - b.r, a.g - b.g, a.b - b.b}) {
                total += std::abs(d);
                far += std::abs(d) > 32 ? 1 : 0;
            }
        }
    }
    // There are 172800 channel values; alpha is not compared. The mean allows for small
    // differences in rounding and filtering, while the second limit catches a local fault that the
    // mean would hide: 2250 values off by 100 average only 1.3, yet they are 1.3 percent of all.
    const double channels = 3.0 * kWidth * kHeight;
    EXPECT_LT(total / channels, 2.0);
    EXPECT_LT(far / channels, 0.01);
}

}  // namespace
}  // namespace eng::test
