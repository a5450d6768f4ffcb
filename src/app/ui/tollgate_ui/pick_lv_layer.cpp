/*
 * Fills the level page, runs its opening and closing timelines and starts the chosen level. A page
 * is filled once, through setBtnIndex for a chapter or setShengDanBtnIndex for the holiday levels;
 * both load the board, dress each slot through showSlot and end in uiAct(true). When the timeline
 * ends, timelineEnded either plays an owed unlock or goes straight to becomeReady, which gives the
 * touches back. _uiInAct blocks input while something is playing, and _valid blocks a second exit
 * once the page is closing or a level is being entered.
 */
#include "app/ui/tollgate_ui/pick_lv_layer.h"

#include "app/game/center/player_data_center.h"
#include "app/game/config/lang_config.h"
#include "app/game/other/enum.h"
#include "app/main_ctrl.h"
#include "app/scenes/title_shell.h"
#include "app/ui/tollgate_ui/modal_kit.h"
#include "app/ui/tollgate_ui/tips_box.h"
#include "app/ui/tollgate_ui/tips_panel.h"
#include "app/ui/tollgate_ui/tollgate_layer.h"
#include "app/ui/tollgate_ui/up_panel_layer.h"
#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/image_view.h"
#include "engine/ui/label_widget.h"
#include "engine/ui/timeline_player.h"
#include "engine/ui/ui_loader.h"
#include "engine/ui/widget.h"
#include "morvix/data_module.h"

namespace {

constexpr const char* kButtonSound = "sound_outbtn";
constexpr std::array<const char*, 3> kStarFrames{"xing_left.png", "xing_mid.png", "xing_right.png"};
constexpr int kHolidayStarsText = 78;
constexpr int kVitalityPrompt = 2;
// The last playable level itself, not one past it: a first level of 101 with 5 playable levels
// would give 105.
constexpr int kLastHolidayLevel = kFirstHolidayLevel + tollgate::kPlayableHolidayLevels - 1;

// The table is fetched on the first call and kept, so the returned reference stays usable after
// the call.
const morvix::Value& levelRow(int level) {
    static const morvix::Value table = morvix::loadDataModule("res/config/main")["main"];
    return table[level];
}

std::shared_ptr<eng::SkeletonAnimation> levelEffect() {
    return eng::SkeletonAnimation::createWithFile(std::string(PickLvLayer::kEffect) + ".json",
                                                  std::string(PickLvLayer::kEffect) + ".atlas");
}

std::string withSlot(const char* stem, int slot) {
    return stem + std::to_string(slot);
}

// Text 78 takes the stars needed, then the stars held.
std::string holidayStarsText(int needed, int held) {
    std::string text = g_getStr(kHolidayStarsText);
    for (const int number : {needed, held}) {
        // Each pass searches from the start. This works because the digits put in hold no "%s", so
        // the second pass finds the next placeholder. "%s / %s" with 30 and 12 becomes "30 / 12";
        // a text with fewer placeholders drops the numbers left over.
        const std::size_t at = text.find("%s");
        if (at == std::string::npos) break;
        text.replace(at, 2, std::to_string(number));
    }
    return text;
}

}  // namespace

PickLvLayer::PickLvLayer() {
    // A refused claim leaves the page without a backdrop, and g_pickLvUI keeps pointing at
    // whatever page it had.
    if (!claim()) return;
    g_pickLvUI = this;
    modal::addBackdrop(*this);
    if (g_upPanelUI != nullptr) {
        g_upPanelUI->showUnrelatedBtn(false);
        g_upPanelUI->showRedPointButtonBySort();
        g_upPanelUI->uiAct(true);
        g_upPanelUI->otherEnableAllBtn(false);
        g_upPanelUI->disenableBtn();
    }
}

bool PickLvLayer::loadBoard() {
    // False also when the board is already there, so a second call of either fill method returns
    // at once and cannot stack listeners or effects on the same buttons.
    if (!isBuilt() || _rootwidget) return false;
    _rootwidget = modal::addCentredBoard(*this, kExport);
    if (!_rootwidget) return false;
    // A touch released on the board's own root widget closes the page, while the level buttons
    // carry their own listeners.
    if (auto root = std::dynamic_pointer_cast<eng::ui::Widget>(_rootwidget->node())) {
        root->setTouchEnabled(true);
        root->addTouchEventListener([this](eng::ui::Widget*, eng::ui::TouchEventType type) {
            if (type == eng::ui::TouchEventType::ENDED) onClickBkgPanel();
        });
    }
    return true;
}

