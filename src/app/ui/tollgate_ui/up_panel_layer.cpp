/*
 * Loads the top bar's board, drops it in from above the screen and keeps its counters, red points
 * and buttons in step with the global player record. Button taps go through gotoUiLayer, which
 * opens a panel at once or, while another is open, leaves the new one as that panel's finish
 * callback and runs the back handler to close the old. Touch is held back by separate flags: one
 * for accepted taps, one for the drop-in, one set by other screens. The per-frame update runs its
 * work about once a second and needs g_upPanelUI, which the constructor does not set.
 */
#include "app/ui/tollgate_ui/up_panel_layer.h"

#include <cmath>

#include "app/game/center/player_data_center.h"
#include "app/game/config/ui_config.h"
#include "app/global_var.h"
#include "app/scenes/title_shell.h"
#include "app/scenes/tollgate_scene.h"
#include "app/ui/tollgate_ui/modal_kit.h"
#include "app/ui/tollgate_ui/tollgate_layer.h"
#include "app/ui/tollgate_ui/tollgate_rules.h"
#include "app/ui/tollgate_ui/up_layer.h"
#include "engine/action/actions.h"
#include "engine/core/director.h"
#include "engine/scene/sprite.h"
#include "engine/ui/label_widget.h"
#include "engine/ui/widget.h"
#include "morvix/package_factory.h"

namespace {

constexpr const char* kButtonSound = "sound_outbtn";
constexpr const char* kInfinityIcon = "wuqiongda_icon.png";
constexpr float kPopScale = 1.3f;
constexpr float kPopGrow = 0.2f;
constexpr float kPopShrink = 0.3f;
constexpr int kPanelZOrder = 1000;
constexpr std::int64_t kPearls = 1;

// Where the panel buttons stood when the level page first laid them out; kept for the process.
std::optional<std::array<float, UpPanelLayer::kButtons>> g_rememberedButtonX;

eng::Size visibleSize() {
    return eng::Director::getInstance().getVisibleSize();
}

}  // namespace

// Bar indices start at 1 and slot 0 of panelMakers stays unused, so 0 and 6 are refused before the
// array is read.
bool UpPanelLayer::hasPanel(int idx) {
    return idx >= 1 && idx <= kButtons && static_cast<bool>(panelMakers[static_cast<std::size_t>(idx)]);
}

UpPanelLayer::UpPanelLayer() {
    _rootwidget = modal::addCentredBoard(*this, kExport);
    if (eng::Node* bar = node("upPanel")) {
        const eng::Size screen = visibleSize();
        // Takes half of the height missing from 1080 off the top: a visible height of 960 gives
        // 1080 - 60 = 1020.
        _oriPos = {screen.width / 2, 1080.0f - (540.0f - screen.height / 2)};
        bar->setPosition(_oriPos);
    }
    if (auto time = _rootwidget ? _rootwidget->seek<eng::ui::LabelWidget>("label_time") : nullptr) time->setString("");
    if (eng::Node* vit = node("label_tili"); vit && vit->getParent()) {
        _wxVit = morvix::pFactory::spriteCreate(kInfinityIcon);
        if (_wxVit) {
            _wxVit->setPosition(vit->getPosition());
            _wxVit->setVisible(false);
            // The infinity icon shares the label's parent and position, one z-order above it, and
            // stays hidden until vitality is unlimited.
            vit->getParent()->addChild(_wxVit, vit->getLocalZOrder() + 1);
        }
    }
    scheduleUpdate();
    // The first figures are set with nAct true, so they appear without the pop.
    updateVit(true);
    updateZhenZhu(true);
    updateRD();
    // The laid-out positions must be read before updateUpBtn, which moves the buttons and takes
    // these as its slots.
    for (std::size_t i = 0; i < kButtons; ++i) {
        if (eng::Node* button = node(_btnNameList[i])) _btnPosList[i] = button->getPosition();
    }
    updateUpBtn();
    uiAct(true);
}

eng::Node* UpPanelLayer::node(const char* name) const {
    return _rootwidget ? _rootwidget->seekByName(name) : nullptr;
}

