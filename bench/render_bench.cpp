// Drawing and loading costs: a frame of 5,000 sheet sprites in the software renderer at 1920 x 1080, and 200
// PNGs loaded through the texture cache's worker against decoding them one after another on one thread.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/texture_cache.h"
#include "engine/render/image.h"
#include "engine/render/software_renderer.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "support/bench_main.h"

namespace {

using Clock = std::chrono::steady_clock;

// Fractional milliseconds, so a block shorter than one millisecond still counts towards a maximum
// instead of rounding to zero.
double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A 512 x 512 sheet of 8 x 8 frames of 64 pixels, each a soft disc of its own colour.
std::shared_ptr<eng::Texture> makeSheet() {
    constexpr int kSize = 512, kCell = 64;
    eng::Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The half-pixel shift measures from pixel centres, which makes each disc symmetric:
            // column 0 of a cell gives -31.5 and column 63 gives 31.5.
            const float dx = (x % kCell) - kCell / 2.0f + 0.5f, dy = (y % kCell) - kCell / 2.0f + 0.5f;
            const float d = std::sqrt(dx * dx + dy * dy) / (kCell / 2.0f);
            // Full alpha up to d = 0.2, then a linear fade to nothing at d = 1.2. Beside the
            // middle of a cell's edge d is about 0.98, leaving an alpha near 54; in the corners it
            // is about 1.39, and the clamp keeps that negative value from reaching the unsigned
            // cast.
            const auto alpha = static_cast<std::uint8_t>(std::clamp(1.2f - d, 0.0f, 1.0f) * 255.0f);
            image.pixels[static_cast<std::size_t>(y) * kSize + x] =
                eng::packRgba(static_cast<std::uint8_t>(x / 2), static_cast<std::uint8_t>(y / 2), 160, alpha);
        }
    }
    return std::make_shared<eng::Texture>(std::move(image), "bench_sheet");
}

void SoftwareFrameOf5000Sprites(benchmark::State& state) {
    const auto sheet = makeSheet();
    std::vector<std::shared_ptr<eng::SpriteFrame>> frames;
    // Integer division and remainder pick row and column before the float multiply: frame 10
    // starts at (128, 64).
    for (int i = 0; i < 64; ++i)
        frames.push_back(eng::SpriteFrame::create(sheet, eng::Rect(i % 8 * 64.0f, i / 8 * 64.0f, 64, 64)));
    auto root = eng::Node::create();
    // The fixed seed gives repeated runs of one build the same crowd, so their times can be
    // compared.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, 1920), y(0, 1080), turn(0, 360), scale(0.6f, 1.4f);
    for (int i = 0; i < 5000; ++i) {
        auto sprite = eng::Sprite::createWithSpriteFrame(frames[static_cast<std::size_t>(i) % frames.size()]);
        sprite->setPosition(x(random), y(random));
        sprite->setRotation(turn(random));
        sprite->setScale(scale(random));
        // Every fifth sprite, 1,000 in all, is additive. They are spread through the child list,
        // so both blend modes alternate along it.
        if (i % 5 == 0) sprite->setBlendFunc(eng::BlendMode::ADDITIVE);
        root->addChild(sprite);
    }
    eng::SoftwareRenderer renderer(1920, 1080);
    for (auto _ : state) {
        renderer.beginFrame({20, 20, 30, 255});
        root->visit(renderer, eng::AffineTransform::identity());
        renderer.endFrame();
        benchmark::DoNotOptimize(renderer.getFrame().pixels.data());
    }
    // Makes the library report sprites per second; the factor has to match the number of sprites
    // added above.
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(SoftwareFrameOf5000Sprites)->Unit(benchmark::kMillisecond)->MinTime(fz_bench::minTime(2.0));

// A folder per process, removed at exit.
const std::filesystem::path kPictures =
    std::filesystem::temp_directory_path() / ("fz_render_bench_" + std::to_string(::getpid()));
// Defined after kPictures and therefore destroyed before it, so the path is still alive when the
// destructor uses it. If no picture was ever written, remove_all finds no folder and does nothing.
const struct RemovedAtExit {
    ~RemovedAtExit() { std::filesystem::remove_all(kPictures); }
} s_removePictures;

// 200 PNG files of 256 x 256 noisy pictures, written once per run.
const std::vector<std::string>& pngFiles() {
    // Filled on the first call, so a run that filters out the loading benchmark writes no files,
    // and later calls reuse the list.
    static const std::vector<std::string> files = [] {
        const auto& dir = kPictures;
        std::filesystem::create_directories(dir);
        std::vector<std::string> paths;
        std::mt19937 random(11);
        for (int i = 0; i < 200; ++i) {
            eng::Image image(256, 256);
            // The top byte is fixed at 255 and the other three stay random. Noise hardly
            // compresses, so each file keeps roughly its raw size.
            for (std::uint32_t& p : image.pixels) p = random() | 0xFF000000u;
            const std::string path = (dir / ("picture_" + std::to_string(i) + ".png")).string();
            std::string error;
            // A failed write is only reported; its path still joins the list and counts towards
            // the number of pictures expected to load.
            if (!eng::writePng(image, path, error))
                std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), error.c_str());
            paths.push_back(path);
        }
        return paths;
    }();
    return files;
}

void AsyncLoadOf200PngsAgainstPlainDecoding(benchmark::State& state) {
    // Fetched before the timed loop, which keeps writing the pictures out of the measurement.
    const auto& files = pngFiles();
    double ratioSum = 0.0, worstBlock = 0.0;
    for (auto _ : state) {
        // Both passes run inside the timed loop, so the benchmark's own time is their sum; the
        // comparison is in the counters.
        const auto syncStart = Clock::now();
        for (const std::string& file : files) {
            std::string error;
            benchmark::DoNotOptimize(eng::decodeImageFile(file, error));
        }
        const double syncMs = millisSince(syncStart);

        // The game loop: each call the loop makes into the cache is timed as a block of that frame.
        eng::TextureCache cache;
        int loaded = 0;
        const auto asyncStart = Clock::now();
        for (const std::string& file : files) {
            const auto callStart = Clock::now();
            cache.addImageAsync(file, [&loaded](const std::shared_ptr<eng::Texture>& t) { loaded += t ? 1 : 0; });
            worstBlock = std::max(worstBlock, millisSince(callStart));
        }
        // Polls until nothing is pending, because the callbacks hold a reference to this
        // iteration's `loaded`.
        while (cache.getPendingLoadCount() > 0) {
            const auto drainStart = Clock::now();
            cache.processCompletedLoads();
            worstBlock = std::max(worstBlock, millisSince(drainStart));
            // The pause counts towards asyncMs but not towards worstBlock, whose clock is read
            // before it.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const double asyncMs = millisSince(asyncStart);
        if (loaded != static_cast<int>(files.size())) state.SkipWithError("a picture did not load");
        ratioSum += asyncMs / syncMs;
    }
    // The mean of the per-iteration ratios: 0.2 and 0.4 give 0.3, and below 1 the cache was
    // faster. The longest block is instead the maximum over all iterations.
    state.counters["async_over_sync"] = ratioSum / static_cast<double>(state.iterations());
    state.counters["longest_loop_block_ms"] = worstBlock;
}
BENCHMARK(AsyncLoadOf200PngsAgainstPlainDecoding)->Unit(benchmark::kMillisecond)->Iterations(fz_bench::iterations(5));

}  // namespace

FZ_BENCHMARK_MAIN();
