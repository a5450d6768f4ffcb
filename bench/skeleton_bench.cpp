// A crowded battle's skeletons: 300 of 12 bones each, every bone keyed, posed and drawn each frame. One run
// draws into the software renderer (pixels filled), the other into a back end that drops the triangles, which
// leaves the skeletons' own cost: pose update and draw submission.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/render/software_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/bench_main.h"

namespace {

constexpr int SKELETONS = 300;
constexpr int BONES = 12;

// A root, a spine of five, and two arms of three: typical of the game's actors.
std::string skeletonJson() {
    std::string bones = R"({"name": "b0"})";
    std::string slots;
    std::string attachments;
    std::string keys;
    for (int i = 1; i < BONES; ++i) {
        const int parent = i <= 5 ? i - 1 : (i <= 8 ? 3 : 4);
        const std::string name = "b" + std::to_string(i);
        bones += R"(, {"name": ")" + name + R"(", "parent": "b)" + std::to_string(parent) + R"(", "x": 6, "y": 10})";
        slots += std::string(i > 1 ? ", " : "") + R"({"name": ")" + name + R"(", "bone": ")" + name +
                 R"(", "attachment": "part"})";
        attachments += std::string(i > 1 ? ", " : "") + "\"" + name + R"(": {"part": {"width": 18, "height": 18}})";
        keys += std::string(i > 1 ? ", " : "") + "\"" + name +
                R"(": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 25}, {"time": 1, "angle": 0}],
                       "translate": [{"time": 0, "x": 0}, {"time": 1, "x": 4}]})";
    }
    return R"({"bones": [)" + bones + R"(], "slots": [)" + slots + R"(], "attachments": {)" + attachments +
           R"(}, "animations": {"run": {"duration": 1, "bones": {)" + keys + "}}}}";
}

std::shared_ptr<const eng::skel::SkeletonAsset> makeAsset() {
    auto asset = std::make_shared<eng::skel::SkeletonAsset>();
    std::string error;
    asset->name = "bench";
    asset->data = *eng::skel::parseSkeletonData(skeletonJson(), error);
    asset->atlas = *eng::skel::parseAtlasData(
        R"({"pages": [{"file": "bench.png", "regions": {"part": {"rect": [0, 0, 16, 16]}}}]})", error);
    eng::Image page(32, 32);
    std::fill(page.pixels.begin(), page.pixels.end(), eng::packRgba(200, 120, 80, 255));
    asset->pages.push_back(std::make_shared<eng::Texture>(std::move(page), "bench.png"));
    eng::skel::buildQuads(*asset, "bench");
    return asset;
}

// Takes the triangles and draws nothing.
class DroppingRenderer : public eng::Renderer {
public:
    void beginFrame(const eng::Color4B&) override { resetTargets(); }
    void endFrame() override {}
    eng::Size getOutputSize() const override { return {1920.0f, 1080.0f}; }

protected:
    void submit(const eng::Texture*, std::span<const eng::Vertex> vertices, std::span<const std::uint16_t>,
                eng::BlendMode) override {
        benchmark::DoNotOptimize(vertices.data());
    }
    void bindTarget(eng::Texture*, std::optional<eng::Color4B>) override {}
};

void runFrames(benchmark::State& state, std::unique_ptr<eng::Renderer> renderer) {
    eng::Director& director = eng::Director::getInstance();
    director.reset();
    auto scene = eng::Node::create<eng::Scene>("bench");
    director.runWithScene(scene);
    director.setRenderer(std::move(renderer));
    const auto asset = makeAsset();
    for (int i = 0; i < SKELETONS; ++i) {
        auto skeleton = eng::Node::create<eng::SkeletonAnimation>(asset);
        skeleton->setPosition(static_cast<float>(40 + (i % 30) * 62), static_cast<float>(60 + (i / 30) * 100));
        skeleton->setAnimation(0, "run", true);
        // Spread the skeletons over the cycle so they do not all pose alike.
        skeleton->update(static_cast<float>(i) / SKELETONS);
        scene->addChild(skeleton);
    }
    for (auto _ : state) {
        director.mainLoop(1.0f / 60.0f);
    }
    director.reset();
}

void BM_SkeletonFrameSoftware(benchmark::State& state) {
    runFrames(state, std::make_unique<eng::SoftwareRenderer>(1920, 1080));
}
void BM_SkeletonPoseAndSubmit(benchmark::State& state) {
    runFrames(state, std::make_unique<DroppingRenderer>());
}
BENCHMARK(BM_SkeletonFrameSoftware)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkeletonPoseAndSubmit)->Unit(benchmark::kMicrosecond);

}  // namespace

FZ_BENCHMARK_MAIN();
