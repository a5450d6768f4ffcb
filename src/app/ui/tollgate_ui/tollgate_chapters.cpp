// The chapter map's unlocks, medals and holiday entry.
#include "app/game/config/gem_item_config.h"
#include "app/main_model.h"
#include "app/scenes/title_shell.h"
#include "app/ui/tollgate_ui/pick_lv_layer.h"
#include "app/ui/tollgate_ui/tips_panel.h"
#include "app/ui/tollgate_ui/tollgate_layer.h"
#include "app/ui/tollgate_ui/tollgate_rules.h"
#include "engine/action/actions.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "morvix/package_factory.h"

namespace {

constexpr const char* kButtonSound = "sound_outbtn";
constexpr float kPressScale = 1.1f;
constexpr float kAwardIconScale = 0.9f;
constexpr float kAwardLabelScale = 0.6f;
constexpr float kAwardRise = 300.0f;
constexpr float kAwardRiseTime = 0.6f;
constexpr float kAwardHold = 0.2f;
constexpr float kAwardFade = 0.2f;
// Equals the icon's rise plus hold, 0.6 + 0.2, so the count and the icon start fading together.
constexpr float kLabelFadeDelay = 0.8f;
constexpr float kLabelFade = 0.3f;
constexpr std::uint8_t kFadedOpacity = 20;
constexpr float kHolidayScale = 0.8f;
constexpr float kHolidayPressScale = 0.85f;

}  // namespace

// Rebuilds the marks from nothing, so it can be called after any change to the record. Each
// chapter past the open count is asked about, not just the next one: with 5 open and 8 buttons,
// chapters 6, 7 and 8 are checked.
void TollgateLayer::updataUnlockBtnStatus() {
    for (auto& [chapter, mark] : _unlockableMarks) {
        // Indexing the map for putMark creates the entry first, so an entry can hold no mark.
        if (mark) mark->removeFromParent();
    }
    _unlockableMarks.clear();
    const int open = static_cast<int>(g_playerDataCenter->kvNumber("cur_tollgate_lv"));
    for (int c = open + 1; c <= _btnNum; ++c) {
        if (g_playerDataCenter->unlockTollgateLv(c, true) == 0) putMark(_unlockableMarks[c], c, "kejiesuo", true);
    }
}

void TollgateLayer::unlock(int idx, bool isForce) {
    // A chapter the stored count already opens (a later chapter was opened first) is shown open without asking
    // the record again, which would lower the count or take pearls for it.
    const bool alreadyOpen = idx <= static_cast<int>(g_playerDataCenter->kvNumber("cur_tollgate_lv"));
    // A forced call counts as success without asking the record, so it only changes what the map
    // shows.
    const int result = isForce || alreadyOpen ? 0 : g_playerDataCenter->unlockTollgateLv(idx);
    if (result != 0) {
        // The digit 8 is the prompt type and the rest the chapter: for chapter 12 the id is "812",
        // which TipPanel splits back into type 8 and _sid 12.
        if (auto prompt = TipPanel::create()) prompt->autoRun("8" + std::to_string(idx));
        return;
    }
    if (const auto mark = _unlockableMarks.find(idx); mark != _unlockableMarks.end()) {
        if (mark->second) mark->second->removeFromParent();
        _unlockableMarks.erase(mark);
    }
    const std::shared_ptr<eng::ui::Button> button = chapterButton(idx);
    if (!button) return;
    // One chapter at a time carries this mark, so the previous one goes before putMark fills the
    // same member.
    if (_curChapterMark) _curChapterMark->removeFromParent();
    putMark(_curChapterMark, idx, "jiesuo", false);
    const float length = _curChapterMark ? _curChapterMark->getDuration("jiesuo") : 0.0f;
    // Touches stay off until the last step of the sequence, so the chapter cannot be entered while
    // its opening still plays.
    button->setTouchEnabled(false);
    const std::string number = std::to_string(idx);
    // The two waits add up to the animation's length: the chapter's look changes kOpenLead before
    // the end, and the idle loop starts at the end. An animation shorter than the lead makes the
    // first wait 0 and the second its whole length; with no mark both are 0 and the chapter opens
    // without a wait.
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(std::max(length - kOpenLead, 0.0f)), eng::CallFunc::create([this, idx, number] {
             // Looked up again because the button is needed after a wait and may no longer be
             // found.
             const std::shared_ptr<eng::ui::Button> opened = chapterButton(idx);
             if (!opened) return;
             wireOpenChapter(*opened, idx);
             showChapterStars(idx);
             opened->loadTextureNormal("open_btn.png");
             for (const std::string& name : {"xx_" + number, "label_" + number}) {
                 if (eng::Node* part = seek(name)) part->setVisible(true);
             }
         }),
         eng::DelayTime::create(std::min(length, kOpenLead)), eng::CallFunc::create([this, idx] {
             if (_curChapterMark) {
                 _curChapterMark->clearTracks();
                 _curChapterMark->setToSetupPose();
                 _curChapterMark->setAnimation(0, "daiji", true);
             }
             if (const auto opened = chapterButton(idx)) opened->setTouchEnabled(true);
         })}));
}

