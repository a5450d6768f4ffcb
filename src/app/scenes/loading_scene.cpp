/*
 * Covers the wait between two scenes. The constructor builds the picture, starts loading the
 * target's resources and then polls the progress each frame; at 1.0 the target is entered through
 * MyApp, which replaces this scene. If entering fails, a scene to fall back on is chosen and
 * requested from the scene manager. _hasIn makes sure that entering is tried once per loading
 * scene.
 */
#include "app/scenes/loading_scene.h"

#include <cmath>

#include "app/app_random.h"
#include "app/common/assets_manager.h"
#include "app/common/scene_manager.h"
#include "app/game/config/lang_config.h"
#include "app/my_app.h"
#include "app/scenes/screen_place.h"
#include "app/trackback.h"
#include "engine/action/composite_actions.h"
#include "engine/action/motion_actions.h"
#include "engine/core/texture_cache.h"
#include "engine/render/shader_effect.h"
#include "engine/render/texture.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "morvix/log.h"
#include "morvix/package_factory.h"

namespace {

constexpr float kBackgroundOverscan = 1.2f;
// A full turn takes 360 / 120 = 3 seconds.
constexpr float kWheelDegreesPerSecond = -120.0f;
constexpr float kStencilAlphaThreshold = 0.8f;
constexpr float kHintHeight = 0.12f;
constexpr eng::Color4B kWhite{255, 255, 255, 255};
constexpr eng::Color4B kHintOutline{115, 46, 32, 255};
constexpr int kHintOutlineWidth = 4;
constexpr const char* kFont = "Arial";
constexpr const char* kBackground = "loading_bgcolor.png";
constexpr const char* kWheel = "loading_yongquan.png";
constexpr const char* kWater = "loading_shui.png";
constexpr const char* kWindow = "loading_fg.png";
constexpr const char* kCover = "loading_fgcolor.png";
constexpr const char* kRing = "loading_fg_circle.png";
constexpr const char* kHeroPage = "skel_zhujue_1#0.png";

std::shared_ptr<eng::Sprite> centred(const char* picture) {
    auto sprite = morvix::pFactory::spriteCreate(picture);
    sprite->setPosition(screenPlace::center());
    return sprite;
}

// Scales a picture to `factor` times the visible screen in each direction.
void stretchOverScreen(eng::Sprite& sprite, float factor) {
    const eng::Size& picture = sprite.getContentSize();
    // A picture without a size would mean a division by zero below, so its scale is left as it is.
    if (picture.width <= 0.0f || picture.height <= 0.0f) {
        return;
    }
    // The axes are scaled separately, so the proportions may change: with factor 1.2, a picture
    // 100 wide on a screen 1280 wide gets 1280 * 1.2 / 100 = 15.36.
    sprite.setScale(screenPlace::size().width * factor / picture.width,
                    screenPlace::size().height * factor / picture.height);
}

std::shared_ptr<eng::Label> whiteLabel(const std::string& text) {
    auto label = eng::Label::createWithSystemFont(text, kFont, LoadingScene::kLabelSize);
    label->setTextColor(kWhite);
    return label;
}

}  // namespace

LoadingScene::LoadingScene(std::string sceneName) : _sceneName(std::move(sceneName)) {
    buildScreen();
    _hasIn = false;
    // Loading starts before the updates are scheduled, so the first progress read belongs to this
    // load.
    g_assetsManager->startLoadRes(_sceneName);
    scheduleUpdate();
}

// Requests the loading screen's own pictures in the background, with no callback, so that a later
// buildScreen() can find them in the cache.
void LoadingScene::preloadPictures() {
    for (const char* picture : {kBackground, kWheel, kWater, kWindow, kCover, kRing, kHeroPage}) {
        eng::TextureCache::getInstance().addImageAsync(picture, {});
    }
}

