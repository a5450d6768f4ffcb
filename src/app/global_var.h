// The state that lives for the whole process: the game's tuning constants and draw layers, the ten application
// singletons (created in a fixed order, because later ones use earlier ones), and the global functions for modal
// boxes and the back key.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/game/config/lang_config.h"
#include "app/game/other/enum.h"

namespace eng {
class Node;
class Scene;
}  // namespace eng

class AssetsManager;
class AudioCenter;
class ConfigCenter;
class MainModel;
class PlayerDataCenter;
class PlayerDataHooks;
class SceneManager;
class SdkCenter;
class SqliteConn;
class SupportFunction;
class UpdateCenter;

/* TUNING CONSTANTS (g_langType, the build language, is with the text tables) */
inline constexpr int g_optType = 1;  // 1 drag a card onto the map, 2 tap a card then the map
inline constexpr int g_slowLimt = 40;
inline constexpr int g_runAwaySlowLimt = 80;
inline constexpr int g_runAwaySpeedUp = 0;
inline constexpr int g_yiwenRange = 6;
inline constexpr double g_nanshouDur = 1.5;
inline constexpr double g_nanshouRefreshLimt = 0.5;
inline constexpr int g_touchRoadErrorRange = 60;
inline constexpr int g_mainCfgMaxn = 80;
inline constexpr bool g_tollgatelAllowScroll = true;
inline constexpr int g_timePerVit = 600;  // seconds per regained vitality point
inline constexpr int g_timeSubVit = 10;
inline constexpr int g_lvMaxTime = 6000;
inline constexpr int g_luckGoodsActionTime = 10;
inline constexpr int g_luckRevocationBuildTime = 5;
inline constexpr int g_gemOpenShellOutputs = 10000;  // range of the shell draw
// "aggregator", "portal" or "carrier".
inline constexpr std::string_view g_channelType = "aggregator";

/* DRAW LAYERS */
inline constexpr int g_tollgatelUIZorder = 10;
inline constexpr int g_upPanelUIZorder = 10000;
// Message boxes and prompts, above the level map, its panels and its top bar.
inline constexpr int g_tipsUIZorder = 100001;

/* GLOBALS OF THIS MODULE */
// The battle scene while it exists; set by the battle scene.
inline eng::Scene* g_gameScene = nullptr;
// True while the exit confirmation is open.
inline bool g_exitGameTips = false;
// GameUiTouchFix's memo: the battle map's touches were on when a modal box switched them off.
inline bool g_playerInteraction_enableInter = false;
// The battle interaction centre's map-touch switch while that centre exists, else null; the battle sets it.
inline std::function<bool*()> g_playerInteractionSwitch;

/* GLOBAL FUNCTIONS */
// true when a modal box opens over a battle, false when it closes.
void GameUiTouchFix(bool enter);
// Opens the exit confirmation, once at a time.
void exitGameTips();
// Installs the back-key handling on a scene, active while it is on the stage.
void listenOnKey(eng::Node& node);

// Owns the application singletons: creates them in order, points their globals at them, and clears the globals
// and destroys them in reverse order.
class GlobalVar {
public:
    GlobalVar();
    ~GlobalVar();
    GlobalVar(const GlobalVar&) = delete;
    GlobalVar& operator=(const GlobalVar&) = delete;

private:
    // Every global points at nothing again; also when construction failed half-way.
    void clearGlobals();

    std::unique_ptr<SceneManager> _sceneManager;
    std::unique_ptr<AssetsManager> _assetsManager;
    std::unique_ptr<MainModel> _mainModel;
    std::unique_ptr<SdkCenter> _sdkCenter;
    std::unique_ptr<AudioCenter> _audioCenter;
    std::unique_ptr<UpdateCenter> _updaterCenter;
    std::unique_ptr<SqliteConn> _sqlConn;
    std::unique_ptr<PlayerDataHooks> _playerHooks;
    std::unique_ptr<PlayerDataCenter> _playerDataCenter;
    std::unique_ptr<SupportFunction> _supFunction;
    std::unique_ptr<ConfigCenter> _configCenter;
};