std::shared_ptr<eng::ui::Widget> PickLvLayer::slotButton(int slot) const {
    return _rootwidget->seek<eng::ui::Widget>(withSlot("tollgate_panel_", slot));
}

eng::Node* PickLvLayer::slotPart(const char* stem, int slot) const {
    return _rootwidget->seekByName(withSlot(stem, slot));
}

void PickLvLayer::setBtnIndex(int idx, const std::vector<int>& lvList) {
    if (!loadBoard()) return;
    // With every slot playable no "coming soon" board stays visible; the calls of showSlot below
    // then settle each slot.
    setSdJqqdDisVisCnt(tollgate::kSlots);
    setReturnCbk();
    const std::vector<int> levels = tollgate::chapterLevels(lvList, idx);
    PlayerDataCenter& record = *g_playerDataCenter;
    _curTollgate = static_cast<int>(record.kvNumber("cur_tollgate"));
    bool owed = tollgate::flagSet(record, "unlock_act");
    const int count = static_cast<int>(levels.size());
    // Two passes are needed. Whether an unlock is owed depends on _curRealLv, which is known only
    // after all levels of the page have been looked at, and every button's state depends on that
    // answer. _curRealLv stays 0 when the current level is on another page. The levels must not
    // outnumber kSlots, the size of _lvData.
    for (int n = 1; n <= count; ++n) {
        const int level = levels[static_cast<std::size_t>(n - 1)];
        // A list of one level in chapter 1 makes chapterStars give the stars of that single level.
        _lvData[static_cast<std::size_t>(n - 1)] = {level, tollgate::chapterStars({level}, 1, record._xx_num)};
        if (level == _curTollgate) _curRealLv = level;
    }
    owed = tollgate::chapterPageOwesUnlock(owed, _curRealLv);
    // Must be set before uiAct(true), since timelineEnded reads it, and without a timeline that
    // happens inside the call.
    _hasUnlockAct = owed;
    for (int n = 1; n <= count; ++n) {
        const Slot& slot = _lvData[static_cast<std::size_t>(n - 1)];
        showSlot(n, slot.level, slot.level, slot.stars, tollgate::levelButtonState(slot.level, _curTollgate, owed));
    }
    for (int n = count + 1; n <= tollgate::kSlots; ++n) {
        showSlot(n, 0, 0, 0, tollgate::ButtonState::Hidden);
    }
    uiAct(true);
}

void PickLvLayer::setShengDanBtnIndex(const std::vector<int>& lvList) {
    if (!loadBoard()) return;
    // Set before any slot is shown: showSlot reads it to choose the holiday listener, and
    // timelineEnded to choose the holiday unlock.
    _shengDan = true;
    setReturnCbk();
    PlayerDataCenter& record = *g_playerDataCenter;
    _curTollgate = static_cast<int>(record.kvNumber("sheng_dan_lv", kFirstHolidayLevel));
    // After the last holiday level is won the current level may lie past the playable range; there
    // is then no button to unlock, so the flag is ignored.
    _hasUnlockAct = tollgate::flagSet(record, "sheng_dan_lv_unlock_act") && _curTollgate <= kLastHolidayLevel;
    setSdJqqdDisVisCnt(tollgate::kPlayableHolidayLevels);
    for (int n = 1; n <= tollgate::kPlayableHolidayLevels && n <= static_cast<int>(lvList.size()); ++n) {
        const int level = lvList[static_cast<std::size_t>(n - 1)];
        const int stars = tollgate::chapterStars({level}, 1, record._xx_num);
        // The label shows the slot's position, not the level id: the first holiday level reads "1"
        // whatever its id.
        showSlot(n, level, n, stars, tollgate::levelButtonState(level, _curTollgate, _hasUnlockAct));
    }
    uiAct(true);
}

