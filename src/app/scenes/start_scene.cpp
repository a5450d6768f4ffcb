/*
 * Runs the title as a timed chain beside its controls. The constructor builds the pictures, starts
 * the cover animation and adds the buttons; delays as long as the animations then lead through the
 * logo to endIntro, which shows the prompt and clears _uiAct. From then on a touch that reaches
 * the layer's listener runs startFunc, which fades the layer and asks for the level-select scene.
 * Panels report to uiAct, which swaps the button row for the return button and back. Sounds, music
 * and scene changes go through TitleShell.
 */
#include "app/scenes/start_scene.h"

#include <algorithm>

#include "app/game/center/player_data_center.h"
#include "app/game/center/sdk_center.h"
#include "app/game/config/lang_config.h"
#include "app/my_app.h"
#include "app/scenes/title_shell.h"
#include "app/ui/tollgate_ui/about_layer.h"
#include "app/ui/tollgate_ui/attend_layer.h"
#include "app/ui/tollgate_ui/help_layer.h"
#include "app/ui/tollgate_ui/modal_kit.h"
#include "app/ui/tollgate_ui/seting_layer.h"
#include "engine/action/actions.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/event_listener.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "morvix/package_factory.h"

namespace {

// The logo (1) stays below the notice, prompt and button board (10), and all of them stay below a
// panel at kPanelZOrder (1000).
constexpr int kCoverZOrder = -1;
constexpr int kLogoZOrder = 1;
constexpr int kFrontZOrder = 10;
constexpr float kCoverHeight = 720.0f;  // the cover's reference point above the bottom edge
constexpr float kCoverStartScale = 1.14f;
constexpr float kCoverSettle = 0.4f;
constexpr float kNoticeHeight = 40.0f;
constexpr float kNoticeFontSize = 24.0f;
constexpr float kLogoHeight = 0.618f;
constexpr float kPromptHeight = 0.25f;
constexpr float kPromptBreath = 2.0f;
constexpr std::uint8_t kPromptDim = 150;
constexpr float kCornerInset = 100.0f;

eng::Size visibleSize() {
    return eng::Director::getInstance().getVisibleSize();
}
eng::Vec2 visibleOrigin() {
    return eng::Director::getInstance().getVisibleOrigin();
}

// Both files share the stem: "skel_logo" loads skel_logo.json and skel_logo.atlas. The result can
// be null, so callers test it before use.
std::shared_ptr<eng::SkeletonAnimation> skeleton(const std::string& stem) {
    return eng::SkeletonAnimation::createWithFile(stem + ".json", stem + ".atlas");
}

// Every control of the title acts on release over it unless said otherwise.
void onRelease(eng::ui::Widget& control, std::function<void()> action) {
    // The action is moved into the listener, which needs its own copy because it runs long after
    // this function has returned.
    control.addTouchEventListener([run = std::move(action)](eng::ui::Widget*, eng::ui::TouchEventType type) {
        if (type == eng::ui::TouchEventType::ENDED) run();
    });
}

}  // namespace

void registerStartScene() {
    MyApp::registerScene(StartScene::kName,
                         [](const std::vector<std::string>&) { return eng::Node::create<StartScene>(); });
}

StartScene::StartScene() : eng::Scene(kName) {
    g_startScene = this;
    _uiLayer = eng::Node::create<eng::Layer>();
    _uiLayer->setCascadeOpacityEnabled(true);
    addChild(_uiLayer);
    addCover();
    addNotice();
    // Has to follow addCover, which creates the two skeletons whose animation lengths set the
    // delays.
    startIntro();
    addTapToStart();
    addButtons();
    addReturnButton();
    addQuitButton();
    TitleShell::instance().listenOnKey(*this);
}

StartScene::~StartScene() {
    // Clears the global only if it still points here: a newer title may have been constructed
    // before this one is destroyed, and its pointer must survive.
    if (g_startScene == this) g_startScene = nullptr;
}