void UpPanelLayer::setCbk() {
    for (std::size_t i = 0; i < kButtons; ++i) {
        auto button = _rootwidget ? _rootwidget->seek<eng::ui::Widget>(_btnNameList[i]) : nullptr;
        if (!button) continue;
        const int idx = static_cast<int>(i) + 1;
        button->addTouchEventListener([this, idx](eng::ui::Widget*, eng::ui::TouchEventType type) {
            if (type != eng::ui::TouchEventType::ENDED || !_allBtnIsOk || !hasPanel(idx)) return;
            // Cleared before the panel opens, so a second tap is ignored until enableAllBtn sets
            // it again.
            _allBtnIsOk = false;
            TitleShell::instance().playSound(kButtonSound);
            // Opening runs as an action of the bar, outside the button's own touch callback.
            runAction(eng::Sequence::create(
                {eng::DelayTime::create(0.0f), eng::CallFunc::create([this, idx] { gotoUiLayer(idx); })}));
        });
    }
}

void UpPanelLayer::setCounter(const char* name, const std::string& text, bool nAct) {
    auto label = _rootwidget ? _rootwidget->seek<eng::ui::LabelWidget>(name) : nullptr;
    if (!label) return;
    // Unchanged text skips the pop, so repeated refreshes with the same figure stay still.
    if (nAct || label->getString() == text) {
        label->setString(text);
        return;
    }
    label->stopAllActions();
    // A pop stopped halfway would leave the label enlarged, so the scale goes back to 1 before the
    // next one starts.
    label->setScale(1.0f);
    eng::ui::LabelWidget* target = label.get();
    // The text changes at the peak of the pop, 0.2 s in, and the label then shrinks back over 0.3
    // s.
    label->runAction(eng::Sequence::create({eng::ScaleTo::create(kPopGrow, kPopScale),
                                            eng::CallFunc::create([target, text] { target->setString(text); }),
                                            eng::ScaleTo::create(kPopShrink, 1.0f)}));
}

void UpPanelLayer::updateZhenZhu(bool nAct) {
    if (g_playerDataCenter == nullptr) return;
    setCounter("label_zhenzhu", modal::padded(std::to_string(g_playerDataCenter->queryGoodsData(kPearls))), nAct);
}

void UpPanelLayer::updateVit(bool nAct) {
    if (g_playerDataCenter == nullptr) return;
    if (g_playerDataCenter->kvNumber("infinite_vit") == 1) {
        // The figure is emptied because the icon sits on the same spot.
        setCounter("label_tili", "", true);
        if (_wxVit) _wxVit->setVisible(true);
        return;
    }
    const auto vit = static_cast<std::int64_t>(g_playerDataCenter->kvNumber("vit"));
    setCounter("label_tili", modal::padded(std::to_string(vit)), nAct);
}

void UpPanelLayer::updateRD() {
    if (g_playerDataCenter == nullptr) return;
    const std::vector<bool> flags = g_playerDataCenter->calRedPoint();
    for (int flag = 1; flag <= kButtons; ++flag) {
        // Flags come in the record's own order, so each is mapped to its bar index; a flag beyond
        // the end of the list counts as unlit.
        const int idx = tollgate::barIndexOfFlag(flag);
        const bool lit = static_cast<std::size_t>(flag) <= flags.size() && flags[static_cast<std::size_t>(flag - 1)];
        if (eng::Node* point = node(kRedPoints[static_cast<std::size_t>(idx - 1)])) {
            point->setVisible(lit && hasPanel(idx));
        }
    }
}

void UpPanelLayer::updateUpBtn() {
    const double reached = g_playerDataCenter != nullptr ? g_playerDataCenter->kvNumber("cur_tollgate") : 0;
    std::size_t place = 0;
    for (std::size_t i = 0; i < kButtons; ++i) {
        eng::Node* button = node(_btnNameList[i]);
        if (button == nullptr) continue;
        // Without a record the progress counts as 0, and a button with no listed minimum is shown
        // from the start.
        const bool shown = reached >= upPanelMinTollgate(_btnNameList[i]).value_or(0);
        button->setVisible(shown);
        // Shown buttons close up: the slot advances only for them, so with the second button
        // hidden the third takes the second slot.
        if (shown) button->setPosition(_btnPosList[place++]);
    }
}

