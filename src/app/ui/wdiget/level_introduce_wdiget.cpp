/*
 * Prepares a battle in front of the player: it reads the level's row, fills a board with the texts
 * and, on higher levels, four card slots, and waits for the start button. Touches on a slot either
 * toggle its goods in the player's _buffs set or lead through a purchase prompt that ends in the
 * same toggle. startGame then reads that set, floats the vitality cost over the battle layer and
 * hands over to the introduction cards or to briefing::end. Two flags gate the input: _uiInAct
 * during the opening and _valid after the start.
 */
#include "app/ui/wdiget/level_introduce_wdiget.h"

#include "app/game/center/config_center.h"
#include "app/game/center/novice_guide_center.h"
#include "app/game/center/player_data_center.h"
#include "app/game/config/gem_item_config.h"
#include "app/game/config/lang_config.h"
#include "app/game/config/ui_config.h"
#include "app/game/fg_layer.h"
#include "app/game/game_model.h"
#include "app/game/other/enum.h"
#include "app/global_var.h"
#include "app/ui/game_ui/confirm_layer.h"
#include "app/ui/game_ui/ui_sound.h"
#include "app/ui/game_ui/ui_timeline.h"
#include "app/ui/tollgate_ui/explain_prop_box.h"
#include "app/ui/tollgate_ui/modal_kit.h"
#include "app/ui/tollgate_ui/tips_panel.h"
#include "app/ui/wdiget/briefing.h"
#include "app/ui/wdiget/introduce_wdiget.h"
#include "app/ui/wdiget/pause_wdiget.h"
#include "engine/action/actions.h"
#include "engine/core/event_listener.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "morvix/package_factory.h"

namespace {

constexpr int kMissionsText = 58;
constexpr int kLuckNameText = 63;
constexpr int kLimitNameText = 64;
constexpr int kBuyPrompt = 91;
constexpr int kGoldShellCard = 4;
constexpr float kEnglishConditionSize = 30.0f;
constexpr std::uint8_t kLackingCardOpacity = 128;
constexpr const char* kUnchosenMark = "game_di_icon.png";
constexpr const char* kChosenMark = "game_xuanzhong_icon.png";
constexpr int kBoughtCopyZ = 100;
constexpr float kBoughtRise = 200.0f;
constexpr float kBoughtRiseTime = 0.5f;
constexpr float kBoughtFade = 0.2f;
constexpr int kSignZ = 5000;
constexpr int kSignLabelZ = 100;
constexpr float kSignFontSize = 45.0f;
constexpr float kSignLabelRight = 20.0f;  // the cost's left edge, right of the sign's centre
constexpr float kSignRise = 100.0f;
constexpr float kSignRiseTime = 0.4f;
constexpr float kSignFade = 0.3f;

bool lessonOnScreen() {
    return g_noviceGuideCenter != nullptr && g_noviceGuideCenter->_cardBuffNovice;
}

// Every control of the panel, and a touch beside them, ends the bonus-card lesson when it is on screen.
void endLesson() {
    if (lessonOnScreen()) g_noviceGuideCenter->over();
}

void setPicture(eng::Node* node, const std::string& picture) {
    // A missing node or one that is no image view fails the cast and is left as it is.
    if (auto* image = dynamic_cast<eng::ui::ImageView*>(node)) image->loadTexture(picture);
}

// The picture rises from where it shows and fades away.
void riseAndFade(eng::Node& node, float by, float riseTime, float fadeTime) {
    // One step after the other: the node rises at full opacity, then fades, then removes itself,
    // so callers have nothing to clean up.
    node.runAction(eng::Sequence::create(
        {eng::MoveBy::create(riseTime, {0.0f, by}), eng::FadeTo::create(fadeTime, 0), eng::RemoveSelf::create()}));
}

}  // namespace

LevelIntroduceWdiget::LevelIntroduceWdiget() {
    const auto listener = modal::swallowTouches(*this);
    // Takes the place of the listener's began handler. It still returns true to claim the touch,
    // and ends the lesson on the way.
    listener->onTouchBegan = [](eng::Touch&, eng::Event&) {
        endLesson();
        return true;
    };
}