void StartScene::addCover() {
    const eng::Size screen = visibleSize();
    const eng::Vec2 origin = visibleOrigin();
    if (auto cover = morvix::pFactory::spriteCreate("bg_fengmian.jpg")) {
        // The reference point sits two thirds up the picture, so a full-height cover fills the screen.
        cover->setAnchorPoint({0.5f, kCoverHeight / 1080.0f});
        cover->setPosition({origin.x + screen.width / 2, origin.y + kCoverHeight});
        cover->setScale(kCoverStartScale);
        // Shrinks from 1.14 to natural size in 0.4 seconds around the anchor, so the reference
        // point stays still while the edges move in.
        cover->runAction(eng::ScaleTo::create(kCoverSettle, 1.0f));
        _uiLayer->addChild(cover, kCoverZOrder);
    }
    _coverSkeleton = skeleton("skel_fengmian");
    if (_coverSkeleton) {
        _coverSkeleton->setPosition({origin.x + screen.width / 2, origin.y + screen.height / 2});
        _uiLayer->addChild(_coverSkeleton, kCoverZOrder);
    }
    _logoSkeleton = skeleton("skel_logo");
    if (_logoSkeleton) {
        _logoSkeleton->setPosition({origin.x + screen.width / 2, origin.y + screen.height * kLogoHeight});
        // Hidden until startIntro reaches the logo's turn; otherwise it would stand over the
        // cover's intro.
        _logoSkeleton->setVisible(false);
        _uiLayer->addChild(_logoSkeleton, kLogoZOrder);
    }
}

void StartScene::addNotice() {
    std::string text;
    const morvix::Value lines = g_langConfig ? g_langConfig->TitleNoticeConfig : morvix::Value();
    // The configured lines count from 1, so the loop includes length() itself. A line break is
    // added only once there is text before it: "a" and "b" give "a", a break, then "b".
    for (std::size_t i = 1; i <= lines.length(); ++i) text += (text.empty() ? "" : "\n") + lines[i].toString();
    auto notice = eng::Label::createWithSystemFont(text, "", kNoticeFontSize, {}, eng::TextHAlignment::CENTER);
    if (!notice) return;
    notice->enableOutline({0, 0, 0, 255}, 2);
    notice->setPosition({visibleOrigin().x + visibleSize().width / 2, visibleOrigin().y + kNoticeHeight});
    _uiLayer->addChild(notice, kFrontZOrder);
}

void StartScene::startIntro() {
    // setAnimation returns the animation's length, which becomes the delay before the looping one
    // takes over. Without the skeleton the length is 0 and the chain still runs.
    const float cover = _coverSkeleton ? _coverSkeleton->setAnimation(0, "fengmian", false) : 0.0f;
    _uiLayer->runAction(eng::Sequence::create({eng::DelayTime::create(cover), eng::CallFunc::create([this] {
                                                   if (_coverSkeleton)
                                                       _coverSkeleton->setAnimation(0, "fengmian_loop", true);
                                               })}));
    // The logo overlaps the end of the cover: a 3 second cover brings it in at 2.6 seconds. The
    // lower bound of 0 covers an intro shorter than kLogoLead or a missing skeleton.
    _uiLayer->runAction(
        eng::Sequence::create({eng::DelayTime::create(std::max(cover - kLogoLead, 0.0f)), eng::CallFunc::create([this] {
                                   float logo = 0.0f;
                                   if (_logoSkeleton) {
                                       _logoSkeleton->setVisible(true);
                                       _logoSkeleton->clearTrack(0);
                                       logo = _logoSkeleton->setAnimation(0, "logo", false);
                                   }
                                   // Scheduled from inside the callback because the logo's length
                                   // is known only once its animation is set. A missing logo gives
                                   // a delay of 0, so endIntro is reached either way.
                                   _uiLayer->runAction(eng::Sequence::create(
                                       {eng::DelayTime::create(logo), eng::CallFunc::create([this] { endIntro(); })}));
                               })}));
}

