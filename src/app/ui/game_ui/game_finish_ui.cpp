/*
 * Builds the result screen over a paused battle and leads from it to a replay or back to the level
 * map. The constructor collects the stars, the achieved tasks, the level's task tables and the
 * record, and leaves the buttons invisible and untouchable. setIsWin must follow: it settles the
 * record, starts the animations and schedules actFinish, which brings in the buttons, and
 * showTask, which lists the tasks and after a win hands over to awardAct. Both button handlers
 * share the _valid flag, so one accepted press shuts out the other.
 */
#include "app/ui/game_ui/game_finish_ui.h"

#include "app/common/scene_manager.h"
#include "app/game/center/audio_center.h"
#include "app/game/center/config_center.h"
#include "app/game/center/player_data_center.h"
#include "app/game/center/sdk_center.h"
#include "app/game/center/task_center.h"
#include "app/game/config/lang_config.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_model.h"
#include "app/global_var.h"
#include "app/main_model.h"
#include "app/ui/game_ui/confirm_layer.h"
#include "app/ui/game_ui/ui_sound.h"
#include "app/ui/tollgate_ui/modal_kit.h"
#include "app/ui/wdiget/pause_wdiget.h"
#include "engine/action/actions.h"
#include "engine/core/event_listener.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "morvix/package_factory.h"

namespace {

constexpr std::uint8_t kBackdropOpacity = 180;
constexpr int kBackdropZ = -1;
constexpr int kTaskZ = 1;
constexpr int kButtonZ = 1;
constexpr float kButtonStartScale = 0.4f;
constexpr eng::Vec2 kReplayAt{-170.0f, -240.0f};  // from the screen's centre
constexpr eng::Vec2 kContinueAt{170.0f, -240.0f};
constexpr int kTasks = 3;
constexpr float kTaskRowGap = 75.0f;
constexpr float kTaskTop = 170.0f;     // the first row above the centre, below the board's ribbon
constexpr float kTaskTextX = -150.0f;  // the texts' left edge from the centre, the marks clear of the arrows
constexpr float kTaskMarkScale = 1.3f;
constexpr float kTaskFontSize = 50.0f;
constexpr float kTaskFontSizeEnglish = 30.0f;
constexpr eng::Color3B kTaskTextColor{110, 60, 20};  // dark on the result board
// The rows start at 0, 0.35 and 0.7 s, so the last is fully visible at 1.2 s. On a win the whole
// list then stands for another 0.3 s before kTaskShownOnWin starts its fade.
constexpr float kTaskRowDelay = 0.35f;
constexpr float kTaskFadeIn = 0.5f;
constexpr float kTaskShownOnWin = 1.5f;
constexpr float kTaskFadeOut = 0.4f;

}  // namespace

// Only builds the action. Whichever node runs it sets its lifetime: the screen for the steps of
// setIsWin, the button for the one in actFinish.
std::shared_ptr<eng::FiniteTimeAction> GameFinishUi::after(float seconds, std::function<void()> step) {
    return eng::Sequence::create({eng::DelayTime::create(seconds), eng::CallFunc::create(std::move(step))});
}

GameFinishUi::GameFinishUi() {
    // Buttons above take their own touches first; nothing under the screen gets one.
    modal::swallowTouches(*this)->onTouchBegan = [this](eng::Touch& touch, eng::Event&) {
        changeTips(touch);
        return true;
    };
    PauseWdiget::remove();
    modal::addBackdrop(*this, kBackdropOpacity, kBackdropZ);
    // Never released: the battle is torn down instead.
    if (g_gameCtrl != nullptr) g_gameCtrl->pause();
    createButtons();
    if (g_audioCenter != nullptr) {
        // Must come before setIsWin, whose music would otherwise be cut off here.
        g_audioCenter->stopBGM();
        g_audioCenter->stopAllSounds();
    }
    // The battle's model must still exist: it is read here without a check, as are the level and
    // counters taken from it below.
    const GameModel& model = *g_gameModel;
    const morvix::Value row =
        g_configCenter != nullptr ? g_configCenter->getMainData(model._tollgateId) : morvix::Value();
    _taskIds = row["taskID"];
    _taskDatas = row["taskData"];
    // Without a task centre the stars stay at 0 and no task counts as achieved, which setIsWin
    // then shows as a loss.
    if (g_taskCenter != nullptr) {
        TaskCenter::Judged judged = g_taskCenter->getXxNum();
        _xxNum = judged.stars;
        _taskFinis = std::move(judged.achieved);
    }
    createSkeletons();
    if (g_playerDataCenter != nullptr) {
        std::map<int, int> counters(model._achieveData.begin(), model._achieveData.end());
        // Comes after the judging because the battle's figures include _xxNum. The SDK centre is
        // looked up when the callback runs, not now. Without player data the record stays empty,
        // and its users test for that.
        _record.emplace(
            *g_playerDataCenter, g_configCenter != nullptr ? g_configCenter->_mainData["main"] : morvix::Value(),
            [](int level, int stars) {
                if (g_sdkCenter != nullptr) g_sdkCenter->gameFinish(level, stars);
            },
            FinishRecord::Battle{model._tollgateId, _xxNum, model._gameTime, model._goldShellNum, std::move(counters)});
    }
}