// Gives a chapter's medal its own touch panel, cloned from a template on the board, and places the
// skeleton in the middle of it. The medal starts inactive; setMedalStatus makes it touchable.
// Without a skeleton the panel stays untouchable, because setMedalStatus returns early.
void TollgateLayer::setMedal(int id, eng::Node& parent, const eng::Vec2& pos,
                             std::shared_ptr<eng::SkeletonAnimation> sp) {
    _medalList[id] = sp;
    auto stencil = _rootwidget ? _rootwidget->seek<eng::ui::Widget>("xunzhang_panel") : nullptr;
    std::shared_ptr<eng::ui::Widget> panel = stencil ? stencil->clone() : nullptr;
    if (!panel) return;
    panel->setVisible(true);
    panel->setAnchorPoint({0.5f, 0.5f});
    panel->setPosition({pos.x - 1.0f, pos.y});
    panel->setTouchEnabled(false);
    parent.addChild(panel, kMedalZOrder);
    _medalBtnList[id] = panel;
    // Matches the touch switched off above. setMedalStatus compares against this value, so the
    // first call with true takes effect and one with false changes nothing.
    _medalActiveList[id] = 0;
    if (sp) {
        sp->setPosition({panel->getContentSize().width / 2, panel->getContentSize().height / 2});
        panel->addChild(sp);
    }
    panel->addTouchEventListener([this, id](eng::ui::Widget* sender, eng::ui::TouchEventType type) {
        if (sender == nullptr) return;
        if (type == eng::ui::TouchEventType::BEGAN) sender->setScale(kPressScale);
        if (type == eng::ui::TouchEventType::CANCELED) sender->setScale(1.0f);
        if (type != eng::ui::TouchEventType::ENDED) return;
        sender->setScale(1.0f);
        const std::optional<PlayerDataCenter::MedalRow> granted = g_playerDataCenter->getMedalAward(id);
        // No award leaves the medal active, so the player can touch it again.
        if (!granted) return;
        // Switching the medal off also ends its touches, so one grant is not followed by a second
        // request from the same medal.
        setMedalStatus(id, false);
        showAward(granted, sender->convertToWorldSpaceAR({}));
    });
}

void TollgateLayer::setMedalStatus(int id, bool active) {
    const auto medal = _medalList.find(id);
    if (medal == _medalList.end() || !medal->second) return;
    int& state = _medalActiveList[id];
    // An unchanged state returns here, which keeps repeated calls from restarting the running
    // animation.
    if ((active ? 1 : 0) == state) return;
    medal->second->clearTracks();
    // Returns the skeleton to its base pose, so that nothing the old animation moved stays behind
    // where the new one does not set it.
    medal->second->setToSetupPose();
    medal->second->setAnimation(0, active ? "kedianji" : "daiji", true);
    // The entry is null when setMedal found no template to clone.
    if (const auto panel = _medalBtnList[id]) panel->setTouchEnabled(active);
    state = active ? 1 : 0;
}