// Brings one slot into its state. Open and current slots get a touch listener; a locked one gets
// only its number and lock, so tapping it does nothing. A slot whose button is missing from the
// layout is skipped.
void PickLvLayer::showSlot(int slot, int level, int number, int stars, tollgate::ButtonState state) {
    const std::shared_ptr<eng::ui::Widget> button = slotButton(slot);
    if (!button) return;
    using State = tollgate::ButtonState;
    if (state == State::Hidden) {
        button->setVisible(false);
        return;
    }
    if (state == State::Locked) {
        if (auto label = _rootwidget->seek<eng::ui::LabelWidget>(withSlot("label_", slot))) {
            label->setString(std::to_string(number));
        }
        for (int k = 1; k <= 3; ++k) {
            // Builds names such as "xx_3_2" for the second star of slot 3.
            if (eng::Node* star = slotPart((withSlot("xx_", slot) + "_").c_str(), k)) star->setVisible(false);
        }
        if (eng::Node* frame = slotPart("tiaozhan_", slot)) frame->setVisible(false);
        if (eng::Node* lock = slotPart("lock_", slot)) lock->setVisible(true);
        return;
    }
    showOpen(slot, level, number, stars);
    if (_shengDan) {
        lvSdBtnCreate(*button, level);
    } else {
        lvBtnCreate(*button, level);
    }
    if (state == State::Current) {
        _curLvSkeleton = levelEffect();
        if (_curLvSkeleton) {
            _curLvSkeleton->setPosition({button->getContentSize().width / 2, button->getContentSize().height / 2});
            _curLvSkeleton->setAnimation(0, "daiji", true);
            // Stays hidden during the opening timeline; becomeReady shows it.
            _curLvSkeleton->setVisible(false);
            button->addChild(_curLvSkeleton, kEffectZOrder);
        }
    }
}

void PickLvLayer::showOpen(int slot, int level, int number, int stars) {
    if (auto label = _rootwidget->seek<eng::ui::LabelWidget>(withSlot("label_", slot))) {
        label->setString(std::to_string(number));
    }
    for (int k = 1; k <= 3; ++k) {
        auto star = _rootwidget->seek<eng::ui::ImageView>(withSlot("xx_", slot) + "_" + std::to_string(k));
        if (!star) continue;
        star->setVisible(true);
        // Only earned stars change their picture; the others are made visible but keep the one
        // from the layout. With 2 stars, the left and middle ones are replaced and the right one
        // is left alone.
        if (k <= stars) star->loadTexture(kStarFrames[static_cast<std::size_t>(k - 1)]);
    }
    if (eng::Node* lock = slotPart("lock_", slot)) lock->setVisible(false);
    showTypeFrame(slot, level);
}

void PickLvLayer::showTypeFrame(int slot, int level) {
    auto frame = _rootwidget->seek<eng::ui::ImageView>(withSlot("tiaozhan_", slot));
    if (!frame) return;
    // The frame marks just two level types; for every other type it is hidden, whatever the layout
    // had set.
    const auto type = static_cast<LvType>(levelRow(level)["type"].asInt());
    if (type == LvType::LimitLv || type == LvType::LuckLv) {
        frame->loadTexture(type == LvType::LimitLv ? "jixian_title.png" : "xinyun_title.png");
        frame->setVisible(true);
    } else {
        frame->setVisible(false);
    }
}

// Slots above num show their "coming soon" board and lose their label, lock, frame and stars. With
// num 5, slots 1 to 5 only have the board hidden, and from slot 6 on the board covers the place.
void PickLvLayer::setSdJqqdDisVisCnt(int num) {
    for (int n = 1; n <= tollgate::kSlots; ++n) {
        const bool comingSoon = n > num;
        if (eng::Node* board = _rootwidget->seekByName(withSlot("bg_", n) + "_1")) board->setVisible(comingSoon);
        if (!comingSoon) continue;
        for (const char* stem : {"label_", "lock_", "tiaozhan_"}) {
            if (eng::Node* part = slotPart(stem, n)) part->setVisible(false);
        }
        for (int k = 1; k <= 3; ++k) {
            if (eng::Node* star = _rootwidget->seekByName(withSlot("xx_", n) + "_" + std::to_string(k))) {
                star->setVisible(false);
            }
        }
    }
}

void PickLvLayer::lvBtnCreate(eng::ui::Widget& button, int lv) {
    makeLive(button, lv, false);
}

