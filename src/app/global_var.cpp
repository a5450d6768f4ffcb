/*
 * Builds the long-lived application objects, publishes them through global pointers, and withdraws
 * those pointers before the objects are destroyed. A released back key goes from listenOnKey to
 * onBackKey, which asks the channel SDK if there is one and otherwise opens the exit box. The
 * constructor also gives TipsBox the function that switches the battle map's touches off and on;
 * that function and the exit box keep their state in global flags.
 */
#include "app/global_var.h"

#include "app/SDK/channel_interface.h"
#include "app/app_random.h"
#include "app/common/assets_manager.h"
#include "app/common/scene_manager.h"
#include "app/game/center/audio_center.h"
#include "app/game/center/config_center.h"
#include "app/game/center/player_data_center.h"
#include "app/game/center/player_data_setup.h"
#include "app/game/center/player_game_hooks.h"
#include "app/game/center/sdk_center.h"
#include "app/game/center/update_center.h"
#include "app/game/other/sqlite.h"
#include "app/game/other/support_function.h"
#include "app/main_model.h"
#include "app/my_app.h"
#include "app/trackback.h"
#include "app/ui/tollgate_ui/tips_box.h"
#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener.h"
#include "engine/core/file_utils.h"
#include "engine/scene/scene.h"
#include "morvix/log.h"

namespace {

constexpr float kTouchBackDelay = 0.032f;
constexpr const char* kExitQuestion = "您确定要退出游戏吗？";

// The record's hooks with the audio switches answered by the audio centre.
class AppPlayerHooks : public PlayerGameHooks {
public:
    void setSwitch(bool music, bool sound) override {
        // The audio centre's global is already null while the members are being destroyed, so a
        // late call from the player data does nothing.
        if (g_audioCenter != nullptr) {
            g_audioCenter->setSwitch(music, sound);
        }
    }
};

void onBackKey() {
    morvix::log("你点击了返回键");
    // With a channel SDK, its own exit dialogue asks the player and the answer arrives in the
    // callback; the game's box stays closed.
    if (g_sdkCenter == nullptr || !g_sdkCenter->_channelSdk) {
        exitGameTips();
        return;
    }
    g_sdkCenter->_channelSdk->onExit([](const std::string& answer) {
        protectedCall([&answer] {
            if (ChannelInterface::answerQuits(answer)) {
                MyApp::exit();
            }
        });
    });
}

}  // namespace

void GameUiTouchFix(bool enter) {
    bool* const enabled = g_playerInteractionSwitch ? g_playerInteractionSwitch() : nullptr;
    if (enter) {
        // The memo is set only if the switch was on, so closing a box does not enable touches that
        // something else had turned off.
        if (enabled != nullptr && *enabled) {
            g_playerInteraction_enableInter = true;
            *enabled = false;
        }
        return;
    }
    const bool remembered = g_playerInteraction_enableInter;
    // Cleared before the early return, so a memo from a battle that has ended cannot switch on
    // touches in the next one.
    g_playerInteraction_enableInter = false;
    if (!remembered || g_gameScene == nullptr) {
        return;
    }
    g_gameScene->runAction(eng::Sequence::create({
        eng::DelayTime::create(kTouchBackDelay),
        eng::CallFunc::create([] {
            // The switch is asked for again after the delay, because the interaction centre may
            // have gone meanwhile and a pointer taken earlier would dangle.
            if (bool* const later = g_playerInteractionSwitch ? g_playerInteractionSwitch() : nullptr) {
                *later = true;
            }
        }),
    }));
}

void exitGameTips() {
    if (g_exitGameTips) {
        return;
    }
    const auto box = TipsBox::create();
    if (!box) {
        return;
    }
    // Set only once a box exists; after a failed creation the next key press can try again.
    g_exitGameTips = true;
    // Also when the box goes with its scene: a flag left set would keep the back key from ever asking again.
    box->onLeave = [] { g_exitGameTips = false; };
    box->setData(kExitQuestion, [] { MyApp::exit(); });
}

void listenOnKey(eng::Node& node) {
    auto listener = std::make_shared<eng::EventListenerKeyboard>();
    listener->onKeyReleased = [](eng::KeyCode key, eng::Event&) {
        if (key == eng::KeyCode::Back) {
            onBackKey();
        } else if (key == eng::KeyCode::Home) {
            morvix::log("key home released");
        }
    };
    eng::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, &node);
}

GlobalVar::GlobalVar() {
    // These flags are process-wide and may hold values from an earlier GlobalVar.
    g_exitGameTips = false;
    g_playerInteraction_enableInter = false;
    try {
        _sceneManager = std::make_unique<SceneManager>();
        // Each pointer is published as soon as its object exists, so the constructors that follow
        // can use it.
        g_sceneManager = _sceneManager.get();
        _assetsManager = std::make_unique<AssetsManager>();
        g_assetsManager = _assetsManager.get();
        _mainModel = std::make_unique<MainModel>();
        g_mainModel = _mainModel.get();
        _sdkCenter = std::make_unique<SdkCenter>();
        g_sdkCenter = _sdkCenter.get();
        _audioCenter = std::make_unique<AudioCenter>();
        g_audioCenter = _audioCenter.get();
        _updaterCenter = std::make_unique<UpdateCenter>();
        g_updaterCenter = _updaterCenter.get();
        _sqlConn = SqliteConn::getDefaultConn(eng::FileUtils::getInstance().getWritablePath());
        g_sqlConn = _sqlConn.get();
        // The data centre is handed a raw pointer to the hooks, so they must be created first.
        // They are also declared before it in the class, and so are destroyed after it.
        _playerHooks = std::make_unique<AppPlayerHooks>();
        _playerDataCenter = std::make_unique<PlayerDataCenter>(
            loadPlayerDataSetup(g_sqlConn, nullptr, appRandom::uniform, _playerHooks.get()));
        g_playerDataCenter = _playerDataCenter.get();
        _supFunction = std::make_unique<SupportFunction>();
        _supFunction->setRandom(appRandom::uniform);
        g_supFunction = _supFunction.get();
        _configCenter = std::make_unique<ConfigCenter>();
        g_configCenter = _configCenter.get();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws. The members already
        // built are destroyed all the same, so their globals have to be cleared here.
        clearGlobals();
        throw;
    }
    TipsBox::touchFix = GameUiTouchFix;
}

GlobalVar::~GlobalVar() {
    TipsBox::touchFix = nullptr;
    // Runs before the members are destroyed, so their destructors see null globals instead of
    // pointers to objects already gone.
    clearGlobals();
}

void GlobalVar::clearGlobals() {
    g_configCenter = nullptr;
    g_supFunction = nullptr;
    g_playerDataCenter = nullptr;
    g_sqlConn = nullptr;
    g_updaterCenter = nullptr;
    g_audioCenter = nullptr;
    g_sdkCenter = nullptr;
    g_mainModel = nullptr;
    g_assetsManager = nullptr;
    g_sceneManager = nullptr;
}
