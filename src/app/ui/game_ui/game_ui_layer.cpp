/*
 * Runs the battle HUD: it loads the exported layout, finds its widgets by name and keeps the
 * clock, coins, tower bar, item bar and pause controls up to date. Much of it tolerates a missing
 * layout or widget by leaving that piece out. The game model and game controller are read as
 * shared globals. _uiState holds the paused or running look, _uiInAct blocks pause, start and back
 * while the menu slides, and _valid is cleared while a question is open. Back and restart go
 * through confirm dialogs, and gameEnd hands over to the result screen.
 */
#include "app/ui/game_ui/game_ui_layer.h"

#include <cmath>

#include "app/common/scene_manager.h"
#include "app/game/center/config_center.h"
#include "app/game/center/novice_guide_center.h"
#include "app/game/center/player_data_center.h"
#include "app/game/center/rungame_center.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/other/enum.h"
#include "app/global_var.h"
#include "app/main_model.h"
#include "app/ui/game_ui/award_queue.h"
#include "app/ui/game_ui/confirm_layer.h"
#include "app/ui/game_ui/game_finish_ui.h"
#include "app/ui/game_ui/ui_sound.h"
#include "app/ui/game_ui/ui_timeline.h"
#include "app/ui/tollgate_ui/modal_kit.h"
#include "app/ui/wdiget/pause_wdiget.h"
#include "engine/action/actions.h"
#include "engine/core/director.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/ui/label_widget.h"
#include "engine/ui/ui_loader.h"
#include "engine/ui/widget.h"
#include "morvix/package_factory.h"

namespace {

// Tags let one animation be stopped without touching others on the same node.
constexpr int kStartPulseTag = 101;
constexpr int kCoinPulseTag = 1011;
constexpr int kIceSlideTag = 10110;
constexpr float kIceSlideTime = 0.5f;
constexpr eng::Color3B kDark{80, 80, 80};
constexpr eng::Color3B kBright{255, 255, 255};
constexpr float kHitBoxHalfHeight = 0.7f;
// Level numbers from here on are remembered in a separate field when the player goes back to the
// map.
constexpr int kHolidayLevels = 10000;
constexpr float kCountdownFontSize = 150.0f;

// Grows to `to` in `up` s and settles at `back` in `down` s, without end.
std::shared_ptr<eng::Action> pulse(float to, float up, float back, float down) {
    // From the second round on it swings between `back` and `to`: the start button's 1.2 and 1.1
    // give a beat of one second that never falls to normal size.
    return eng::RepeatForever::create(
        eng::Sequence::create({eng::ScaleTo::create(up, to), eng::ScaleTo::create(down, back)}));
}

// The price of a tower at level 1, which is what building it from the bar costs. It needs the
// config centre.
int levelCost(int towerId) {
    return static_cast<int>(g_configCenter->getTowerData(towerId, 1)["properties"]["cost"].asNumber());
}

void onButtonUp(eng::Node* node, std::function<void()> action) {
    // The cast also yields null for a null node, so a widget missing from the layout, or one of
    // another kind, is left unwired.
    if (auto* button = dynamic_cast<eng::ui::Widget*>(node)) {
        button->addTouchEventListener([run = std::move(action)](eng::ui::Widget*, eng::ui::TouchEventType type) {
            if (type == eng::ui::TouchEventType::ENDED) run();
        });
    }
}

// A slot holder is invisible itself while the pictures placed on it show.
void seeThrough(eng::Node& holder) {
    // Cascading goes off first; otherwise the holder's zero opacity would also hide the pictures
    // placed on it.
    holder.setCascadeOpacityEnabled(false);
    holder.setOpacity(0);
}

void setLabel(eng::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<eng::ui::LabelWidget*>(node)) label->setString(text);
}

}  // namespace

