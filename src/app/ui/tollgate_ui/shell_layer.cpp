/*
 * Runs a draw of gold shells from the press to the confirm button. openShells asks the player
 * record for prizes; showAward lays an overlay and plays the skeleton, startPrize sends off one
 * prize and schedules the next, endShow adds the button when the last has landed, and confirm
 * fades the overlay out. Meanwhile _valid is false, which blocks new openings, and _awActStatus
 * goes from kShowing to kLanded and back to kNoShow. An opening without prizes to show for it
 * raises a prompt instead, and _tipsPanel blocks openings while it is set.
 */
#include "app/ui/tollgate_ui/shell_layer.h"

#include <algorithm>
#include <variant>

#include "app/game/center/player_data_center.h"
#include "app/game/config/gem_item_config.h"
#include "app/game/config/lang_config.h"
#include "app/global_var.h"
#include "engine/action/actions.h"
#include "engine/core/director.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "morvix/package_factory.h"

namespace {

constexpr int kOneTextId = 23;
constexpr int kTenTextId = 24;
constexpr int kShellsShortTip = 75;
constexpr const char* kCountFont = "game_num.fnt";
constexpr float kCountOffset = 120.0f;
constexpr int kCountZOrder = 100;
constexpr int kOverlayZOrder = g_tipsUIZorder + 10;
constexpr std::uint8_t kOverlayOpacity = 200;
constexpr const char* kDrawSkeleton = "skel_choujiang";
constexpr const char* kDrawAnimation = "choujiang_1";
constexpr float kPrizeScale = 1.2f;
constexpr float kAmountScale = 0.6f;
constexpr int kPrizeZOrder = 10;
constexpr int kAmountZOrder = 11;
constexpr float kFadeInTime = 0.1f;
constexpr float kFlyTime = 0.4f;
constexpr float kFadeTime = 0.2f;
constexpr float kPulseScale = 1.06f;
constexpr float kPulseTime = 0.5f;

std::string countText(std::int64_t count) {
    return "x" + std::to_string(count);
}

}  // namespace

ShellLayer::ShellLayer() : MapPanel({"baoxiang_ui.ExportJson", "baoxiang_open", "baoxiang_close"}, kPanelIndex) {}

void ShellLayer::initContent() {
    recordIn(g_shellLayerUI);
    const morvix::widget& root = *_rootwidget;
    modal::onTouchUp(root, "jin_btn_1", [this] { openShells(false); });
    modal::onTouchUp(root, "jin_btn_2", [this] { openShells(true); });
    modal::setText(root, "label_jin_1", g_getStr(kOneTextId));
    modal::setText(root, "label_jin_2", g_getStr(kTenTextId));
    if (eng::Node* panel = root.seekByName("panel")) {
        _goldNumLabel = eng::Label::createWithBMFont(kCountFont, countText(0));
        if (_goldNumLabel) {
            const eng::Size& size = panel->getContentSize();
            // Anchored at its left edge, the label grows to the right as the count gains digits,
            // and the "x" stays in place.
            _goldNumLabel->setAnchorPoint({0.0f, 0.5f});
            _goldNumLabel->setPosition({size.width / 2 + kCountOffset, size.height / 2 - kCountOffset});
            panel->addChild(_goldNumLabel, kCountZOrder);
        }
    }
    updateNum();
}

void ShellLayer::updateNum() {
    // The label is missing when the layout has no "panel" or the font gave no label; the panel
    // then works without a count.
    if (!_goldNumLabel) return;
    const std::int64_t held =
        g_playerDataCenter != nullptr ? g_playerDataCenter->queryGoodsData(static_cast<int>(GoodsId::goldShell)) : 0;
    _goldNumLabel->setString(countText(held));
}

void ShellLayer::openShells(bool isTen) {
    if (!_valid || _tipsPanel != nullptr || g_playerDataCenter == nullptr) return;
    playClick();
    auto opened = g_playerDataCenter->openShell(isTen);
    // A vector means the shells were opened; whatever else the variant holds leads to the prompt
    // for too few shells.
    if (const auto* prizes = std::get_if<std::vector<morvix::Value>>(&opened)) {
        showAward(*prizes);
        updateNum();
        return;
    }
    if (const std::shared_ptr<TipPanel> prompt = TipPanel::create()) {
        prompt->autoRun(kShellsShortTip, static_cast<TipPanelHolder*>(this));
        // Only a running prompt is remembered. The slot blocks openShells while it is set, so a
        // prompt that did not start must not fill it.
        if (prompt->isRunning()) _tipsPanel = prompt.get();
    }
}

