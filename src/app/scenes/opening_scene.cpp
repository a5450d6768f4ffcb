/*
 * Shows a background, a one-shot skeleton animation and a skip button in one layer, then leaves
 * for the title. Two triggers lead to startGame: a press on the button and a delay as long as the
 * animation. Whichever comes first clears _valid, and the other then does nothing. Everything
 * visible hangs under _uiLayer with cascading opacity, so a single fade takes it all out.
 */
#include "app/scenes/opening_scene.h"

#include "app/common/scene_manager.h"
#include "app/game/center/audio_center.h"
#include "app/scenes/screen_place.h"
#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/look_actions.h"
#include "engine/action/motion_actions.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "morvix/package_factory.h"

namespace {

constexpr const char* kBackground = "piantou_bg.jpg";
constexpr float kBackgroundScale = 2.0f;
constexpr const char* kSkeletonJson = "skel_piantou.json";
constexpr const char* kSkeletonAtlas = "skel_piantou.atlas";
constexpr const char* kAnimation = "animation";
constexpr float kPulseScale = 1.1f;
constexpr float kPulseUp = 0.4f;
constexpr float kPulseDown = 0.6f;

}  // namespace

OpeningScene::OpeningScene() {
    _uiLayer = eng::Node::create<eng::Layer>();
    _uiLayer->setCascadeOpacityEnabled(true);
    addChild(_uiLayer);
    const eng::Vec2 center = screenPlace::center();

    const auto background = morvix::pFactory::spriteCreate(kBackground);
    background->setPosition(center);
    background->setScale(kBackgroundScale);
    _uiLayer->addChild(background);

    // Stays 0 when the skeleton cannot be created, so the delay below ends at once and the scene
    // moves on instead of waiting.
    float length = 0.0f;
    if (const auto skeleton = eng::SkeletonAnimation::createWithFile(kSkeletonJson, kSkeletonAtlas)) {
        skeleton->setPosition(center);
        length = skeleton->setAnimation(0, kAnimation, false);
        _uiLayer->addChild(skeleton);
    }

    const auto skip = morvix::pFactory::buttonCreate(kSkipButton);
    const eng::Size& button = skip->getContentSize();
    const eng::Vec2 topRight{screenPlace::origin().x + screenPlace::size().width,
                             screenPlace::origin().y + screenPlace::size().height};
    // One button width and height in from the corner: a 100 by 50 button in a 1920 by 1080 area at
    // the origin lands at (1820, 1030).
    skip->setPosition(topRight.x - button.width, topRight.y - button.height);
    skip->setTouchEnabled(true);
    skip->addTouchEventListener([this](eng::ui::Widget*, eng::ui::TouchEventType type) {
        if (type == eng::ui::TouchEventType::BEGAN) {
            startGame();
        }
    });
    skip->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::ScaleTo::create(kPulseUp, kPulseScale),
        eng::ScaleTo::create(kPulseDown, 1.0f),
    })));
    _uiLayer->addChild(skip);

    // Skipping does not cancel this sequence; if it still fires during the fade, startGame returns
    // early.
    runAction(eng::Sequence::create({
        eng::DelayTime::create(length),
        eng::CallFunc::create([this] { startGame(); }),
    }));
}

void OpeningScene::onEnter() {
    eng::Scene::onEnter();
    if (g_audioCenter != nullptr && g_audioCenter->isPlayingBGM()) {
        g_audioCenter->stopBGM();
    }
}

void OpeningScene::startGame() {
    if (!_valid) {
        return;
    }
    // Cleared before the fade starts, because further presses can arrive during its half second
    // and would queue a second scene change.
    _valid = false;
    _uiLayer->runAction(eng::Sequence::create({
        eng::FadeOut::create(kFadeSeconds),
        eng::CallFunc::create([] {
            if (g_audioCenter != nullptr) {
                g_audioCenter->playSound("sound_outbtn");
            }
            g_sceneManager->enterScene(SceneManager::kStartScene);
        }),
    }));
}