void LevelIntroduceWdiget::start(int level) {
    _lv = level;
    const morvix::Value row = g_configCenter != nullptr ? g_configCenter->getMainData(level) : morvix::Value();
    const int type = static_cast<int>(row["type"].asNumber());
    // Decides both the board and whether slots exist at all; the plain board is filled without
    // initGood.
    _showCard = level >= ShowCardBuffMinTollgate;
    _uiJsonName = _showCard ? kCardsExport : kPlainExport;
    // The set outlives this panel. It is cleared here for levels without slots as well, or cards
    // chosen for an earlier battle would count in this one.
    if (g_playerDataCenter != nullptr) g_playerDataCenter->_buffs.clear();
    _taskIds = row["taskID"];
    _taskDatas = row["taskData"];
    _introduce = row["introduce"];
    _rootwidget = briefing::addBoard(*this, _uiJsonName);
    if (!_rootwidget) {
        // Without its board nothing could start the battle: the briefing goes on without the panel.
        startGame();
        return;
    }
    if (_showCard) modal::onTouchUp(*_rootwidget, "propexplain_text", [] { ExplainPropBox::create(); });
    fillTexts(row);
    showBadge(type);
    modal::onTouchUp(*_rootwidget, "startgame_btn", [this] {
        playUiSound("sound_btn");
        // Comes before the check below, so even a press refused during the opening ends the
        // lesson.
        endLesson();
        if (_uiInAct || !_valid) return;
        startGame();
    });
    if (_showCard) initGood();
    UIAct();
}

void LevelIntroduceWdiget::fillTexts(const morvix::Value& row) {
    const bool english = g_langType == LangConfig::kEnglish;
    std::string name;
    // Only the non-English name comes from the row. In English a limit or luck level gets a fixed
    // name and other types leave the label blank.
    if (!english) {
        name = row["describe"].toString();
    } else if (row["type"].asNumber() == static_cast<int>(LvType::LimitLv)) {
        name = g_getStr(kLimitNameText);
    } else if (row["type"].asNumber() == static_cast<int>(LvType::LuckLv)) {
        name = g_getStr(kLuckNameText);
    }
    modal::setText(*_rootwidget, "name_label", modal::padded(name));
    modal::setText(*_rootwidget, "describe_label", g_getStr(kMissionsText));
    for (int i = 1; i <= 3; ++i) {
        const std::string label = "renwuLabel_" + std::to_string(i);
        modal::setText(*_rootwidget, label,
                       PauseWdiget::taskText(static_cast<int>(_taskIds[i].asNumber()), _taskDatas[i]));
        if (english) {
            if (auto text = _rootwidget->seek<eng::ui::Text>(label)) text->setFontSize(kEnglishConditionSize);
        }
    }
}

void LevelIntroduceWdiget::showBadge(int type) {
    eng::Node* badge = _rootwidget->seekByName("dikuang_icon");
    if (badge == nullptr) return;
    const bool limit = type == static_cast<int>(LvType::LimitLv);
    const bool luck = type == static_cast<int>(LvType::LuckLv);
    badge->setVisible(limit || luck);
    if (limit || luck) setPicture(badge, limit ? "dikuang_jixiantiaozhan.png" : "dikuang_xinyuntaotuo.png");
}

eng::Node* LevelIntroduceWdiget::slotPart(const char* prefix, int slot) const {
    return _rootwidget->seekByName(prefix + std::to_string(slot));
}