void TollgateLayer::runAllStarAct() {
    const int chapter = g_mainModel->_lvAllStarAct;
    // The request is cleared before anything can fail, so it is played at most once, even when the
    // star icon or the skeleton is missing.
    g_mainModel->_lvAllStarAct = 0;
    eng::Node* starIcon = seek("xx_" + std::to_string(chapter));
    auto medal = skeleton("skel_manxing");
    if (starIcon == nullptr || starIcon->getParent() == nullptr || !medal) return;
    const float length = medal->setAnimation(0, "manxing", false);
    setMedal(chapter, *starIcon->getParent(), starIcon->getPosition(), medal);
    // The star icon disappears kMedalLead before the animation ends, while the medal already
    // covers its place; the idle loop starts after the rest.
    runAction(eng::Sequence::create({eng::DelayTime::create(std::max(length - kMedalLead, 0.0f)),
                                     eng::CallFunc::create([starIcon] { starIcon->setVisible(false); }),
                                     eng::DelayTime::create(kMedalLead),
                                     eng::CallFunc::create([medal] { medal->setAnimation(0, "daiji", true); })}));
}

// Only a show: setMedal's listener calls it after the award is granted, so a missing picture loses
// the animation and not the award.
void TollgateLayer::showAward(const std::optional<PlayerDataCenter::MedalRow>& data, const eng::Vec2& pos) {
    if (!data) return;
    auto icon = morvix::pFactory::spriteCreate(std::string(GemItemRes::icon(data->aw_id)));
    if (!icon) return;
    icon->setScale(kAwardIconScale);
    icon->setPosition(pos);
    addChild(icon, kAwardZOrder);
    if (auto count = eng::Label::createWithBMFont("game_num.fnt", "x" + std::to_string(data->aw_num))) {
        count->setScale(kAwardLabelScale);
        count->setAnchorPoint({0.0f, 0.5f});
        const eng::Size& size = icon->getContentSize();
        // The count starts three quarters along the icon and, anchored at its left edge, grows to
        // the right: on an 80 by 60 icon it sits at (60, 30). As the icon's child it rises with
        // it, at a combined scale of 0.9 * 0.6 = 0.54.
        count->setPosition({size.width * 0.75f, size.height / 2});
        count->runAction(eng::Sequence::create(
            {eng::DelayTime::create(kLabelFadeDelay), eng::FadeTo::create(kLabelFade, kFadedOpacity)}));
        icon->addChild(count);
    }
    // The icon lives 0.6 + 0.2 + 0.2 = 1.0 seconds, then removes itself and takes the count with
    // it.
    icon->runAction(eng::Sequence::create({eng::MoveBy::create(kAwardRiseTime, {0.0f, kAwardRise}),
                                           eng::DelayTime::create(kAwardHold),
                                           eng::FadeTo::create(kAwardFade, kFadedOpacity), eng::RemoveSelf::create()}));
}

void TollgateLayer::initShengDanLv() {
    _shengDanList = tollgate::holidayLevels();
    eng::Node* art = artLayer();
    auto entry = morvix::pFactory::buttonCreate("sheng_dan_level_btn.png");
    if (art == nullptr || !entry) return;
    entry->setName("sheng_dan_level_btn");
    entry->setPosition({300.0f, 500.0f});
    art->addChild(entry);
    auto tree = skeleton("skel_sheng_dan_level");
    if (tree) {
        tree->setPosition({140.0f, -10.0f});
        tree->setScale(kHolidayScale);
        tree->setAnimation(0, "skel_dongjirukou", true);
        entry->addChild(tree, 1);
    }
    // A plain pointer is enough for the listener, since the tree is a child of the button that
    // calls it. It stays null when the skeleton could not be made, and the button then works
    // without the press effect.
    eng::SkeletonAnimation* look = tree.get();
    entry->addTouchEventListener([this, look](eng::ui::Widget*, eng::ui::TouchEventType type) {
        if (look != nullptr)
            look->setScale(type == eng::ui::TouchEventType::BEGAN ? kHolidayPressScale : kHolidayScale);
        if (type != eng::ui::TouchEventType::ENDED || !_valid) return;
        // Cleared before the page opens, so a second release does not open another one.
        _valid = false;
        TitleShell::instance().playSound(kButtonSound);
        openPage([this](PickLvLayer& page) { page.setShengDanBtnIndex(_shengDanList); });
    });
}
