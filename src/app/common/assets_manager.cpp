/*
 * Builds a list of texture and sheet names for each scene at construction, then handles a scene
 * change by comparing the next list with _loadInfos, the record of what is held. startLoadRes
 * works out the difference, releases the leftovers and queues the rest; completions later record
 * their names as held and advance the counter behind getLoadProgress. The synchronous loads write
 * to the same record, so the next change can keep or release their names too. A name containing
 * ".plist" stands for a sheet, whose texture and sprite frames are loaded and dropped together.
 */
#include "app/common/assets_manager.h"

#include <algorithm>
#include <array>

#include "app/game/center/player_data_center.h"
#include "app/game/config/campaign.h"
#include "app/main_model.h"
#include "engine/core/sprite_frame_cache.h"
#include "engine/core/texture_cache.h"
#include "engine/platform/device.h"
#include "morvix/assert.h"
#include "morvix/data_module.h"

namespace {

constexpr const char* kOpeningScene = "opening_scene";
constexpr const char* kStartScene = "start_scene";
constexpr const char* kTollgateScene = "tollgate_scene";
constexpr const char* kGameScene = "game_scene";
constexpr const char* kSharedGroup = "BigCommon";
constexpr int kHeroSkins = 7;

constexpr std::array<std::string_view, 2> kJpegSheets{"scene_xuanguan.plist", "scene_xuanguan2.plist"};

// Names a skeleton's page 0: "logo" gives "skel_logo#0.png".
std::string skeletonTexture(std::string_view skeleton) {
    return "skel_" + std::string(skeleton) + "#0.png";
}

void appendEnemySkins(std::vector<std::string>& list) {
    for (const char* enemy : {"jijuxie", "zhangyu", "shayu"}) {
        for (int n = 1; n <= kEnemyLooks; ++n) {
            list.push_back(skeletonTexture(std::string(enemy) + "_" + std::to_string(n)));
        }
    }
}

}  // namespace

AssetsManager::AssetsManager()
    : AssetsManager(eng::TextureCache::getInstance(), eng::SpriteFrameCache::getInstance(),
                    eng::Device::getInstance().getPlatformId()) {}

AssetsManager::AssetsManager(eng::TextureCache& textures, eng::SpriteFrameCache& frames, std::string_view platformId)
    : _autoPackPlist(morvix::loadDataModule(kPlistModule)),
      _autoPackImage(morvix::loadDataModule(kImageModule)),
      _textures(textures),
      _frames(frames) {
    FZ_ASSERT(_autoPackPlist.isTable(), "res/config/autoPackPlist.json is missing or broken");
    FZ_ASSERT(_autoPackImage.isTable(), "res/config/autoPackImage.json is missing or broken");
    buildLists(platformId == "android");
}

// The sheet table counts from 1, and entries that are not strings are skipped.
void AssetsManager::appendGroup(std::vector<std::string>& list, const char* group) const {
    const morvix::Value& sheets = _autoPackPlist[group];
    for (std::size_t i = 1; i <= sheets.length(); ++i) {
        if (sheets[i].isString()) {
            list.emplace_back(sheets[i].asString());
        }
    }
}

void AssetsManager::buildLists(bool android) {
    std::vector<std::string>& opening = _resData[kOpeningScene];
    appendGroup(opening, kOpeningScene);
    opening.insert(opening.end(), {"skel_piantou#0.webp", "piantou_bg.jpg"});

    std::vector<std::string>& title = _resData[kStartScene];
    appendGroup(title, kStartScene);
    appendGroup(title, kSharedGroup);
    title.insert(title.end(), {skeletonTexture("fengmian"), skeletonTexture("logo"), "bg_fengmian.jpg"});

    std::vector<std::string>& levelSelect = _resData[kTollgateScene];
    appendGroup(levelSelect, kTollgateScene);
    appendGroup(levelSelect, kSharedGroup);
    if (android) {
        // On Android this list and the battle's both take the two scenes' sheet groups, so going
        // from one scene to the other releases none of those sheets.
        appendGroup(levelSelect, kGameScene);
    }
    // The battle lists the same enemy pages, so they stay held between the two scenes.
    appendEnemySkins(levelSelect);
    // Every dress is listed here, but a battle adds only the current one: entering it keeps that
    // page and releases the other hero pages held.
    for (int dress = 1; dress <= kHeroSkins; ++dress) {
        levelSelect.push_back(skeletonTexture("zhujue_" + std::to_string(dress)));
    }
    for (const char* skeleton : {"guanqiajiesuo", "guanqiajiesuo2", "zhangyu", "tree", "sheng_dan_level"}) {
        levelSelect.push_back(skeletonTexture(skeleton));
    }
    levelSelect.insert(levelSelect.end(), {"tujian2px.png", "zhezhao1px.png", "daxuanguan_0.png", "xiaoxuanguan_0.png",
                                           "scene_xuanguan.plist", "scene_xuanguan2.plist"});

    std::vector<std::string>& battle = _resData[kGameScene];
    appendGroup(battle, kGameScene);
    appendGroup(battle, kSharedGroup);
    if (android) {
        appendGroup(battle, kTollgateScene);
    }
    appendEnemySkins(battle);
    for (const char* skeleton : {"naozhong", "box", "jiesuan"}) {
        battle.push_back(skeletonTexture(skeleton));
    }
    battle.insert(battle.end(), {"scene_purple_1.png", "water_flow.png", "shengzi.png", "jindutiao_gameui.png",
                                 "tower_jindutiao.png", "guai_hp.png", "fill_player_hp.png", "number_0.png"});
}

const std::vector<std::string>* AssetsManager::sceneList(const std::string& sceneName) const {
    const auto it = _resData.find(sceneName);
    return it == _resData.end() ? nullptr : &it->second;
}