// Builds from the layout outwards, and the order counts: the widgets must be found before they are
// wired, and the tower bar filled before the closing setCurMoney(0) dims its pictures.
GameUiLayer::GameUiLayer() {
    setName("GameUiLayer");
    buildIceFrame();
    const std::shared_ptr<eng::ui::Widget> tree = eng::ui::widgetFromFile(kExportFile);
    const eng::Size& screen = eng::Director::getInstance().getVisibleSize();
    if (tree) {
        _rootwidget.emplace(tree);
        tree->setAnchorPoint({0.5f, 0.5f});
        tree->setPosition(modal::screenCentre());
        addChild(tree, 0);
        // The tree is laid out for 1080 points of height; the two panels keep to the screen's edges.
        const float d = 540.0f - screen.height / 2;
        if (eng::Node* down = _rootwidget->seekByName("downPanel")) down->setPositionY(d);
        if (eng::Node* up = _rootwidget->seekByName("upPanel")) up->setPositionY(1080.0f - d);
        // The first item frame's size also serves as the hit box of every slot in both bars, see
        // slotUnder.
        if (eng::Node* frame = _rootwidget->seekByName("item1")) _frameSz = frame->getContentSize();
        if (eng::Node* holder = _rootwidget->seekByName("item_icon_1")) _itemSz = holder->getContentSize();
        _cxBtn = _rootwidget->seekByName("chexiaoBtn");
    }
    if (_cxBtn != nullptr) {
        _cxBtn->setVisible(false);
        _cxBtn->runAction(pulse(1.2f, 0.4f, 1.0f, 0.6f));
        // Undo asks no one: neither the tutorial's gate nor a dialog that holds the HUD.
        onButtonUp(_cxBtn, [this] {
            playUiSound("sound_quxxiao");
            if (g_gameModel != nullptr) g_gameModel->RevocationBuild();
        });
    }
    _showSelectBuild = morvix::pFactory::spriteCreate("takuang_2.png");
    // One frame picture is shared by both bars; showSelectBuild moves it to the chosen slot and
    // shows it.
    if (_showSelectBuild) {
        _showSelectBuild->setVisible(false);
        addChild(_showSelectBuild, kSelectFrameZ);
    }
    if (_rootwidget) {
        setLabel(_rootwidget->seekByName("goldLabel"), " 0 ");
        const double shells = g_playerDataCenter != nullptr ? g_playerDataCenter->_addAttr.shellAdd : 0.0;
        setLabel(_rootwidget->seekByName("beikeLabel"), "0/" + std::to_string(static_cast<int>(shells)));
        wireButtons();
        for (int i = 1; i <= kSlots; ++i) {
            if (eng::Node* holder = slotNode("item_icon_", i)) seeThrough(*holder);
            setLabel(slotNode("toolLabel", i), "");
        }
        buildTowerBar();
        setLabel(_rootwidget->seekByName("label"), " 0 ");
    }
    _readyTimeLabel = eng::Label::createWithSystemFont("0", "", kCountdownFontSize);
    _readyTimeLabel->setPosition(modal::screenCentre());
    _readyTimeLabel->setVisible(false);
    addChild(_readyTimeLabel, 0);
    // Starts with an empty purse, so towers that cost anything begin dark and tagged 0, and the
    // first coins that suffice make them sparkle.
    setCurMoney(0);
}