// The first cell is the top left one, and the grid is centred by stepping back half a pitch for
// each further column and row. For n = 10 about (0, 0) it is (-520, 130), so prize 7, in column 2
// of row 2, lands at (-260, -130). A second row that is not full still starts at the left: with n
// = 7, prizes 6 and 7 lie at x -520 and -260.
eng::Vec2 ShellLayer::prizeCell(int i, int n, const eng::Vec2& centre) {
    const int columns = std::min(n, kColumns);
    const int rows = n > kColumns ? 2 : 1;
    const float half = kCellPitch / 2;
    const eng::Vec2 first{centre.x - static_cast<float>(columns - 1) * half,
                          centre.y + static_cast<float>(rows - 1) * half};
    const int column = i <= kColumns ? i : i - kColumns;
    const int row = i <= kColumns ? 1 : 2;
    return {first.x + static_cast<float>(column - 1) * kCellPitch, first.y - static_cast<float>(row - 1) * kCellPitch};
}

void ShellLayer::initAwLayer() {
    // The overlay hangs on the panel's parent, beside the panel. With no parent no overlay is
    // made, and showAward then leaves the panel usable.
    eng::Node* scene = getParent();
    if (scene == nullptr) return;
    _awLayer = eng::Node::create<eng::Layer>();
    modal::swallowTouches(*_awLayer);
    scene->addChild(_awLayer, kOverlayZOrder);
}

void ShellLayer::showAward(const std::vector<morvix::Value>& prizes) {
    if (prizes.empty()) return;
    initAwLayer();
    if (!_awLayer) return;
    // Input is given up only once the overlay exists, because the way back to true goes through
    // its confirm button.
    _valid = false;
    _awActStatus = kShowing;
    modal::addBackdrop(*_awLayer, kOverlayOpacity, 1);
    float length = 0.0f;
    if (auto skeleton = eng::SkeletonAnimation::createWithFile(std::string(kDrawSkeleton) + ".json",
                                                               std::string(kDrawSkeleton) + ".atlas")) {
        skeleton->setPosition(modal::screenCentre());
        skeleton->setToSetupPose();
        length = skeleton->setAnimation(0, kDrawAnimation, false);
        _awLayer->addChild(skeleton, 1);
        _drawSkeleton = skeleton;
    }
    // The prizes are copied into the callback, since the caller's vector is gone by the time the
    // wait ends. A draw animation of 2.5 seconds gives a wait of 1.5; without a skeleton the
    // length stays 0 and the wait is cut to 0, so the prizes still come.
    runAction(eng::Sequence::create({eng::DelayTime::create(std::max(0.0f, length - kPrizeLead)),
                                     eng::CallFunc::create([this, prizes] { startPrize(prizes, 0); })}));
}

// The list must not be empty and the index must lie inside it; showAward checks the first and
// starts at 0. The index counts from 0, while prizeCell counts from 1.
void ShellLayer::startPrize(const std::vector<morvix::Value>& prizes, std::size_t index) {
    if (!_awLayer) return;
    const morvix::Value& prize = prizes[index];
    const int n = static_cast<int>(prizes.size());
    const bool last = index + 1 == prizes.size();
    const eng::Vec2 from = modal::screenCentre();
    const eng::Vec2 cell = prizeCell(static_cast<int>(index) + 1, n, from + eng::Vec2{0.0f, kGridRaise});

    std::shared_ptr<eng::Node> picture =
        morvix::pFactory::spriteCreate(std::string(GemItemRes::icon(static_cast<int>(prize["goodsId"].asInt()))));
    // An empty node stands in for a missing picture, because the last picture's actions also call
    // endShow; without a node to run them the confirm button would not appear.
    if (!picture) picture = eng::Node::create<eng::Node>();
    picture->setScale(kPrizeScale);
    // A quarter of the scaled width: for a picture 100 wide it is 30, so the amount starts 30 to
    // the right of the cell's point.
    const float quarter = picture->getContentSize().width * kPrizeScale / 4;
    std::shared_ptr<eng::Node> amount = eng::Label::createWithBMFont(kCountFont, countText(prize["num"].asInt()));
    if (!amount) amount = eng::Node::create<eng::Node>();
    amount->setScale(kAmountScale);
    amount->setAnchorPoint({0.0f, 0.5f});
    for (const auto& [node, to, z] : {std::tuple{picture, cell, kPrizeZOrder},
                                      std::tuple{amount, cell + eng::Vec2{quarter, 0.0f}, kAmountZOrder}}) {
        node->setPosition(from);
        node->setOpacity(0);
        std::vector<std::shared_ptr<eng::FiniteTimeAction>> steps{eng::FadeIn::create(kFadeInTime),
                                                                  eng::MoveTo::create(kFlyTime, to)};
        // Only the picture of the last prize carries the call, not its amount, so endShow runs
        // once for a draw.
        if (last && node == picture) steps.push_back(eng::CallFunc::create([this] { endShow(); }));
        node->runAction(eng::Sequence::create(std::move(steps)));
        _awLayer->addChild(node, z);
    }
    if (last) return;
    // The next prize leaves after 0.1 seconds while a flight takes 0.5 with its fade-in, so
    // several are in the air together. The tenth leaves 0.9 seconds after the first.
    runAction(eng::Sequence::create({eng::DelayTime::create(kPrizeStep),
                                     eng::CallFunc::create([this, prizes, index] { startPrize(prizes, index + 1); })}));
}