// The buttons start at 0.4 scale, transparent and deaf to touches; actFinish undoes all three.
void GameFinishUi::createButtons() {
    const eng::Vec2 centre = modal::screenCentre();
    _replayBtn = morvix::pFactory::buttonCreate("game_finish_btn.png");
    if (auto face = morvix::pFactory::spriteCreate("game_finish_replay.png")) {
        const eng::Size size = _replayBtn->getContentSize();
        // A child's position counts from its parent's lower left corner, so half the button's size
        // centres the picture on it.
        face->setPosition({size.width / 2, size.height / 2});
        _replayBtn->addChild(face);
    }
    _continueBtn = morvix::pFactory::buttonCreate("game_finish_jixu.png");
    const std::pair<eng::ui::Button*, eng::Vec2> placed[] = {{_replayBtn.get(), kReplayAt},
                                                             {_continueBtn.get(), kContinueAt}};
    for (const auto& [button, at] : placed) {
        button->setPosition(centre + at);
        button->setScale(kButtonStartScale);
        button->setOpacity(0);
        button->setTouchEnabled(false);
        // Lets the replay picture, a child of its button, fade in together with it.
        button->setCascadeOpacityEnabled(true);
        addChild(button->shared_from_this(), kButtonZ);
    }
    // Only a release on the button counts, not the touch-down. The listener may hold the bare
    // pointer because the screen owns the button.
    _replayBtn->addTouchEventListener([this](eng::ui::Widget*, eng::ui::TouchEventType type) {
        if (type == eng::ui::TouchEventType::ENDED) rePlayBack();
    });
    _continueBtn->addTouchEventListener([this](eng::ui::Widget*, eng::ui::TouchEventType type) {
        if (type == eng::ui::TouchEventType::ENDED) returnBack();
    });
}

// The order matters: the flag is set and the record settled before playOutcome reads both. The two
// delays then count from the same moment, so the buttons start at 0.1 s and the tasks at 0.5 s,
// independently of each other.
void GameFinishUi::setIsWin(bool isWin) {
    _isWin = isWin && _xxNum >= 1;
    if (_record) _record->settle(isWin);
    playOutcome();
    runAction(after(kActFinishDelay, [this] { actFinish(); }));
    runAction(after(kShowTaskDelay, [this] { showTask(); }));
}

void GameFinishUi::actFinish() {
    // The bounce lasts 0.1 + 0.064 + 0.064 = 0.228 s, exactly as long as the fade, and touches are
    // accepted at 0.23 s, once the button has come to rest.
    for (eng::ui::Button* button : {_replayBtn.get(), _continueBtn.get()}) {
        button->runAction(eng::Sequence::create({eng::ScaleTo::create(0.1f, 1.05f), eng::ScaleTo::create(0.064f, 0.9f),
                                                 eng::ScaleTo::create(0.064f, 1.0f)}));
        button->runAction(eng::FadeIn::create(0.228f));
        // The button itself runs this action, so the bare pointer in the callback cannot outlive
        // it.
        button->runAction(after(kButtonsTouchableAfter, [button] { button->setTouchEnabled(true); }));
    }
}