void GameUiLayer::buildIceFrame() {
    const eng::Size& screen = eng::Director::getInstance().getVisibleSize();
    struct Side {
        const char* picture;
        eng::Vec2 anchor;
    };
    // Each picture is anchored on the edge it belongs to, so its shown position is simply that
    // edge.
    const std::array<Side, 3> sides = {
        {{"ice_left.png", {0.0f, 0.5f}}, {"ice_right.png", {1.0f, 0.5f}}, {"ice_top.png", {0.5f, 1.0f}}}};
    for (std::size_t i = 0; i < sides.size(); ++i) {
        IceSprite& ice = _ice[i];
        ice.sprite = morvix::pFactory::spriteCreate(sides[i].picture);
        // A missing picture leaves this entry without a sprite, and the loops over _ice skip it.
        if (!ice.sprite) continue;
        ice.sprite->setAnchorPoint(sides[i].anchor);
        const eng::Size size = ice.sprite->getContentSize();
        if (i == 0) {
            // Parked means moved out by the picture's own size: a left picture 200 wide waits at x
            // = -200 and slides to 0.
            ice.parked = {-size.width, screen.height / 2};
            ice.shown = {0.0f, screen.height / 2};
        } else if (i == 1) {
            ice.parked = {screen.width + size.width, screen.height / 2};
            ice.shown = {screen.width, screen.height / 2};
        } else {
            ice.parked = {screen.width / 2, screen.height + size.height};
            ice.shown = {screen.width / 2, screen.height};
        }
        // The full way between the two positions, which PauseUiAct divides by; the floor of 1
        // keeps an empty picture from causing a division by zero.
        ice.travel = std::max(1.0f, i == 2 ? size.height : size.width);
        ice.sprite->setPosition(ice.parked);
        addChild(ice.sprite, kIceZ);
    }
}

// Fills the slots from the towers the level allows, the first tower in slot 1. Slots beyond the
// list keep an invisible holder and an empty price.
void GameUiLayer::buildTowerBar() {
    const std::vector<int>& towers = g_gameModel->_canBuildTowerData;
    for (int i = 1; i <= kSlots; ++i) {
        eng::Node* holder = slotNode("tower_icon_", i);
        if (holder == nullptr) continue;
        seeThrough(*holder);
        // The holder's tag remembers whether the tower was affordable at the last count, 0 for no;
        // setCurMoney compares against it. The picture's tag below is only a key for finding it
        // again.
        holder->setTag(0);
        setLabel(slotNode("towerLabel", i), "");
        if (static_cast<std::size_t>(i) > towers.size()) continue;
        const int id = towers[static_cast<std::size_t>(i) - 1];
        const morvix::Value record = g_configCenter->getTowerData(id, 1);
        const morvix::Value& properties = record["properties"];
        if (auto picture = morvix::pFactory::spriteCreate(properties["name"].toString() + "_icon.png")) {
            picture->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
            picture->setTag(1);
            holder->addChild(picture, 1);
        }
        // Towers with an id above 100 get an additional frame, laid on the slot's frame rather
        // than on the holder.
        if (id > 100) {
            if (eng::Node* frame = slotNode("tower", i)) {
                if (auto special = morvix::pFactory::spriteCreate("teshukuang_gameui.png")) {
                    special->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
                    frame->addChild(special, 1);
                }
            }
        }
        setLabel(slotNode("towerLabel", i), modal::padded(std::to_string(levelCost(id))));
    }
}

void GameUiLayer::wireButtons() {
    onButtonUp(_rootwidget->seekByName("pauseBtn"), [this] { pauseCallback(false); });
    onButtonUp(_rootwidget->seekByName("startBtn"), [this] { startCallback(false); });
    onButtonUp(_rootwidget->seekByName("backBtn"), [this] { backFlow(); });
    onButtonUp(_rootwidget->seekByName("restartBtn"), [this] { restartFlow(); });
    onButtonUp(_rootwidget->seekByName("zhadan_btn"), [this] { bombCallback(); });
    showBombCount();
}

eng::Node* GameUiLayer::slotNode(const char* prefix, int slot) const {
    return seekWidget(prefix + std::to_string(slot));
}

eng::Node* GameUiLayer::seekWidget(std::string_view name) const {
    return _rootwidget ? _rootwidget->seekByName(name) : nullptr;
}

// Without a tutorial there is nothing to ask, and input is allowed.
bool GameUiLayer::allowUiOpt() const {
    return g_noviceGuideCenter == nullptr || g_noviceGuideCenter->isAllowUIOpt();
}

/* PAUSE AND START */

