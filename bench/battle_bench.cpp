// The battle frame and the battle's start. One frame of 200 live objects that move every frame (each keeps its
// draw order and asks whether its scan is due) through the registry pass and the decimation, alone and inside the
// whole director frame; and GameModel::start with its per-cell tables on the level with the most map objects.
// Targets: under 50 us for the registry frame, about 80 us for the director frame, under 2 ms for the start.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/config.h"
#include "app/game/center/config_center.h"
#include "app/game/center/dec_frame_center.h"
#include "app/game/center/object_center.h"
#include "app/game/config/lang_config.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/game_module.h"
#include "app/game/object/object.h"
#include "app/main_model.h"
#include "engine/core/director.h"
#include "engine/scene/layer.h"
#include "morvix/data_module.h"
#include "support/bench_main.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRoot(FZ_SOURCE_DIR);
constexpr int kCrowd = 200;
constexpr float kStep = 1.0f / 60.0f;

// The layer the walkers stand on while a benchmark runs.
eng::Layer* s_world = nullptr;

// An enemy that walks a little every frame; the object base keeps its node's draw order, as for the actors.
class Walker : public Object {
public:
    void init(const morvix::Value&) override {
        _node = eng::Node::create();
        _node->setPosition(static_cast<float>(_objectId * 7 % 1900), static_cast<float>(_objectId * 13 % 1000));
        s_world->addChild(_node);
        g_decFrameCenter->addObj(_objectId, _objectId % 2 == 0);
    }
    void update(float dt) override {
        Object::update(dt);
        eng::Vec2 p = _node->getPosition();
        p.y += _dir * 60.0f * dt;
        if (p.y < 0.0f || p.y > 1000.0f) _dir = -_dir;
        _node->setPosition(p);
        _scans += g_decFrameCenter->objIsUpdate(_objectId) ? 1 : 0;
    }

private:
    float _dir = 1.0f;
    int _scans = 0;
};

// A battle of 200 walkers on an empty map, without the level data.
class Crowd {
public:
    Crowd() {
        static const bool registered = [] {
            ObjectCenter::classes().registerClass("NorEnemy", [] { return std::make_unique<Walker>(); });
            return true;
        }();
        (void)registered;
        initGameModule();
        _world = eng::Node::create<eng::Layer>();
        s_world = _world.get();
        g_decFrameCenter->start();
        const TypeItem& enemy = TypeInfo::get("zhangyu");
        for (int i = 0; i < kCrowd; ++i) g_objectCenter->create(enemy);
    }
    ~Crowd() {
        exitGameModule();
        s_world = nullptr;
    }

private:
    std::shared_ptr<eng::Layer> _world;
};

void BM_RegistryFrame(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) {
        g_objectCenter->update(kStep);
        g_decFrameCenter->update(kStep);
    }
}
BENCHMARK(BM_RegistryFrame)->Unit(benchmark::kMicrosecond);

void BM_DirectorFrame(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) {
        g_gameCtrl->update(kStep);
    }
}
BENCHMARK(BM_DirectorFrame)->Unit(benchmark::kMicrosecond);

// The level whose tile map has the most objects (the map layers are what the per-cell tables walk).
int busiestLevel() {
    int best = 1;
    std::size_t most = 0;
    for (const auto& entry : fs::directory_iterator(kRoot / "res/config")) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("tollgate_tiled_")) continue;
        const std::string id = name.substr(15, name.size() - 15 - 5);
        const morvix::Value map = morvix::loadDataModule("res/config/" + name.substr(0, name.size() - 5));
        std::size_t objects = 0;
        for (std::size_t i = 1; i <= map["layers"].length(); ++i) objects += map["layers"][i]["objects"].length();
        if (objects > most) {
            most = objects;
            best = std::stoi(id);
        }
    }
    return best;
}

void BM_GameModelStart(benchmark::State& state) {
    morvix::setPathResolver([](std::string_view name) -> std::optional<std::string> {
        const fs::path path = kRoot / name;
        if (fs::is_regular_file(path)) return path.string();
        return std::nullopt;
    });
    eng::Director& director = eng::Director::getInstance();
    director.setFrameSize({1920.0f, 1080.0f});
    config::apply(director);
    const auto texts = std::make_unique<LangConfig>(LangConfig::kChinese);
    g_langConfig = texts.get();
    MainModel main;
    g_mainModel = &main;
    main._tollgateId = busiestLevel();
    ConfigCenter config;
    g_configCenter = &config;
    SupportFunction grid;
    g_supFunction = &grid;
    state.SetLabel("level " + std::to_string(main._tollgateId));
    for (auto _ : state) {
        initGameModule();
        g_gameModel->start();
        benchmark::DoNotOptimize(g_gameModel->_brickData.data());
        exitGameModule();
    }
    g_supFunction = nullptr;
    g_configCenter = nullptr;
    g_mainModel = nullptr;
    g_langConfig = nullptr;
}
BENCHMARK(BM_GameModelStart)->Unit(benchmark::kMicrosecond);

}  // namespace

FZ_BENCHMARK_MAIN();
