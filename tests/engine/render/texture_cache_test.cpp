/*
 * Tests loading and sharing of textures, both at once and in the background. An asynchronous
 * request is queued, a worker does the loading, and the callback runs later when
 * processCompletedLoads is called or a director frame passes. Most tests use a cache of their own;
 * those that go through the game's shared cache are affected by what it already holds.
 */
#include "engine/core/texture_cache.h"

#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/scene/sprite.h"
#include "render_test_support.h"

namespace eng::test {
namespace {

TEST(TextureCache, SynchronousLoadSharesOneTexturePerFile) {
    TextureCache cache;
    const auto first = cache.addImage(fixture("sheet.png"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getPixelsWide(), 8);
    // Equal pointers prove that the second request was answered from the cache rather than by
    // decoding the file again.
    EXPECT_EQ(first, cache.addImage(fixture("sheet.png")));
    EXPECT_EQ(first, cache.getTextureForKey(fixture("sheet.png")));
}

TEST(TextureCache, DecodesPngJpegAndWebp) {
    TextureCache cache;
    for (const char* file : {"red.png", "red.jpg", "red.webp"}) {
        const auto texture = cache.addImage(fixture(file));
        ASSERT_TRUE(texture) << file;
        EXPECT_EQ(texture->getContentSize(), Size(16, 8)) << file;
        // In a picture 16 wide, index 20 is row 1, column 4, away from the border. The pixels are
        // still in memory because no window has drawn the texture. The tolerance of 8 allows for
        // lossy compression.
        const std::uint32_t p = texture->getImage().pixels[20];
        EXPECT_TRUE(near({channel(p, 0), channel(p, 1), channel(p, 2), channel(p, 3)}, kRed, 8)) << file;
    }
}

TEST(TextureCache, MissingOrBrokenFilesGiveNothing) {
    TextureCache cache;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(cache.addImage(fixture("no_such.png")));
    EXPECT_FALSE(cache.addImage(fixture("broken.png")));
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("no_such.png"), std::string::npos);
    EXPECT_NE(printed.find("broken.png"), std::string::npos);
}

TEST(TextureCache, AsyncCallbacksRunOncePerRequestOnlyWhenDrained) {
    TextureCache cache;
    // Loaded beforehand so that one of the later requests is for a picture already in the cache.
    const auto cached = cache.addImage(fixture("dot.png"));
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> calls;
    // The name is captured by value because the parameter is gone by the time the callback runs;
    // the list is captured by reference and outlives the calls.
    auto record = [&calls](std::string name) {
        return [&calls, name](const std::shared_ptr<Texture>& texture) { calls.emplace_back(name, texture); };
    };
    testing::internal::CaptureStderr();
    cache.addImageAsync(fixture("sheet.png"), record("sheet"));
    cache.addImageAsync(fixture("sheet.png"), record("sheet again"));
    cache.addImageAsync(fixture("no_such.png"), record("missing"));
    cache.addImageAsync(fixture("broken.png"), record("broken"));
    cache.addImageAsync(fixture("dot.png"), record("cached"));
    // Requests are counted, not files: sheet.png counts twice, and the cached picture waits like
    // the others.
    EXPECT_EQ(cache.getPendingLoadCount(), 5u);
    cache.waitForWorker();
    // The list has no lock, so the test depends on the worker not running callbacks itself.
    EXPECT_TRUE(calls.empty()) << "callbacks run only on the game-loop thread's drain";
    cache.processCompletedLoads();
    // Draining again must not repeat a callback; the count of five below would show it.
    cache.processCompletedLoads();
    testing::internal::GetCapturedStderr();

    ASSERT_EQ(calls.size(), 5u);
    std::map<std::string, std::shared_ptr<Texture>> byName(calls.begin(), calls.end());
    ASSERT_TRUE(byName["sheet"]);
    EXPECT_EQ(byName["sheet"], byName["sheet again"]);
    EXPECT_EQ(byName["sheet"], cache.getTextureForKey(fixture("sheet.png")));
    // A failed load still calls back, with a null texture, so nobody waits forever for an answer.
    EXPECT_FALSE(byName["missing"]);
    EXPECT_FALSE(byName["broken"]);
    EXPECT_EQ(byName["cached"], cached);
    EXPECT_EQ(cache.getPendingLoadCount(), 0u);
}

// The inner request arrives while the cache is going through its finished loads, so it must
// neither be dropped nor missed by the pending count that keeps the loop going. The limit of 100
// turns a lost request into a failure instead of a hang. A total of 1 means one successful call: a
// null texture would add 100, a repeated call another 1.
TEST(TextureCache, ACallbackMayAskForMoreWithoutLosingIt) {
    TextureCache cache;
    int inner = 0;
    cache.addImageAsync(fixture("dot.png"), [&](const std::shared_ptr<Texture>&) {
        cache.addImageAsync(fixture("ramp.png"), [&](const std::shared_ptr<Texture>& t) { inner += t ? 1 : 100; });
    });
    for (int frame = 0; frame < 100 && cache.getPendingLoadCount() > 0; ++frame) {
        cache.waitForWorker();
        cache.processCompletedLoads();
    }
    EXPECT_EQ(inner, 1);
}

TEST(TextureCache, HeadlessTheGamesCacheRunsCallbacksInTheNextFrame) {
    Director& director = Director::getInstance();
    // The director and the cache are shared by the whole test program, so state is reset before
    // and after.
    director.reset();
    int calls = 0;
    TextureCache::getInstance().addImageAsync(fixture("ramp.png"),
                                              [&calls](const std::shared_ptr<Texture>& t) { calls += t ? 1 : 100; });
    EXPECT_EQ(calls, 0);
    // One frame has to be enough: nothing here waits for the worker.
    director.mainLoop(1.0f / 60.0f);
    EXPECT_EQ(calls, 1);
    director.mainLoop(1.0f / 60.0f);
    EXPECT_EQ(calls, 1);
    director.reset();
}

// Removal drops only the cache's reference. The sprite's own reference keeps the old texture
// alive, so a new one cannot take its address, which makes the pointer comparison at the end
// reliable.
TEST(TextureCache, RemovalLeavesTheTextureWithNodesStillShowingIt) {
    auto& cache = TextureCache::getInstance();
    auto sprite = Sprite::create(fixture("dot.png"));
    const Texture* shown = sprite->getTexture().get();
    cache.removeTextureForKey(fixture("dot.png"));
    EXPECT_FALSE(cache.getTextureForKey(fixture("dot.png")));
    sprite->setPosition(1, 1);
    const Image frame = drawFrame(*sprite, 2, 2);
    EXPECT_EQ(pixel(frame, 0, 0), kWhite);
    EXPECT_EQ(sprite->getTexture().get(), shown);
    EXPECT_NE(cache.addImage(fixture("dot.png")).get(), shown) << "a new load makes a new texture";
}

}  // namespace
}  // namespace eng::test