// The name must contain ".plist", or replace throws for the position not found.
// "scene_xuanguan.plist" becomes "scene_xuanguan.jpg"; a sheet outside kJpegSheets takes the main
// model's _resType, or "png" while there is no main model.
std::string AssetsManager::sheetTexture(const std::string& plist) const {
    std::string texture = plist;
    const std::size_t at = texture.find(".plist");
    const bool jpeg = std::find(kJpegSheets.begin(), kJpegSheets.end(), plist) != kJpegSheets.end();
    const std::string extension = jpeg ? "jpg" : (g_mainModel != nullptr ? g_mainModel->_resType : "png");
    texture.replace(at, std::string_view(".plist").size(), "." + extension);
    return texture;
}

// Falls back to dress 1 without a player data centre. The number goes through a whole type because
// to_string of a double would write decimals: dress 3 must give "skel_zhujue_3#0.png".
std::string AssetsManager::currentHeroSkin() const {
    const auto dress = g_playerDataCenter != nullptr ? g_playerDataCenter->kvNumber("dress_id", 1) : 1;
    return skeletonTexture("zhujue_" + std::to_string(static_cast<long long>(dress)));
}

void AssetsManager::startLoadRes(const std::string& sceneName) {
    computeDifference(sceneName);
    // The names come from the list computeDifference has just filled, not from _loadInfos itself,
    // because release erases from that map. Releasing comes before loading so that the old
    // textures are let go before new ones are requested.
    for (const std::string& name : _needUnloadRes) {
        release(name);
    }
    for (const std::string& name : _needLoadRes) {
        loadAsync(name);
    }
}

// Marks and sweeps over _loadInfos. With A and B held and a scene listing B and C, B is marked
// kHeldAndWanted and C goes to _needLoadRes; the sweep then sends A to _needUnloadRes and sets B
// back to kHeld. One load is counted, for C.
void AssetsManager::computeDifference(const std::string& sceneName) {
    const std::vector<std::string>* list = sceneList(sceneName);
    FZ_ASSERT(list != nullptr, "no texture list for the scene " + sceneName);
    _sceneName = sceneName;
    _needLoadRes.clear();
    _needUnloadRes.clear();
    // A copy, because the hero skin depends on the dress at this moment and must not pile up in
    // the stored list.
    std::vector<std::string> wanted = *list;
    if (sceneName == kGameScene) {
        wanted.push_back(currentHeroSkin());
    }
    for (const std::string& name : wanted) {
        const auto held = _loadInfos.find(name);
        if (held != _loadInfos.end() && held->second == kHeld) {
            held->second = kHeldAndWanted;
        } else {
            _needLoadRes.push_back(name);
        }
    }
    // The marks last only for this call: each one is reset here, so the next comparison again
    // starts from kHeld alone.
    for (auto& [name, state] : _loadInfos) {
        if (state == kHeld) {
            _needUnloadRes.push_back(name);
        } else if (state == kHeldAndWanted) {
            state = kHeld;
        }
    }
    // The new batch number and the cleared counters must be in place before the first load is
    // queued, since completions compare against the one and add to the other.
    ++_batch;
    _texLoadedNum = 0;
    _texCountNum = static_cast<int>(_needLoadRes.size());
}

// A sheet's texture key is worked out again here, so _resType must still be what it was when the
// sheet was loaded; otherwise the removal asks for a different key.
void AssetsManager::release(const std::string& name) {
    _loadInfos.erase(name);
    if (isPlist(name)) {
        _frames.removeSpriteFramesFromFile(name);
        _textures.removeTextureForKey(sheetTexture(name));
    } else {
        _textures.removeTextureForKey(name);
    }
}

void AssetsManager::loadAsync(const std::string& name) {
    const std::weak_ptr<const bool> alive = _alive;
    const bool sheet = isPlist(name);
    // The batch number is copied when the load is queued; reading _batch on completion would
    // always match.
    _textures.addImageAsync(sheet ? sheetTexture(name) : name,
                            [this, alive, name, sheet, batch = _batch](const std::shared_ptr<eng::Texture>& texture) {
                                // This test has to come before any use of a member, because this
                                // may already point to a destroyed manager.
                                if (alive.expired()) {
                                    return;
                                }
                                // A failed load is not held, so the next scene that lists it tries again.
                                if (texture) {
                                    if (sheet) {
                                        _frames.addSpriteFramesWithFile(name, texture);
                                    }
                                    _loadInfos[name] = kHeld;
                                }
                                // A failed load counts as well, so the progress can still reach 1.
                                // A late completion from an earlier batch is recorded as held
                                // above but not counted, and a later scene change can release it.
                                if (batch == _batch) {
                                    ++_texLoadedNum;
                                }
                            });
}

double AssetsManager::getLoadProgress() const {
    if (_texCountNum == 0) {
        return 1.0;
    }
    // The cast comes before the division: 3 of 4 gives 0.75, where whole numbers would give 0.
    return static_cast<double>(_texLoadedNum) / _texCountNum;
}

// The scene must have a list, since at throws for an unknown name; both callers pass names that
// buildLists fills. Failed names stay out of _loadInfos, so a later change that lists them tries
// again.
void AssetsManager::loadNow(const std::string& sceneName) {
    for (const std::string& name : _resData.at(sceneName)) {
        const bool loaded = isPlist(name) ? _frames.addSpriteFramesWithFile(name, sheetTexture(name))
                                          : _textures.addImage(name) != nullptr;
        if (loaded) {
            _loadInfos[name] = kHeld;
        }
    }
}

void AssetsManager::loadOpeningSceneRes() {
    loadNow(kOpeningScene);
}

void AssetsManager::loadStartSceneRes() {
    loadNow(kStartScene);
}