void GameFinishUi::showTask() {
    _taskNode = eng::Node::create<eng::Node>();
    _taskNode->setCascadeOpacityEnabled(true);
    // With the node at the screen's centre, the rows' positions are plain offsets from it.
    _taskNode->setPosition(modal::screenCentre());
    addChild(_taskNode, kTaskZ);
    const float fontSize = g_langType == LangConfig::kEnglish ? kTaskFontSizeEnglish : kTaskFontSize;
    // Counts from 1 because the task tables and _taskFinis are keyed that way. The rows land at
    // 170, 95 and 20 above the centre.
    for (int i = 1; i <= kTasks; ++i) {
        const float y = kTaskTop - static_cast<float>(i - 1) * kTaskRowGap;
        auto text = eng::Label::createWithSystemFont(
            PauseWdiget::taskText(static_cast<int>(_taskIds[i].asNumber()), _taskDatas[i]), "Marker Felt", fontSize);
        text->setAnchorPoint({0.0f, 0.5f});
        text->setColor(kTaskTextColor);
        text->setPosition({kTaskTextX, y});
        std::shared_ptr<eng::Node> mark =
            morvix::pFactory::spriteCreate(_taskFinis.contains(i) ? "task_gou.png" : "task_cha.png");
        // An empty node replaces a missing picture, so the steps below need no null check.
        if (!mark) mark = eng::Node::create<eng::Node>();
        mark->setScale(kTaskMarkScale);
        // Leaves 10 units between the mark and the text. A mark 40 wide is drawn 52 wide, so its
        // centre goes 26 + 10 = 36 left of the text's edge, at -186.
        mark->setPosition({kTaskTextX - mark->getContentSize().width * kTaskMarkScale / 2 - 10.0f, y});
        for (const std::shared_ptr<eng::Node>& part : {std::static_pointer_cast<eng::Node>(text), mark}) {
            part->setOpacity(0);
            part->runAction(eng::Sequence::create(
                {eng::DelayTime::create(static_cast<float>(i - 1) * kTaskRowDelay), eng::FadeIn::create(kTaskFadeIn)}));
            _taskNode->addChild(part);
        }
    }
    // After a loss there is no award view, so the task list stays on screen.
    if (!_isWin) return;
    _taskNode->runAction(
        eng::Sequence::create({eng::DelayTime::create(kTaskShownOnWin), eng::FadeOut::create(kTaskFadeOut),
                               eng::CallFunc::create([this] { awardAct(); })}));
}

void GameFinishUi::pressSound() {
    // Stopping comes first, or it would silence the click as well.
    if (g_audioCenter != nullptr) g_audioCenter->stopAllSounds();
    playUiSound("sound_btn");
}

// The flag drops before anything else, so a second tap or the other button does nothing while this
// press is handled.
void GameFinishUi::rePlayBack() {
    if (!_valid) return;
    _valid = false;
    const int level = g_gameModel->_tollgateId;
    // Without player data there is no vitality to ask for, and the replay goes ahead.
    const bool covered = g_playerDataCenter == nullptr || g_playerDataCenter->playerGameSubVit(level, true).has_value();
    if (covered) {
        pressSound();
        // The restart can drop the battle scene and this screen with it while its own button
        // handler is still running; the local pointer keeps the screen alive until the return.
        const std::shared_ptr<eng::Node> keep = shared_from_this();
        g_gameCtrl->restart();
        return;
    }
    auto box = eng::Node::create<ConfirmLayer>();
    addChild(box, kDialogZ);
    box->setType(
        ConfirmLayer::kVitLacking,
        [] {
            g_mainModel->_vitIsLackRetBuy = 1;
            if (g_audioCenter != nullptr) g_audioCenter->stopAllSounds();
            g_gameCtrl->exitGame();
            // Refusing the offer makes both buttons answer again, since the screen is still up.
            if (g_sceneManager != nullptr) g_sceneManager->enterScene("tollgate_scene");
        },
        [this] { _valid = true; });
}

void GameFinishUi::returnBack() {
    if (!_valid) return;
    _valid = false;
    pressSound();
    // Written before the tear-down, while the record and the screen are still there to be read.
    if (_record) _record->setReturnHints(*g_mainModel);
    // The screen goes with the battle scene; it must outlive the tear-down it started.
    const std::shared_ptr<eng::Node> keep = shared_from_this();
    g_gameCtrl->exitGame();
    if (g_sceneManager != nullptr) g_sceneManager->enterScene("tollgate_scene");
}