void PickLvLayer::lvSdBtnCreate(eng::ui::Widget& button, int lv) {
    makeLive(button, lv, true);
}

void PickLvLayer::makeLive(eng::ui::Widget& button, int lv, bool holiday) {
    button.addTouchEventListener([this, lv, holiday](eng::ui::Widget* sender, eng::ui::TouchEventType type) {
        // Touch stays blocked here as well as through disenableBtn, so a touch that began earlier
        // has no effect once an animation starts.
        if (_uiInAct || sender == nullptr) return;
        switch (type) {
            case eng::ui::TouchEventType::BEGAN:
                sender->setScale(kPressScale);
                break;
            case eng::ui::TouchEventType::CANCELED:
                sender->setScale(1.0f);
                break;
            case eng::ui::TouchEventType::ENDED:
                // The size is restored before the level is tried, so a refused start leaves the
                // button looking normal.
                sender->setScale(1.0f);
                startLevel(lv, holiday);
                break;
            case eng::ui::TouchEventType::MOVED:
                break;
        }
    });
}

void PickLvLayer::startLevel(int lv, bool holiday) {
    PlayerDataCenter& record = *g_playerDataCenter;
    if (holiday) {
        PlayerDataCenter::HolidayGate gate;
        // The stars are checked before the vitality, so a holiday level refused for its stars
        // never reaches the vitality step.
        if (!record.chkCanInToLv(lv, &gate)) {
            if (auto box = TipsBox::create()) box->setData(holidayStarsText(gate.needXX, gate.curXX));
            return;
        }
    }
    if (!record.playerGameSubVit(lv, true)) {
        if (auto prompt = TipPanel::create()) prompt->autoRun(kVitalityPrompt, levelRow(lv)["vit"].asNumber());
        return;
    }
    if (!_valid) return;
    // Cleared before entering, so that neither another tap nor the return button acts while the
    // battle is being set up.
    _valid = false;
    TitleShell::instance().playSound(kButtonSound);
    // A level whose data is broken is refused and the page stays usable.
    if (g_mainCtrl != nullptr && !g_mainCtrl->enterGame(lv)) _valid = true;
}

void PickLvLayer::setReturnCbk() {
    if (g_upPanelUI == nullptr) return;
    // The callback holds a bare pointer to this page, so it must not be called after the page is
    // gone. A call without a sender counts as silent and plays no click.
    g_upPanelUI->setReturnCbk([this](eng::ui::Widget* sender) { returnFunc(sender == nullptr); });
}

// Locked slots are enabled too; they stay inert because showSlot gave them no listener.
void PickLvLayer::enableBtn() {
    for (int n = 1; n <= tollgate::kSlots; ++n) {
        if (auto button = slotButton(n)) button->setTouchEnabled(true);
    }
}

void PickLvLayer::disenableBtn() {
    for (int n = 1; n <= tollgate::kSlots; ++n) {
        if (auto button = slotButton(n)) button->setTouchEnabled(false);
    }
}

// Locks the page and plays one timeline. The lock is not released here: after opening, becomeReady
// does it, and after closing the page is removed while still locked. A call during a running
// animation or without a board is ignored.
void PickLvLayer::uiAct(bool open) {
    if (_uiInAct || !_rootwidget) return;
    _uiInAct = true;
    disenableBtn();
    const bool playing = eng::ui::TimelinePlayer::play(**_rootwidget, eng::ui::loadExportDesc(kExport),
                                                       open ? kOpenTimeline : kCloseTimeline,
                                                       [this, open] { timelineEnded(open); }) != nullptr;
    // A layout without the timeline (its fault already printed) must not leave the page stuck.
    if (!playing) timelineEnded(open);
}

void PickLvLayer::timelineEnded(bool open) {
    if (!open) {
        if (g_upPanelUI != nullptr) {
            // Undoes the hiding done in returnFunc, now that the page has finished closing.
            g_upPanelUI->setVisible(true);
            g_upPanelUI->uiAct(true);
        }
        // The parent may hold the last reference; this one keeps the object alive until the method
        // has returned.
        const auto keepAlive = shared_from_this();
        removeFromParent();
        return;
    }
    // The page remains locked through the unlock, which ends in becomeReady itself.
    if (_hasUnlockAct) {
        if (_shengDan) {
            shengDanLvJieSuoAct();
        } else {
            jieSuoAct();
        }
        return;
    }
    becomeReady();
}