void UpPanelLayer::showUnrelatedBtn(bool show) {
    if (show) {
        // Showing goes through the progress check, so buttons not yet reached stay hidden.
        updateUpBtn();
        return;
    }
    for (const char* name : _btnNameList) {
        if (eng::Node* button = node(name)) button->setVisible(false);
    }
}

void UpPanelLayer::showPanelBtn(bool show) {
    for (const char* name : {"zhenzhu", "tili"}) {
        if (eng::Node* holder = node(name)) holder->setVisible(show);
    }
}

void UpPanelLayer::showRedPointButtonBySort() {
    // Taken once, before the first rearrangement; a later call would record the moved positions
    // instead.
    if (!g_rememberedButtonX) {
        std::array<float, kButtons> xs{};
        for (std::size_t i = 0; i < kButtons; ++i) {
            if (eng::Node* button = node(_btnNameList[i])) xs[i] = button->getPosition().x;
        }
        g_rememberedButtonX = xs;
    }
    eng::Node* characters = node("zhujue");
    if (characters == nullptr || g_playerDataCenter == nullptr) return;
    // Copied up front, since the characters button may itself be moved in the loop. From x = 400
    // the buttons stand at 400, 555, 710; skipped ones leave no gap.
    eng::Vec2 at = characters->getPosition();
    for (const int idx : tollgate::redPointOrder(g_playerDataCenter->calRedPoint())) {
        if (!hasPanel(idx)) continue;
        if (eng::Node* button = node(_btnNameList[static_cast<std::size_t>(idx - 1)])) {
            button->setVisible(true);
            button->setPosition(at);
            at.x += kRedPointStep;
        }
    }
}

void UpPanelLayer::resetRedPointButtonBySort() {
    if (!g_rememberedButtonX) return;
    for (std::size_t i = 0; i < kButtons; ++i) {
        if (eng::Node* button = node(_btnNameList[i])) {
            // Only x is restored; y stays as it is.
            button->setPosition({(*g_rememberedButtonX)[i], button->getPosition().y});
        }
    }
}

void UpPanelLayer::setButtonsTouch(bool enabled) {
    if (auto back = _rootwidget ? _rootwidget->seek<eng::ui::Widget>("return") : nullptr)
        back->setTouchEnabled(enabled);
    for (const char* name : _btnNameList) {
        if (auto button = _rootwidget ? _rootwidget->seek<eng::ui::Widget>(name) : nullptr) {
            button->setTouchEnabled(enabled);
        }
    }
}

void UpPanelLayer::enableBtn() {
    // While another screen holds _otherIsEnableAllBtn false, touch stays off even when the drop-in
    // ends.
    if (_otherIsEnableAllBtn) setButtonsTouch(true);
}

void UpPanelLayer::disenableBtn() {
    setButtonsTouch(false);
}

void UpPanelLayer::setReturnCbk(ReturnHandler handler) {
    // Stored even if the board has no back button, so execReturnCbk still works; the listener
    // reads the field at touch time.
    _returnCbk = std::move(handler);
    auto back = _rootwidget ? _rootwidget->seek<eng::ui::Widget>("return") : nullptr;
    if (!back) return;
    back->addTouchEventListener([this](eng::ui::Widget* sender, eng::ui::TouchEventType type) {
        if (type != eng::ui::TouchEventType::ENDED || !_returnCbk) return;
        // The handler may install the next one; it runs from a copy so it outlives that.
        const ReturnHandler handler = _returnCbk;
        handler(sender);
    });
}

void UpPanelLayer::execReturnCbk() {
    if (!_returnCbk) return;
    const ReturnHandler handler = _returnCbk;
    handler(nullptr);
}

std::shared_ptr<UpLayer> UpPanelLayer::openPanel(int idx, std::optional<int> tab) {
    if (!hasPanel(idx) || g_tollgatelScene == nullptr) return nullptr;
    std::shared_ptr<UpLayer> panel = panelMakers[static_cast<std::size_t>(idx)]();
    if (!panel) return nullptr;
    g_tollgatelScene->addChild(panel, kPanelZOrder);
    // A panel that failed to claim the open slot is reported as null and gets no tab.
    if (!panel->isBuilt()) return nullptr;
    if (tab) panel->openTab(*tab);
    return panel;
}