// The order of the addChild calls is the order of drawing, as no z-order is given: the cover has
// to come after the wheel, water, hero and percentage, and the ring and hint after the cover.
void LoadingScene::buildScreen() {
    const auto background = centred(kBackground);
    stretchOverScreen(*background, kBackgroundOverscan);
    addChild(background);

    const auto wheel = centred(kWheel);
    wheel->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, kWheelDegreesPerSecond)));
    addChild(wheel);

    const auto window = centred(kWindow);
    const auto water = centred(kWater);
    if (const auto& texture = water->getTexture()) {
        texture->setRepeated(true);
        // The rectangle takes the window's width and the water's own height. Where it is wider
        // than the texture, repeating fills the rest: 600 over a texture 200 wide shows it three
        // times.
        water->setTextureRect({0.0f, 0.0f, window->getContentSize().width, water->getContentSize().height});
    }
    water->setEffect(eng::ShaderEffect::create("tex_col_p.vsh", "water_uv.fsh"));
    addChild(water);

    // The hero is decoration: if the skeleton cannot be created, the screen is built without him.
    if (const auto hero = eng::SkeletonAnimation::createWithFile("skel_zhujue_1.json", "skel_zhujue_1.atlas")) {
        hero->setPosition(screenPlace::center());
        hero->setFlippedX(true);
        hero->setAnimation(0, "run", true);
        addChild(hero);
    }

    _percent = whiteLabel("0%");
    _percent->setPosition(screenPlace::center());
    addChild(_percent);

    // The window picture is not added as a child but serves as the stencil. Because the clipping
    // is inverted, the cover colour is drawn outside its shape and hides whatever sticks out
    // there.
    const auto cover = eng::ClippingNode::create(window);
    cover->setInverted(true);
    cover->setAlphaThreshold(kStencilAlphaThreshold);
    const auto coverColor = centred(kCover);
    stretchOverScreen(*coverColor, 1.0f);
    cover->addChild(coverColor);
    addChild(cover);

    addChild(centred(kRing));
    addHint();
}

void LoadingScene::addHint() {
    std::string hint;
    if (g_langConfig != nullptr) {
        const morvix::Value& hints = g_langConfig->HelpTipsContentConfig;
        const int count = static_cast<int>(hints.length());
        if (count > 0) {
            // The table counts from 1, so the random index runs from 1 to count inclusive.
            hint = std::string(hints[appRandom::uniform(1, count)].asString());
        }
    }
    const auto label = whiteLabel(" " + hint + " ");
    label->enableOutline(kHintOutline, kHintOutlineWidth);
    // On a visible height of 720 the hint sits 86.4 above the lower edge.
    label->setPosition(screenPlace::center().x, screenPlace::origin().y + screenPlace::size().height * kHintHeight);
    addChild(label);
}

std::string LoadingScene::percentText(double progress) {
    // A whole percentage such as 7/100 must not round up to 8 through the binary fraction.
    constexpr double kSlack = 1e-9;
    // Fractions are rounded up: 0.071 gives 8%, while 0.07 * 100, slightly above 7 in binary,
    // stays at 7% thanks to the slack. A progress of 0.995 already reads 100% although update()
    // still waits for 1.0.
    return std::to_string(static_cast<long long>(std::ceil(progress * 100.0 - kSlack))) + "%";
}

void LoadingScene::update(float /*dt*/) {
    if (_hasIn) {
        return;
    }
    const double progress = g_assetsManager->getLoadProgress();
    _percent->setString(percentText(progress));
    if (progress < 1.0) {
        return;
    }
    // Set before the attempt, so a failed entry is not repeated on the next frame.
    _hasIn = true;
    bool entered = false;
    // `entered` stays false both when the name has no scene module and when building the scene
    // breaks off inside the protected call.
    protectedCall([&] { entered = g_app->enterScene(_sceneName); });
    if (entered) {
        // Recorded only after success; on failure getCurScene() below therefore still names the
        // scene that asked.
        g_sceneManager->setCurScene(_sceneName);
        return;
    }
    // Back to the scene that asked (the title screen when that is the one that failed), through a new loading
    // scene that loads its textures again.
    const std::string& asker = g_sceneManager->getCurScene();
    // If the failed scene was itself the current one, the title screen is the way back; if that
    // was the title screen, the empty name means no further attempt, which prevents an endless
    // round of failures.
    const std::string back = asker != _sceneName                       ? asker
                             : _sceneName != SceneManager::kStartScene ? SceneManager::kStartScene
                                                                       : "";
    morvix::logf("loading scene: entering %s failed (printed above); %s", _sceneName.c_str(),
                 back.empty() ? "there is no scene to go back to" : ("back to " + back).c_str());
    if (!back.empty()) {
        g_sceneManager->enterScene(back);
    }
}