// The single point where the page becomes usable, reached after the opening timeline or after the
// unlock. The lock is released, then the level buttons and the panel's buttons are enabled, and
// the current level's effect appears.
void PickLvLayer::becomeReady() {
    _uiInAct = false;
    enableBtn();
    if (g_upPanelUI != nullptr) {
        g_upPanelUI->otherEnableAllBtn(true);
        g_upPanelUI->enableBtn();
    }
    if (_curLvSkeleton) _curLvSkeleton->setVisible(true);
}

void PickLvLayer::jieSuoAct() {
    unlockAct("unlock_act", _curTollgate);
}

void PickLvLayer::shengDanLvJieSuoAct() {
    // Holiday labels show the slot, so the slot is passed as the number; chapter pages pass the
    // level itself.
    unlockAct("sheng_dan_lv_unlock_act", tollgate::slotOfLevel(_curTollgate));
}

// Plays the unlock on the current level's button and then clears the flag. flagKey is captured as
// a bare pointer and read after a delay, so callers have to pass a string literal or something
// that lives as long.
void PickLvLayer::unlockAct(const char* flagKey, int number) {
    const int slot = tollgate::slotOfLevel(_curTollgate);
    const std::shared_ptr<eng::ui::Widget> button = slotButton(slot);
    auto effect = levelEffect();
    if (!button || !effect) {
        // Without a button or effect there is nothing to play; the flag is cleared all the same,
        // or the page would try again at each opening.
        g_playerDataCenter->saveKVdata(flagKey, "0");
        becomeReady();
        return;
    }
    effect->setPosition({button->getContentSize().width / 2, button->getContentSize().height / 2});
    button->addChild(effect, kEffectZOrder);
    const float length = effect->setAnimation(0, "jiesuo", false);
    // The unlock effect stays on the button and becomes the idle effect of the current level once
    // it has played.
    _curLvSkeleton = effect;
    const int level = _curTollgate;
    runAction(
        eng::Sequence::create({eng::DelayTime::create(kOpenDelay), eng::CallFunc::create([this, slot, level, number] {
                                   // The stars keep their look from the layout: a level just opened has none.
                                   showOpen(slot, level, number, 0);
                                   if (auto live = slotButton(slot)) {
                                       if (_shengDan) {
                                           lvSdBtnCreate(*live, level);
                                       } else {
                                           lvBtnCreate(*live, level);
                                       }
                                   }
                               })}));
    // Runs beside the action above. Taking the longer time keeps the page from becoming ready
    // before the button's turn at kOpenDelay: a length of 1.2 s ends at 1.2 s, a length of 0 at
    // 0.05 s.
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(std::max(length, kOpenDelay)), eng::CallFunc::create([this, flagKey] {
             // Saved only at the end, so a page left during the animation still owes the unlock
             // next time.
             g_playerDataCenter->saveKVdata(flagKey, "0");
             _hasUnlockAct = false;
             if (_curLvSkeleton) _curLvSkeleton->setAnimation(0, "daiji", true);
             becomeReady();
         })}));
}

void PickLvLayer::onClickBkgPanel() {
    if (_uiInAct) return;
    returnFunc(false);
}

void PickLvLayer::returnFunc(bool isNoSound) {
    if (_uiInAct || !_valid) return;
    // _valid is never set again on this path, so the page can be closed only once.
    _valid = false;
    if (!isNoSound) TitleShell::instance().playSound(kButtonSound);
    if (g_upPanelUI != nullptr) g_upPanelUI->setVisible(false);
    // Without a closing timeline this call removes the page at once and may destroy it. The lines
    // after it therefore use only globals; keep members out of them.
    uiAct(false);
    if (g_tollgatelUI != nullptr) g_tollgatelUI->setReturnCbk();
    if (g_upPanelUI != nullptr) {
        g_upPanelUI->showUnrelatedBtn(true);
        g_upPanelUI->resetRedPointButtonBySort();
    }
}

void PickLvLayer::onExit() {
    // A page whose claim was refused never registered itself, so it must not wipe the pointer to
    // the page that is open.
    if (g_pickLvUI == this) g_pickLvUI = nullptr;
    UpLayer::onExit();
}