void GameUiLayer::pauseCallback(bool noSound) {
    // Refused while the tutorial holds the controls or the menu is still sliding; a second slide
    // would otherwise start in the middle of the first.
    if (!allowUiOpt() || _uiInAct) return;
    // Stands before the state check, so the menu slides out even when the battle already has its
    // paused look.
    menuAct(true);
    if (_uiState == 0) return;
    // Set before the rest, so a further call ends at the check above and cannot add a second pause
    // panel.
    _uiState = 0;
    if (!noSound) playUiSound("sound_btn");
    addChild(PauseWdiget::make(), kDialogZ);
    eng::Node* startBtn = _rootwidget ? _rootwidget->seekByName("startBtn") : nullptr;
    if (_rootwidget) {
        if (eng::Node* pauseBtn = _rootwidget->seekByName("pauseBtn")) pauseBtn->setVisible(false);
    }
    if (startBtn != nullptr) startBtn->setVisible(true);
    g_gameCtrl->pause();
    if (startBtn != nullptr) {
        // Ends a beat left from an earlier pause, so that two never pull at the button's scale
        // together.
        startBtn->stopActionByTag(kStartPulseTag);
        std::shared_ptr<eng::Action> beat = pulse(1.2f, 0.4f, 1.1f, 0.6f);
        beat->setTag(kStartPulseTag);
        startBtn->runAction(beat);
    }
}

// The reverse of pauseCallback, under the same guards: the panel goes, the buttons swap back and
// the battle resumes.
void GameUiLayer::startCallback(bool noSound) {
    if (!allowUiOpt() || _uiInAct) return;
    menuAct(false);
    // While a facing must still be chosen, the menu slides in but the battle stays paused.
    if (_uiState == 1 || !_gameIsCanStart) return;
    _uiState = 1;
    if (!noSound) playUiSound("sound_btn");
    PauseWdiget::remove();
    eng::Node* startBtn = _rootwidget ? _rootwidget->seekByName("startBtn") : nullptr;
    if (_rootwidget) {
        if (eng::Node* pauseBtn = _rootwidget->seekByName("pauseBtn")) pauseBtn->setVisible(true);
    }
    if (startBtn != nullptr) startBtn->setVisible(false);
    g_gameCtrl->resume();
    if (startBtn != nullptr) startBtn->stopActionByTag(kStartPulseTag);
}

void GameUiLayer::menuAct(bool on) {
    // Raised before the timeline starts and lowered by its end callback, so pause, start and back
    // are refused for the length of the slide.
    _uiInAct = true;
    playTimeline(_rootwidget, kExportFile, on ? "menuMoveRight" : "menuMoveLeft", [this] { _uiInAct = false; });
}

// Slides the ice in or out. A repeated call for the same state changes nothing, so a running slide
// is not restarted.
void GameUiLayer::PauseUiAct(bool on) {
    if (on == _uiIsInPause) return;
    _uiIsInPause = on;
    for (IceSprite& ice : _ice) {
        if (!ice.sprite) continue;
        // The call may come in mid-slide; the old movement must stop, or two would fight over the
        // position.
        ice.sprite->stopActionByTag(kIceSlideTag);
        const eng::Vec2 target = on ? ice.shown : ice.parked;
        const eng::Vec2 left = target - ice.sprite->getPosition();
        // The time shrinks with the way left, which keeps the speed constant: a picture turned
        // round halfway needs 0.5 * 0.5 = 0.25 s. Each picture moves along one axis only, so the
        // sum of both differences is its distance.
        const float share = std::min(1.0f, (std::abs(left.x) + std::abs(left.y)) / ice.travel);
        std::shared_ptr<eng::Action> slide = eng::MoveTo::create(kIceSlideTime * share, target);
        slide->setTag(kIceSlideTag);
        ice.sprite->runAction(slide);
    }
}

// Changes visibility only; a slide goes on unseen, so the ice reappears where its movement has
// brought it.
void GameUiLayer::showPauseCloud(bool on) {
    for (IceSprite& ice : _ice) {
        if (ice.sprite) ice.sprite->setVisible(on);
    }
}

/* BACK AND RESTART */

