// Keeps the textures each scene needs: on a change through the loading scene it releases what the next scene does
// not list, keeps what both list, and loads the rest in the background, counting completions for the progress bar.
// The first scene after start-up is loaded at once instead.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "morvix/value.h"

namespace eng {
class SpriteFrameCache;
class Texture;
class TextureCache;
namespace skel {
struct SkeletonAsset;
}  // namespace skel
}  // namespace eng

class AssetsManager {
public:
    static constexpr std::string_view kPlistModule = "res/config/autoPackPlist";
    static constexpr std::string_view kImageModule = "res/config/autoPackImage";
    // Hold states in _loadInfos.
    static constexpr int kHeld = 1;
    static constexpr int kHeldAndWanted = 2;

    // The game's caches on the platform the device reports. Fails (assertion) when a data module is missing.
    AssetsManager();
    // The caches must outlive the manager.
    AssetsManager(eng::TextureCache& textures, eng::SpriteFrameCache& frames, std::string_view platformId);
    AssetsManager(const AssetsManager&) = delete;
    AssetsManager& operator=(const AssetsManager&) = delete;

    /* SCENE CHANGES */
    // Releases at once what sceneName does not list and starts loading what it lists and is not held. sceneName
    // must be one of the scenes with a list (assertion).
    void startLoadRes(const std::string& sceneName);
    // 1 for an empty batch, else completed loads over loads in the batch.
    double getLoadProgress() const;
    // The first scene's textures, at once; nothing is released and the counters stay.
    void loadOpeningSceneRes();
    void loadStartSceneRes();

    static bool isPlist(std::string_view name) { return name.find(".plist") != std::string_view::npos; }
    // The texture of a sheet: ".plist" replaced by the sheet image extension (the level-map backgrounds are ".jpg").
    std::string sheetTexture(const std::string& plist) const;
    // The scene's list; game_scene's without the current dress's hero skin, which is added at each load.
    const std::vector<std::string>* sceneList(const std::string& sceneName) const;

    /* STATE, read by the loading scene and tests */
    std::unordered_map<std::string, int> _loadInfos;
    int _texLoadedNum = 0;
    int _texCountNum = 0;
    // Numbers the batches, so that a completion counts only towards the batch that asked for it.
    int _batch = 0;
    std::string _sceneName;
    morvix::Value _autoPackPlist;
    morvix::Value _autoPackImage;
    std::vector<std::string> _needLoadRes;
    std::vector<std::string> _needUnloadRes;
    std::unordered_map<std::string, std::vector<std::string>> _resData;

private:
    void buildLists(bool android);
    void appendGroup(std::vector<std::string>& list, const char* group) const;
    void computeDifference(const std::string& sceneName);
    void release(const std::string& name);
    // Marks a loaded name held and keeps its texture (and the skeleton of a skeleton page) until it is released.
    void hold(const std::string& name, std::shared_ptr<eng::Texture> texture);
    void loadAsync(const std::string& name);
    void loadNow(const std::string& sceneName);
    std::string currentHeroSkin() const;

    eng::TextureCache& _textures;
    eng::SpriteFrameCache& _frames;
    // The textures of the held names: the texture cache lets go at scene changes of what nothing else holds.
    std::unordered_map<std::string, std::shared_ptr<eng::Texture>> _heldTextures;
    // The skeletons of the held pages, read with them: enemies first appear mid-battle, and reading a skeleton then
    // would stretch that frame.
    std::unordered_map<std::string, std::shared_ptr<const eng::skel::SkeletonAsset>> _heldSkeletons;
    // Load callbacks hold it weakly, so a completion arriving after the manager is gone does nothing.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

inline AssetsManager* g_assetsManager = nullptr;
