/*
 * Walks through a list of introduction ids and shows one card at a time until the list is used up.
 * Each card goes the same round: its board is loaded, its button hidden, its picture and texts
 * filled in, its opening timeline played, and only then does the button appear. Releasing the
 * button drops the board and moves _curIndex on, which leads either back into introduceUi for the
 * next card or to the end of the briefing.
 */
#include "app/ui/wdiget/introduce_wdiget.h"

#include <string>

#include "app/game/center/config_center.h"
#include "app/game/config/lang_config.h"
#include "app/global_var.h"
#include "app/ui/game_ui/ui_sound.h"
#include "app/ui/game_ui/ui_timeline.h"
#include "app/ui/tollgate_ui/modal_kit.h"
#include "app/ui/wdiget/briefing.h"
#include "engine/action/actions.h"
#include "engine/ui/image_view.h"
#include "engine/ui/widget.h"

namespace {

constexpr float kPulseScale = 1.08f;
constexpr float kPulseUp = 0.4f;
constexpr float kPulseDown = 0.6f;

// The card's title and body in the build's language.
morvix::Value textsOf(int id, const morvix::Value& common) {
    // Without a loaded language table an English build falls back to the texts of the common row.
    if (g_langType == LangConfig::kEnglish && g_langConfig != nullptr) {
        return g_langConfig->Common_config["Introduce"][id];
    }
    return common;
}

}  // namespace

IntroduceWdiget::IntroduceWdiget() {
    modal::swallowTouches(*this);
}

void IntroduceWdiget::start(const morvix::Value& idList) {
    _idList = idList;
    _curIndex = 1;
    _node = eng::Node::create<eng::Node>();
    addChild(_node);
    introduceUi();
}

void IntroduceWdiget::introduceUi() {
    playUiSound("sound_getnewtower");
    // The list is indexed from 1. With three ids the cards use 1, 2 and 3, and the third
    // confirmation raises _curIndex to 4, which is past the length and ends the round.
    const int id = static_cast<int>(_idList[static_cast<int>(_curIndex)].asInt());
    _rootwidget = briefing::addBoard(*_node, kExportFile);
    if (!_rootwidget) {
        // A card without its board could never be confirmed.
        okCallback();
        return;
    }
    if (g_langType == LangConfig::kEnglish) {
        for (const char* stamp : {"tuzhangleft", "tuzhangright"}) {
            if (eng::Node* node = _rootwidget->seekByName(stamp)) node->setVisible(false);
        }
    }
    if (auto* button = dynamic_cast<eng::ui::Widget*>(_rootwidget->seekByName("button"))) {
        modal::onTouchUp(*button, [this] { okCallback(); });
        // Hidden and deaf until setBtn runs at the end of the opening, so a card can't be
        // confirmed half shown.
        button->setTouchEnabled(false);
        button->setVisible(false);
    }
    const morvix::Value common = g_configCenter != nullptr ? g_configCenter->getIntroduceData(id) : morvix::Value();
    if (auto icon = _rootwidget->seek<eng::ui::ImageView>("icon"))
        icon->loadTexture(common["name"].toString() + "_icon.png");
    const morvix::Value texts = textsOf(id, common);
    modal::setText(*_rootwidget, "describe_label", modal::padded(texts["describe"].toString()));
    modal::setText(*_rootwidget, "name_label", modal::padded(texts["theme"].toString()));
    UIAct();
}

void IntroduceWdiget::UIAct() {
    _uiInAct = true;
    playTimeline(_rootwidget, kExportFile, "introduce", [this] {
        _uiInAct = false;
        setBtn();
    });
}

void IntroduceWdiget::setBtn() {
    auto* button = _rootwidget ? dynamic_cast<eng::ui::Widget*>(_rootwidget->seekByName("button")) : nullptr;
    if (button == nullptr) return;
    button->setTouchEnabled(true);
    button->setVisible(true);
    // Starts from clear so that the fade to 255 is visible. The endless pulse is launched from the
    // end of the fade, one beat taking 0.4 + 0.6 = 1 second.
    button->setOpacity(0);
    button->runAction(eng::Sequence::create(
        {eng::FadeTo::create(kButtonFadeIn, 255), eng::CallFunc::create([button] {
             button->runAction(eng::RepeatForever::create(eng::Sequence::create(
                 {eng::ScaleTo::create(kPulseUp, kPulseScale), eng::ScaleTo::create(kPulseDown, 1.0f)})));
         })}));
}

void IntroduceWdiget::okCallback() {
    // The failure path of introduceUi passes this check too, because a new card is only begun once
    // the flag is down.
    if (_uiInAct) return;
    if (_rootwidget) (*_rootwidget)->removeFromParent();
    _rootwidget.reset();
    ++_curIndex;
    if (_curIndex > _idList.length()) {
        introduceFinish();
        return;
    }
    _node->removeAllChildren();
    introduceUi();
}

void IntroduceWdiget::introduceFinish() {
    const std::shared_ptr<eng::Node> keep = briefing::leave(*this);
    briefing::end();
}