void GameUiLayer::openConfirm(int type, std::function<void()> ok, std::function<void()> no) {
    auto box = eng::Node::create<ConfirmLayer>();
    // The dialog is a child of the HUD, which is why its answers may use the HUD through a bare
    // pointer.
    addChild(box, kDialogZ);
    box->setType(type, std::move(ok), std::move(no));
}

// The click sounds even when the press is then refused. _hasBack keeps a second question from
// opening over the first, and only a refusal clears it, since agreeing leaves the battle.
void GameUiLayer::backFlow() {
    playUiSound("sound_btn");
    if (!allowUiOpt() || _uiInAct || _hasBack) return;
    _hasBack = true;
    _valid = false;
    openConfirm(
        ConfirmLayer::kReturn,
        [] {
            const int level = g_gameModel->_tollgateId;
            (level < kHolidayLevels ? g_mainModel->_gotoLv : g_mainModel->_gotoShengDanLv) = level;
            leaveToLevelMap();
        },
        [this] {
            _hasBack = false;
            startCallback(false);
            _valid = true;
        });
}

void GameUiLayer::restartFlow() {
    playUiSound("sound_btn");
    if (!allowUiOpt()) return;
    _valid = false;
    // Shared by both questions below, so saying no to either the restart or the vitality offer
    // takes the player back into the running battle.
    auto cancel = [this] {
        startCallback(false);
        _valid = true;
    };
    openConfirm(
        ConfirmLayer::kRestart,
        [this, cancel] {
            // Asks for the new battle's vitality before the old battle is given up. Without player
            // data the restart is free.
            const bool covered = g_playerDataCenter == nullptr ||
                                 g_playerDataCenter->playerGameSubVit(g_gameModel->_tollgateId, true).has_value();
            if (covered) {
                g_gameCtrl->restart();
                return;
            }
            // Too little vitality opens a second question; agreeing leaves for the level map with
            // the lack noted in the main model.
            openConfirm(
                ConfirmLayer::kVitLacking,
                [] {
                    g_mainModel->_vitIsLackRetBuy = 1;
                    leaveToLevelMap();
                },
                cancel);
        },
        cancel);
}

// Static, so it uses nothing of the HUD, which may go when the battle exits. The sounds stop
// before the click plays, or the click would be cut too, and the battle is torn down before the
// new scene is entered.
void GameUiLayer::leaveToLevelMap() {
    if (g_audioCenter != nullptr) g_audioCenter->stopAllSounds();
    playUiSound("sound_btn");
    g_gameCtrl->exitGame();
    if (g_sceneManager != nullptr) g_sceneManager->enterScene("tollgate_scene");
}

/* FRAME */

void GameUiLayer::update(float) {
    // The game model must exist for as long as the HUD is updated. The label is rewritten only
    // when its number changes, with _lastShown holding the last one for both kinds of level.
    const GameModel& model = *g_gameModel;
    if (model._lvType == static_cast<int>(LvType::LimitLv)) {
        // Shows the stage, never beyond the total: with 10 stages the label follows up to 10 and
        // then stays, since the second comparison stops further changes.
        if (g_rungameCenter != nullptr && _lastShown != g_rungameCenter->_curStageId &&
            _lastShown != g_rungameCenter->_sumStage) {
            _lastShown = std::min(g_rungameCenter->_curStageId, g_rungameCenter->_sumStage);
            setStage(_lastShown);
        }
    } else {
        const int whole = static_cast<int>(std::floor(model._gameTime));
        // The clock moves once per whole second and stops at the last value below g_lvMaxTime.
        if (whole < g_lvMaxTime && whole != _lastShown) {
            _lastShown = whole;
            setRunTime(whole);
        }
    }
    // The charge waits until the battle has lasted longer than g_timeSubVit, so leaving earlier
    // costs nothing through this path.
    if (!_hasSubVit && model._gameTime > g_timeSubVit) chargeVitality();
}

void GameUiLayer::chargeVitality() {
    // One try: a player short of vitality by now plays this battle on, and is not charged later in it.
    _hasSubVit = true;
    if (g_playerDataCenter != nullptr) g_playerDataCenter->playerGameSubVit(g_gameModel->_tollgateId);
}

