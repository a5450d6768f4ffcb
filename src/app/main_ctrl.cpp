/*
 * Brings the game's global objects up in order and passes the engine's frame step on to the
 * receivers in the update slot. start() has to run before update() or the slot functions, because
 * it creates the slot. enterGame() prepares a battle and hands over to the scene manager.
 */
#include "app/main_ctrl.h"

#include "app/app_random.h"
#include "app/common/scene_manager.h"
#include "app/game/center/audio_center.h"
#include "app/game/center/config_center.h"
#include "app/game/config/lang_config.h"
#include "app/game/game_module.h"
#include "app/global_var.h"
#include "app/launcher/launch_options.h"
#include "app/main_model.h"
#include "engine/core/director.h"
#include "engine/core/scheduler.h"

MainCtrl::MainCtrl() = default;

// The engine callback captures this, so it must be removed here, but only if start() got far
// enough to register it. The globals are cleared only while they still point at this controller's
// objects.
MainCtrl::~MainCtrl() {
    if (_frameCallback) {
        eng::Director::getInstance().getScheduler().unscheduleUpdate(this);
    }
    if (g_langConfig == _langConfig.get()) {
        g_langConfig = nullptr;
    }
    if (g_mainCtrl == this) {
        g_mainCtrl = nullptr;
    }
}

void MainCtrl::start() {
    const fz::LaunchOptions* options = fz::g_launchOptions;
    // The seed is tested for presence, not value, so a given seed of 0 is used.
    appRandom::seed(options != nullptr && options->seed ? *options->seed : appRandom::processorTimeSeed());
    _globals = std::make_unique<GlobalVar>();
    loadGameModules();
    _langConfig = std::make_unique<LangConfig>(g_langType);
    g_langConfig = _langConfig.get();
    _updateSlot = std::make_unique<morvix::EventSlot<float>>();
    eng::Director::getInstance().getScheduler().scheduleUpdate(this, 0, [this](float dt) { update(dt); });
    _frameCallback = true;
    g_mainModel->start();
    g_sceneManager->enterScene("game_counsel_scene");
}

void MainCtrl::update(float dt) {
    if (g_audioCenter != nullptr) {
        g_audioCenter->update(dt);
    }
    _updateSlot->fire(dt);
}

bool MainCtrl::enterGame(int tollgateId, bool isRePlay) {
    // Refused before anything is stored, so the previous level id stays.
    if (g_configCenter != nullptr && !g_configCenter->levelPassesCheck(tollgateId)) {
        return false;
    }
    // First: the battle model reads the level when it is created.
    g_mainModel->_tollgateId = tollgateId;
    initGameModule();
    g_mainModel->_isRePlay = isRePlay;
    g_sceneManager->enterScene("game_scene");
    return true;
}

void MainCtrl::scheduleUpdate(const void* target, std::function<void(float)> func) {
    _updateSlot->connect(target, std::move(func));
}

void MainCtrl::unscheduleUpdate(const void* target) {
    _updateSlot->disconnect(target);
}