void ShellLayer::endShow() {
    _awActStatus = kLanded;
    if (_drawSkeleton) {
        _drawSkeleton->runAction(eng::Sequence::create({eng::FadeOut::create(kFadeTime), eng::RemoveSelf::create()}));
        // The overlay still holds the skeleton as its child, so it lives on through its fade after
        // this reference is dropped.
        _drawSkeleton.reset();
    }
    auto button = eng::Node::create<eng::ui::Button>();
    button->loadTextureNormal("queren_btn.png");
    const eng::Director& director = eng::Director::getInstance();
    button->setPosition(
        {modal::screenCentre().x, director.getVisibleOrigin().y + director.getVisibleSize().height / 5});
    button->setOpacity(0);
    // The button takes no touch until it has faded in; the callback below turns touch on and
    // starts the pulse.
    button->setTouchEnabled(false);
    button->addTouchEventListener([this](eng::ui::Widget*, eng::ui::TouchEventType type) {
        if (type == eng::ui::TouchEventType::BEGAN) confirm();
    });
    // A plain pointer, because a shared one inside an action that the button itself runs would
    // make the button keep itself alive.
    eng::ui::Button* pulsing = button.get();
    button->runAction(eng::Sequence::create(
        {eng::FadeIn::create(kFadeTime), eng::CallFunc::create([pulsing] {
             pulsing->setTouchEnabled(true);
             pulsing->runAction(eng::RepeatForever::create(eng::Sequence::create(
                 {eng::ScaleTo::create(kPulseTime, kPulseScale), eng::ScaleTo::create(kPulseTime, 1.0f)})));
         })}));
    _awLayer->addChild(button, kPrizeZOrder);
}

void ShellLayer::confirm() {
    if (_awActStatus != kLanded || !_awLayer) return;
    // Leaving kLanded at once makes a second press during the fade do nothing.
    _awActStatus = kNoShow;
    for (const std::shared_ptr<eng::Node>& node : _awLayer->getChildren()) {
        // Stopping the actions ends the endless pulse. It also drops the removal step of a
        // skeleton still fading, which then goes with the overlay.
        node->stopAllActions();
        node->runAction(eng::FadeOut::create(kFadeTime));
    }
    // The wait lasts as long as the fades, so the overlay goes when they are done, and only then
    // can shells be opened again.
    runAction(eng::Sequence::create({eng::DelayTime::create(kFadeTime), eng::CallFunc::create([this] {
                                         if (_awLayer) _awLayer->removeFromParent();
                                         _awLayer.reset();
                                         _valid = true;
                                     })}));
}

void ShellLayer::setOpenButtonsTouch(bool enabled) {
    // Does nothing while there is no layout to search.
    if (!_rootwidget) return;
    for (const char* name : {"jin_btn_1", "jin_btn_2"}) {
        if (auto button = _rootwidget->seek<eng::ui::Widget>(name)) button->setTouchEnabled(enabled);
    }
}

void ShellLayer::enableBtn() {
    setOpenButtonsTouch(true);
}

void ShellLayer::disenableBtn() {
    setOpenButtonsTouch(false);
}

void ShellLayer::onExit() {
    // A prompt still open must not clear the slot of a panel that has gone.
    if (_tipsPanel != nullptr) _tipsPanel->_data = {};
    _tipsPanel = nullptr;
    MapPanel::onExit();
}