std::string GameUiLayer::clockText(int seconds) {
    return std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60);
}

void GameUiLayer::setRunTime(int seconds) {
    if (_rootwidget) setLabel(_rootwidget->seekByName("label"), clockText(seconds));
}

void GameUiLayer::setStage(int stage) {
    if (_rootwidget) setLabel(_rootwidget->seekByName("label"), std::to_string(stage));
}

void GameUiLayer::showReadyTime(std::optional<int> seconds) {
    // An empty value only hides the countdown; the old number stays in the label until the next
    // one is set.
    _readyTimeLabel->setVisible(seconds.has_value());
    if (seconds) {
        _readyTimeLabel->setString(std::to_string(*seconds));
    }
}

void GameUiLayer::setUpShowStage() {
    if (!_rootwidget || g_rungameCenter == nullptr) return;
    const int current = g_rungameCenter->_curStageId;
    setLabel(_rootwidget->seekByName("boshu_text"), "/" + std::to_string(g_rungameCenter->_sumStage));
    // The stage has one label per digit: 7 shows as 0 and 7, 12 as 1 and 2. This holds up to stage
    // 99.
    setLabel(_rootwidget->seekByName("dongboshu1"), std::to_string(current / 10));
    setLabel(_rootwidget->seekByName("dongboshu2"), std::to_string(current % 10));
}

/* BARS */

void GameUiLayer::setCurMoney(int money) {
    if (!_rootwidget) return;
    if (eng::Node* gold = _rootwidget->seekByName("goldLabel")) {
        setLabel(gold, std::to_string(money));
        // Coins can arrive faster than the one-second beat. Stopping it and resetting the scale
        // lets each beat start from normal size.
        gold->stopActionByTag(kCoinPulseTag);
        gold->setScale(1.0f);
        std::shared_ptr<eng::Action> beat =
            eng::Sequence::create({eng::ScaleTo::create(0.4f, 1.5f), eng::ScaleTo::create(0.6f, 1.0f)});
        beat->setTag(kCoinPulseTag);
        gold->runAction(beat);
    }
    const std::vector<int>& towers = g_gameModel->_canBuildTowerData;
    for (int i = 1; i <= kSlots && static_cast<std::size_t>(i) <= towers.size(); ++i) {
        eng::Node* holder = slotNode("tower_icon_", i);
        if (holder == nullptr) continue;
        eng::Node* picture = holder->getChildByTag(1);
        const bool affordable = levelCost(towers[static_cast<std::size_t>(i) - 1]) <= money;
        if (!affordable) {
            if (picture != nullptr) picture->setColor(kDark);
            holder->setTag(0);
            continue;
        }
        // Sparkles only on the change from too dear to affordable. For a tower costing 120, going
        // from 100 to 130 coins sparkles and going on to 150 does not, because the tag is 1 by
        // then.
        if (holder->getTag() == 0) AwardQueue::sparkle(*holder);
        if (picture != nullptr) picture->setColor(kBright);
        holder->setTag(1);
    }
}

// Rebuilds the item pictures from the bag, where entry 1 belongs to slot 1. Clearing each holder
// first keeps pictures from stacking up and empties slots the bag no longer fills.
void GameUiLayer::refreshItem() {
    if (!_rootwidget) return;
    const std::vector<GameModel::BagEntry>& bag = g_gameModel->_trap;
    for (int i = 1; i <= kSlots; ++i) {
        eng::Node* holder = slotNode("item_icon_", i);
        if (holder == nullptr) continue;
        holder->removeAllChildren();
        if (static_cast<std::size_t>(i) > bag.size()) continue;
        const GameModel::BagEntry& entry = bag[static_cast<std::size_t>(i) - 1];
        const morvix::Value record = g_configCenter->getTrapData(entry.id, 1);
        if (auto picture = morvix::pFactory::spriteCreate(record["properties"]["name"].toString() + "_icon.png")) {
            picture->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
            // An item that has run out keeps its place in the bar, darkened and with a count of 0.
            picture->setColor(entry.num < 1 ? kDark : kBright);
            holder->addChild(picture, 1);
        }
        setLabel(slotNode("toolLabel", i), std::to_string(entry.num));
    }
}