void StartScene::endIntro() {
    if (_logoSkeleton) {
        _logoSkeleton->clearTrack(0);
        _logoSkeleton->setAnimation(0, "logo_loop", true);
    }
    createLable();
    // Opens the way for addTapToStart's listener; until here touches beside the controls are
    // ignored.
    _uiAct = false;
    const bool rewardWaits = g_playerDataCenter && g_playerDataCenter->queryAttendance().claimable == 1;
    // The buttons already respond during the intro, so the sign-in panel may be open by now; the
    // check prevents a second one on top of it.
    if (rewardWaits && g_attendLayerUI == nullptr) openPanel<AttendLayer>();
}

void StartScene::createLable() {
    _tipLable = morvix::pFactory::spriteCreate("start_tishi.png");
    if (!_tipLable) return;
    _tipLable->setPosition(
        {visibleOrigin().x + visibleSize().width / 2, visibleOrigin().y + visibleSize().height * kPromptHeight});
    // One full breath takes 4 seconds: 2 down to opacity 150 and 2 back up to 255.
    _tipLable->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::FadeTo::create(kPromptBreath, kPromptDim), eng::FadeTo::create(kPromptBreath, 255)})));
    _uiLayer->addChild(_tipLable, kFrontZOrder);
}

void StartScene::addTapToStart() {
    auto listener = std::make_shared<eng::EventListenerTouchAllAtOnce>();
    listener->onTouchesBegan = [this](const std::vector<eng::Touch*>&, eng::Event&) {
        if (!_uiAct) startFunc();
    };
    // Bound to the layer's place in the scene graph, so controls drawn above it get the touch
    // first.
    eng::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, _uiLayer.get());
}

void StartScene::startFunc() {
    if (!_valid) return;
    // Cleared before the half-second fade, during which more touches can arrive; each would
    // otherwise start another fade and scene change.
    _valid = false;
    if (_tipLable) {
        _tipLable->removeFromParent();
        _tipLable = nullptr;
    }
    _uiLayer->runAction(eng::Sequence::create({eng::FadeTo::create(kStartFade, 0), eng::CallFunc::create([] {
                                                   TitleShell::instance().playSound(kButtonSound);
                                                   TitleShell::instance().enterScene("tollgate_scene");
                                               })}));
}

template <class T>
void StartScene::openPanel() {
    const std::shared_ptr<T> panel = TitlePanel::make<T>();
    // One step below kReturnZOrder, so the return button stays above the panel and can close it.
    _uiLayer->addChild(panel, kPanelZOrder);
}

void StartScene::addButtons() {
    _rootwidget = modal::addCentredBoard(*_uiLayer, "start_btn_ui.ExportJson", kFrontZOrder);
    if (!_rootwidget) return;
    const morvix::widget& root = *_rootwidget;
    // The row's y is 540 plus half the visible height: 1080 on a screen 1080 high, 1140 on one
    // 1200 high.
    if (eng::Node* upPanel = root.seekByName("upPanel")) {
        // The top row follows the screen's top edge whatever the screen's height.
        upPanel->setPosition({960.0f, 540.0f + visibleSize().height / 2});
    }
    // Binds one named button to its action, opening first and playing the sound afterwards. A name
    // that the board lacks is passed over. Capturing root by reference is enough because wire is
    // used only within this function, and the listeners keep just the moved action.
    const auto wire = [&](const char* name, std::function<void()> open) {
        if (auto button = root.seek<eng::ui::Widget>(name)) {
            onRelease(*button, [open = std::move(open)] {
                open();
                TitleShell::instance().playSound(kButtonSound);
            });
        }
    };
    wire("shezhi", [this] { openPanel<SetingLayer>(); });
    wire("bangzhu", [this] { openPanel<HelpLayer>(); });
    wire("qiandao", [this] { openPanel<AttendLayer>(); });
    wire("mianze", [this] { openPanel<AboutLayer>(); });
    // Both nodes must exist before the swap: the "mianze" button is hidden and "qiandao" takes
    // over its place.
    eng::Node* about = root.seekByName("mianze");
    eng::Node* signIn = root.seekByName("qiandao");
    if (about && signIn) {
        about->setVisible(false);
        signIn->setPosition(about->getPosition());
    }
}