void UpPanelLayer::gotoUiLayer(int idx, std::optional<int> tab) {
    if (g_curUpLayerUI != nullptr && g_curUpLayerUI->panelIndex() == idx) {
        if (tab) g_curUpLayerUI->openTab(*tab);
        return;
    }
    if (g_curUpLayerUI == nullptr) {
        openPanel(idx, tab);
        return;
    }
    // Set before the back handler runs, because closing may fire it. It looks the bar up again
    // through the global, as this bar may have left by then.
    g_curUpLayerUI->setFinishCbk([idx, tab] {
        if (g_upPanelUI != nullptr) g_upPanelUI->openPanel(idx, tab);
    });
    execReturnCbk();
}

void UpPanelLayer::uiAct(bool) {
    eng::Node* bar = node("upPanel");
    // A call during a running drop-in is ignored, so the bar does not jump back up.
    if (_uiInAct || bar == nullptr) return;
    _uiInAct = true;
    disenableBtn();
    bar->stopAllActions();
    bar->setPosition({_oriPos.x, visibleSize().height + kDropHeight});
    bar->runAction(eng::Sequence::create({eng::DelayTime::create(kDropDelay),
                                          eng::EaseElasticOut::create(eng::MoveTo::create(kDropTime, _oriPos), 1.0f),
                                          eng::CallFunc::create([this] {
                                              _uiInAct = false;
                                              enableBtn();
                                          })}));
}

void UpPanelLayer::update(float dt) {
    if (g_upPanelUI == nullptr || g_playerDataCenter == nullptr) return;
    _updateVitCt += dt;
    // The rest is dropped, not carried over: with 0.25 s frames the sum 1.0 does not pass and the
    // work runs at 1.25.
    if (_updateVitCt <= 1.0f) return;
    _updateVitCt = 0.0f;
    updateVitTime();
    updateMedals();
}

// Needs a record, which update checks first. Permanent unlimited vitality wins over a timed one,
// and the regain countdown comes last.
void UpPanelLayer::updateVitTime() {
    PlayerDataCenter& record = *g_playerDataCenter;
    auto time = _rootwidget ? _rootwidget->seek<eng::ui::LabelWidget>("label_time") : nullptr;
    if (!time) return;
    if (record.kvNumber("infinite_vit") == 1) {
        time->setVisible(false);
        return;
    }
    const std::int64_t now = record.clockNow();
    if (const auto freeUntil = static_cast<std::int64_t>(record.kvNumber("free_vit_time")); freeUntil != 0) {
        const std::int64_t left = freeUntil - now;
        // The timed period still holds at exactly 0 seconds left and ends at -1.
        if (left >= 0) {
            if (_wxVit) _wxVit->setVisible(true);
            setCounter("label_tili", "", true);
            time->setString(tollgate::unlimitedCountdown(left));
            return;
        }
        if (_wxVit) _wxVit->setVisible(false);
        time->setString("");
        // Storing 0 marks the period as over, so the next tick goes on to the regain countdown.
        record.saveKVdata("free_vit_time", 0);
        updateVit();
        return;
    }
    if (record.kvNumber("vit") < record.kvNumber("vit_max")) {
        // With an interval of 600 and the last gain 100 seconds ago, 500 remain; at 0 or below the
        // record recalculates vitality instead.
        const std::int64_t left = g_timePerVit - (now - static_cast<std::int64_t>(record.kvNumber("last_time")));
        if (left <= 0) {
            record.autoCalVit();
        } else {
            time->setString(tollgate::regainCountdown(left));
        }
        return;
    }
    time->setString("");
}

void UpPanelLayer::updateMedals() {
    if (g_tollgatelUI == nullptr) return;
    // The claim below may rewrite the records, so the ids are taken first.
    std::vector<int> chapters;
    for (const auto& [chapter, row] : g_playerDataCenter->_medal) chapters.push_back(chapter);
    for (const int chapter : chapters) {
        // The medal shows as available when getMedalAward returns a value for the chapter.
        g_tollgatelUI->setMedalStatus(chapter, g_playerDataCenter->getMedalAward(chapter, true).has_value());
    }
}

void UpPanelLayer::onExit() {
    eng::Layer::onExit();
    // Cleared only if it still points here, so a bar that has already taken over keeps its place.
    if (g_upPanelUI == this) g_upPanelUI = nullptr;
}