// Returns the first slot whose box holds the point, given in world space. With needStock, slots
// without a bag entry or with none left are passed over, so a used-up item cannot be picked.
std::optional<int> GameUiLayer::slotUnder(const char* prefix, const eng::Vec2& pos, bool needStock) const {
    for (int i = 1; i <= kSlots; ++i) {
        eng::Node* holder = slotNode(prefix, i);
        if (holder == nullptr) continue;
        if (needStock) {
            const std::vector<GameModel::BagEntry>& bag = g_gameModel->_trap;
            if (static_cast<std::size_t>(i) > bag.size() || bag[static_cast<std::size_t>(i) - 1].num <= 0) continue;
        }
        const eng::Vec2 centre = holder->convertToWorldSpaceAR({0.0f, 0.0f});
        // The box is as wide as a frame but 1.4 times as high: a frame of 100 by 100 is hit up to
        // 50 to each side and 70 above or below the centre.
        if (std::abs(pos.x - centre.x) <= _frameSz.width / 2 &&
            std::abs(pos.y - centre.y) <= _frameSz.height * kHitBoxHalfHeight) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<int> GameUiLayer::getTouchItemIdx(const eng::Vec2& pos) const {
    return slotUnder("item_icon_", pos, true);
}

std::optional<int> GameUiLayer::getTouchTowerIdx(const eng::Vec2& pos) const {
    return slotUnder("tower_icon_", pos, false);
}

// Type 1 means the item bar and any other type the tower bar. No type, or a slot the layout lacks,
// hides the frame.
void GameUiLayer::showSelectBuild(std::optional<int> type, int idx) {
    if (!_showSelectBuild) return;
    eng::Node* holder = type ? slotNode(*type == 1 ? "item_icon_" : "tower_icon_", idx) : nullptr;
    _showSelectBuild->setVisible(holder != nullptr);
    // A world point is used as a position within the HUD, which is right only while the layer
    // itself stays unmoved and unscaled.
    if (holder != nullptr) _showSelectBuild->setPosition(holder->convertToWorldSpaceAR({0.0f, 0.0f}));
}

void GameUiLayer::setCXbtnShow(bool show) {
    if (_cxBtn != nullptr) _cxBtn->setVisible(show);
}

/* OFFERS AND THE END */

void GameUiLayer::addShowAward(const morvix::Value& award, std::optional<eng::Vec2> boxPos) {
    _awards.add(award, boxPos);
}

// Tells where an award flies to: ids of 0 or less are coins and go to the gold counter, the others
// to the item slot named by pos. A pos outside 1 to kSlots gives null.
eng::Node* GameUiLayer::awardTarget(const morvix::Value& award) const {
    if (award["id"].asInt() <= 0) return _rootwidget ? _rootwidget->seekByName("gold") : nullptr;
    const std::int64_t pos = award["pos"].asInt();
    return pos >= 1 && pos <= kSlots ? slotNode("item_icon_", static_cast<int>(pos)) : nullptr;
}

void GameUiLayer::gameEnd(bool isWin) {
    _valid = false;
    // The constructor pauses the battle and gathers its figures, so setIsWin comes last, once they
    // are there and the screen hangs in the HUD.
    auto finish = eng::Node::create<GameFinishUi>();
    _finishUI = finish;
    addChild(finish, kFinishZ);
    finish->setIsWin(isWin);
}

void GameUiLayer::onExit() {
    _lastShown = 0;
    // Clears the model's pointer only if it still names this HUD; one that has already registered
    // in its place must not be wiped out.
    if (g_gameModel != nullptr && g_gameModel->_gameUILayer == this) g_gameModel->_gameUILayer = nullptr;
    GameHud::onExit();
}