void StartScene::showBtn(bool show) {
    if (!_rootwidget) return;
    // "mianze" is left out on purpose of this list's effect: addButtons hides it, and showing it
    // again would put it on the spot that "qiandao" now occupies.
    for (const char* name : {"shezhi", "bangzhu", "qiandao"}) {
        if (eng::Node* button = (*_rootwidget).seekByName(name)) button->setVisible(show);
    }
}

void StartScene::addReturnButton() {
    // The resting place, kept because uiAct moves the button above the screen and lets it drop
    // back here. On a 1920 by 1080 area at the origin it is (100, 980).
    _rtBtnOriPos = {visibleOrigin().x + kCornerInset, visibleOrigin().y + visibleSize().height - kCornerInset};
    returnBtn = morvix::pFactory::buttonCreate("toll_return.png");
    if (!returnBtn) return;
    returnBtn->setPosition(_rtBtnOriPos);
    returnBtn->setVisible(false);
    // Every touch event closes the open panel, the press included; the panel refuses while it animates.
    returnBtn->addTouchEventListener([](eng::ui::Widget*, eng::ui::TouchEventType) {
        if (g_curPanelLayerUI != nullptr) g_curPanelLayerUI->close();
    });
    _uiLayer->addChild(returnBtn, kReturnZOrder);
}

void StartScene::addQuitButton() {
    auto quit = morvix::pFactory::buttonCreate("toll_return.png");
    if (!quit) return;
    quit->setPosition({visibleOrigin().x + kCornerInset, visibleOrigin().y + kCornerInset});
    onRelease(*quit, [] {
        // The portal and carrier channels receive the exit as a callback and decide when it runs;
        // on other channels, or without an SDK centre, the application exits directly.
        const native::BridgeCallback quitGame = [](const std::string&) { TitleShell::instance().exitApp(); };
        if (g_sdkCenter && g_sdkCenter->IsPortalChannel()) {
            g_sdkCenter->portalRecycle(quitGame);
        } else if (g_sdkCenter && g_sdkCenter->IsCarrierChannel()) {
            g_sdkCenter->carrierRecycle(quitGame);
        } else {
            TitleShell::instance().exitApp();
        }
    });
    _uiLayer->addChild(quit, kPanelZOrder);
}

void StartScene::uiAct(bool open) {
    // _rtBtnAct is held from the start of an opening until the return button has landed, and calls
    // in between are dropped. Closing has no animation here, so it sets and clears the flag within
    // the same call.
    if (_rtBtnAct) return;
    _rtBtnAct = true;
    if (!open) {
        showBtn(true);
        if (returnBtn) returnBtn->setVisible(false);
        _rtBtnAct = false;
        return;
    }
    showBtn(false);
    if (!returnBtn) {
        // With no button there is no drop whose end could clear the flag; leaving it set would
        // block every later call.
        _rtBtnAct = false;
        return;
    }
    returnBtn->setVisible(true);
    // Starts 300 above the top edge, at y = 1380 on a 1080 high screen, and falls to the resting
    // place in 0.4 seconds.
    returnBtn->setPosition({_rtBtnOriPos.x, visibleOrigin().y + visibleSize().height + kReturnDrop});
    returnBtn->runAction(
        eng::Sequence::create({eng::EaseElasticOut::create(eng::MoveTo::create(kReturnDropTime, _rtBtnOriPos), 1.0f),
                               eng::CallFunc::create([this] { _rtBtnAct = false; })}));
}

void StartScene::onEnter() {
    eng::Scene::onEnter();
    // The level-select scene uses the same track, so music that is already playing carries on
    // instead of restarting.
    if (!TitleShell::instance().isPlayingBGM()) TitleShell::instance().playBGM(kMusic);
}
