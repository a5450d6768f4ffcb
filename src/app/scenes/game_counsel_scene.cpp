/*
 * Shows one picture and moves on by itself through two timed sequences: the constructor's delay
 * calls startGame(), whose own delay cleans up and asks the scene manager for the next scene. Both
 * timers run on _uiLayer, so they do not depend on the picture that is removed.
 */
#include "app/scenes/game_counsel_scene.h"

#include "app/common/scene_manager.h"
#include "app/scenes/screen_place.h"
#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/look_actions.h"
#include "engine/core/texture_cache.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

namespace {

constexpr const char* kPicture = "ahealthtips.png";

}  // namespace

GameCounselScene::GameCounselScene() {
    _picture = morvix::pFactory::spriteCreate(kPicture);
    _picture->setPosition(screenPlace::center());
    addChild(_picture);
    _uiLayer = eng::Node::create<eng::Layer>();
    addChild(_uiLayer);
    _uiLayer->runAction(eng::Sequence::create({
        eng::DelayTime::create(kShowSeconds),
        eng::CallFunc::create([this] { startGame(); }),
    }));
}

void GameCounselScene::startGame() {
    // A second call must not start another fade and ask for the next scene twice.
    if (!_valid) {
        return;
    }
    _valid = false;
    _picture->runAction(eng::FadeTo::create(kFadeSeconds, 0));
    // Waits 0.2 + 0.01 = 0.21 seconds, just past the end of the fade.
    _uiLayer->runAction(eng::Sequence::create({
        eng::DelayTime::create(kFadeSeconds + kRemoveAfterFade),
        eng::CallFunc::create([this] {
            _picture->removeFromParent();
            // The scene's own reference is dropped before the texture leaves the cache.
            _picture.reset();
            eng::TextureCache::getInstance().removeTextureForKey(kPicture);
            g_sceneManager->enterScene(SceneManager::kUpdateScene);
        }),
    }));
}