void LevelIntroduceWdiget::initGood() {
    PlayerDataCenter* player = g_playerDataCenter;
    if (player != nullptr) player->_buffs.clear();
    for (int k = 1; k <= kSlots; ++k) {
        // Slots count from 1 and the array from 0: slot 3 reads goodsId[2], which is 4, the same
        // number as kGoldShellCard.
        const int goods = goodsId[static_cast<std::size_t>(k - 1)];
        eng::Node* card = slotPart("card_", k);
        eng::Node* mark = slotPart("xuanzhong_", k);
        eng::Node* shop = slotPart("shop_icon_", k);
        setPicture(card, std::string(GemItemRes::icon(goods)));
        const std::int64_t stock = player != nullptr ? player->queryGoodsData(goods) : 0;
        modal::setText(*_rootwidget, "label_" + std::to_string(k), modal::padded(std::to_string(stock)));
        // Remembered for touchSlot, which goes by this flag and doesn't query the stock again.
        // Without player data the stock counts as 0.
        _inStock[static_cast<std::size_t>(k - 1)] = stock > 0;
        // A slot in stock starts with the unchosen mark. An empty one loses its mark and is dimmed
        // to half opacity until bought() restores both.
        if (stock > 0) {
            setPicture(mark, kUnchosenMark);
        } else {
            if (mark != nullptr) mark->setVisible(false);
            if (card != nullptr) card->setOpacity(kLackingCardOpacity);
        }
        // The buy mark shows only where one card could be paid for now.
        if (shop != nullptr) shop->setVisible(stock == 0 && player != nullptr && player->buyGoods(goods, true) == 0);
        modal::onTouchUp(*_rootwidget, "jiachengka_" + std::to_string(k), [this, k] { touchSlot(k); });
    }
}

void LevelIntroduceWdiget::touchSlot(int slot) {
    if (_uiInAct || !_valid) return;
    playUiSound("sound_outbtn");
    if (_inStock[static_cast<std::size_t>(slot - 1)]) {
        toggle(slot);
    } else {
        buy(slot);
    }
}

// Flips the slot's goods in the shared set and shows the result on its mark. For slot 1 the first
// touch inserts 11 and the second erases it. No stock is used up here.
void LevelIntroduceWdiget::toggle(int slot) {
    endLesson();
    if (g_playerDataCenter == nullptr) return;
    std::set<int>& chosen = g_playerDataCenter->_buffs;
    const int goods = goodsId[static_cast<std::size_t>(slot - 1)];
    const bool choose = !chosen.contains(goods);
    if (choose) {
        chosen.insert(goods);
    } else {
        chosen.erase(goods);
    }
    setPicture(slotPart("xuanzhong_", slot), choose ? kChosenMark : kUnchosenMark);
}

void LevelIntroduceWdiget::buy(int slot) {
    endLesson();
    const std::shared_ptr<TipPanel> prompt = TipPanel::create();
    if (!prompt) return;
    // The prompt may be answered after this panel has gone, so its callback holds a weak pointer
    // and does nothing when the lock fails.
    std::weak_ptr<eng::Node> self = weak_from_this();
    prompt->autoRun(kBuyPrompt, {}, [self, slot] {
        if (const auto panel = std::static_pointer_cast<LevelIntroduceWdiget>(self.lock())) panel->bought(slot);
    });
}

void LevelIntroduceWdiget::bought(int slot) {
    if (g_playerDataCenter == nullptr) return;
    const int goods = goodsId[static_cast<std::size_t>(slot - 1)];
    // Called without the second argument that initGood passes as true for its mere question. Any
    // result other than 0 shows the lack of pearls and leaves the slot unchanged.
    if (g_playerDataCenter->buyGoods(goods) != 0) {
        auto notice = eng::Node::create<ConfirmLayer>();
        addChild(notice, kDialogZ);
        notice->setType(ConfirmLayer::kPearlsLacking);
        return;
    }
    // From now on a touch on this slot toggles it and no longer opens the prompt.
    _inStock[static_cast<std::size_t>(slot - 1)] = true;
    // initGood emptied the set and an unstocked slot can't be toggled by touch, so this first
    // toggle chooses the card just bought.
    toggle(slot);
    // The prompt is offered only for a slot without stock, so one purchase makes the count 1.
    modal::setText(*_rootwidget, "label_" + std::to_string(slot), modal::padded("1"));
    if (eng::Node* mark = slotPart("xuanzhong_", slot)) mark->setVisible(true);
    if (eng::Node* shop = slotPart("shop_icon_", slot)) shop->setVisible(false);
    eng::Node* card = slotPart("card_", slot);
    if (card == nullptr) return;
    card->setOpacity(255);
    if (auto copy = morvix::pFactory::spriteCreate(std::string(GemItemRes::icon(goods)))) {
        // The card sits deeper in the board's tree while the copy is a child of this layer, so the
        // position goes through world space. The card itself stays put and only the copy flies
        // off.
        copy->setPosition(convertToNodeSpace(card->convertToWorldSpaceAR({0.0f, 0.0f})));
        copy->setScale(card->getScale());
        addChild(copy, kBoughtCopyZ);
        riseAndFade(*copy, kBoughtRise, kBoughtRiseTime, kBoughtFade);
    }
}

// Raises the flag before the timeline starts; the end callback lowers it and thereby opens the
// slots and the start button.
void LevelIntroduceWdiget::UIAct() {
    _uiInAct = true;
    playTimeline(_rootwidget, _uiJsonName, "start", [this] { _uiInAct = false; });
}

void LevelIntroduceWdiget::startGame() {
    // Set first so that another release of the start button, or a slot touch, is refused while the
    // panel is being left.
    _valid = false;
    if (g_gameModel != nullptr) {
        // The gold-shell card has to be read here, after the last possible toggle, because the
        // production data is set up from it.
        const bool shellCard = g_playerDataCenter != nullptr && g_playerDataCenter->_buffs.contains(kGoldShellCard);
        g_gameModel->initGoldShellProductionData(shellCard);
    }
    // Must run before the panel leaves, since the sign takes its place from the start button. When
    // the board failed to load there is no button and no sign is shown.
    useVitAct();
    const std::shared_ptr<eng::Node> keep = briefing::leave(*this);
    // IntroduceWdiget reads its first id at once, so it is only made for a list that isn't empty.
    // It must be on the HUD before start(); if it can't be added, the briefing ends here.
    if (_introduce.length() > 0) {
        auto cards = eng::Node::create<IntroduceWdiget>();
        if (briefing::addToHud(cards)) {
            cards->start(_introduce);
            return;
        }
    }
    briefing::end();
}

void LevelIntroduceWdiget::useVitAct() {
    // Nothing shows when the level's vitality is not at hand; the battle's charge then waits for it.
    const std::optional<int> cost =
        g_playerDataCenter != nullptr ? g_playerDataCenter->playerGameSubVit(_lv, true) : std::nullopt;
    FgLayer* fg = g_gameModel != nullptr ? g_gameModel->_FgLayer : nullptr;
    eng::Node* button = _rootwidget ? _rootwidget->seekByName("startgame_btn") : nullptr;
    if (!cost || fg == nullptr || button == nullptr) return;
    auto sign = morvix::pFactory::spriteCreate("tanchuluobo.png");
    if (!sign) return;
    // The sign belongs to the battle layer and not to this panel, so it goes on rising after the
    // panel is gone.
    sign->setPosition(fg->convertToNodeSpace(button->convertToWorldSpaceAR({0.0f, 0.0f})));
    // Lets the label fade along with the sign, which is the only node the fade action runs on.
    sign->setCascadeOpacityEnabled(true);
    auto label = eng::Label::createWithSystemFont("-" + std::to_string(*cost), "", kSignFontSize);
    label->setColor({255, 255, 255});
    label->setAnchorPoint({0.0f, 0.5f});
    // With the anchor at its left middle, the label grows to the right whatever its digits. On a
    // sign 80 wide it starts at x = 40 + 20 = 60.
    label->setPosition({sign->getContentSize().width / 2 + kSignLabelRight, sign->getContentSize().height / 2});
    sign->addChild(label, kSignLabelZ);
    fg->addChild(sign, kSignZ);
    riseAndFade(*sign, kSignRise, kSignRiseTime, kSignFade);
}
