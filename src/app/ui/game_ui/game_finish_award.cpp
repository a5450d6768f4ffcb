// The award view of a won level on the end-of-level screen: the pearl total counting up while the first-three-star
// pearl and the pearl cards fly in, the gold shells won, and the arrows that switch to the task view and back. It
// shows what the reward granted and grants nothing itself.
#include <cmath>
#include <string>
#include <vector>

#include "app/game/center/player_data_center.h"
#include "app/game/config/gem_item_config.h"
#include "app/ui/game_ui/game_finish_ui.h"
#include "app/ui/tollgate_ui/modal_kit.h"
#include "engine/action/actions.h"
#include "engine/core/director.h"
#include "engine/core/touch.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

namespace {

constexpr int kAwardZ = 2;
constexpr int kArrowZ = 200;
constexpr eng::Vec2 kPearlIconAt{-50.0f, 230.0f};  // from the screen's centre
constexpr float kPearlIconScale = 1.4f;
constexpr float kPearlLabelGap = 10.0f;
constexpr float kPearlFontSize = 56.0f;
constexpr float kCountUpScale = 1.5f;
constexpr float kCountUpGrow = 0.2f;
constexpr float kCountUpShrink = 0.3f;
constexpr eng::Vec2 kFirstPearlAt{365.0f, 273.0f};
constexpr float kFirstPearlScale = 1.45f;
constexpr float kFirstPearlWait = 0.5f;
constexpr float kFirstPearlFade = 0.1f;
constexpr float kFirstPearlFlight = 0.9f;
constexpr float kFirstPearlDip = 120.0f;  // the curve's control points lie this far below the pearl icon
constexpr float kCardRowHeight = 0.56f;   // of the screen's height
constexpr float kCardScale = 0.9f;
constexpr float kCardStartScale = 0.5f;
constexpr std::uint8_t kCardStartOpacity = 100;
constexpr float kCardGap = 15.0f;
constexpr float kCardStagger = 0.1f;
constexpr float kCardGrow = 0.2f;
constexpr float kCardHold = 0.4f;
constexpr float kCardFlight = 0.3f;
// A card takes 0.2 + 0.4 + 0.3 = 0.9 s from start to landing, so 0.7 lets the shell begin 0.2 s
// before the last card arrives.
constexpr float kCardStep = 0.7f;  // the gold shell rises while the last card is still on its way
constexpr float kShellScale = 0.45f;
constexpr float kShellStart = 0.0f;  // heights from the screen's centre
constexpr float kShellEnd = 105.0f;
constexpr float kShellLabelStart = -210.0f;
constexpr float kShellLabelEnd = 35.0f;
constexpr float kShellRise = 0.4f;
constexpr std::uint8_t kLightOpacity = 153;
constexpr float kLightScale = 1.2f;
constexpr float kLightTurn = 90.0f;
constexpr float kLightTurnTime = 2.0f;
constexpr eng::Vec2 kArrowAt{300.0f, 150.0f};  // each side of the centre, and above it
constexpr float kArrowsAfterShell = 0.5f;
constexpr float kArrowFade = 0.1f;
constexpr float kArrowReach = 100.0f;
constexpr float kSwitchTime = 0.5f;

// The pearl cards in use: of the goods that multiply a level's pearls, those chosen for this battle.
std::vector<int> pearlCards() {
    // The order is fixed, double before quadruple, and decides the cards' places from left to
    // right and their order of flight.
    std::vector<int> cards;
    if (g_playerDataCenter == nullptr) return cards;
    for (const GoodsId card : {GoodsId::doublePearlCard, GoodsId::quadruplePearlCard}) {
        if (g_playerDataCenter->_buffs.contains(static_cast<int>(card))) cards.push_back(static_cast<int>(card));
    }
    return cards;
}

}  // namespace

// The node and the total's label are built first, because the helpers add to the node and the
// landings write to the label. The time the cards take then sets the rest: with two cards the
// shell starts at 0.8 s and the arrows at 1.3 s, with none at 0 and 0.5 s.
void GameFinishUi::awardAct() {
    _isShowAward = true;
    const PlayerDataCenter::FinishAward award =
        _record && _record->award() ? *_record->award() : PlayerDataCenter::FinishAward{};
    const eng::Vec2 centre = modal::screenCentre();
    _awardNode = eng::Node::create<eng::Node>();
    // Lets changeTips fade the whole view through this one node.
    _awardNode->setCascadeOpacityEnabled(true);
    addChild(_awardNode, kAwardZ);

    const eng::Vec2 pearlAt = centre + kPearlIconAt;
    std::shared_ptr<eng::Node> pearl = morvix::pFactory::spriteCreate("zhujue_zhenzhu_icon.png");
    if (!pearl) pearl = eng::Node::create<eng::Node>();
    pearl->setScale(kPearlIconScale);
    pearl->setPosition(pearlAt);
    _awardNode->addChild(pearl);
    // Holds only the part shown from the start; the other bonuses join as their pictures land.
    // With a base of 20, a dslv part of 5, a first-three-star pearl worth 10 and a double card
    // worth 25, the label reads 25, then 35 and 60 in the order of landing.
    _pearlTotal = award.base_zzNum + award.dslv_zzNum;
    _pearlLabel = eng::Label::createWithSystemFont(" +" + std::to_string(_pearlTotal) + " ", "", kPearlFontSize);
    _pearlLabel->enableOutline({110, 60, 20, 255}, 4);
    // Anchored at its left edge, so a longer number grows away from the pearl. For a picture 80
    // wide the label starts 80 * 1.4 / 2 + 10 = 66 to the right of the pearl's centre.
    _pearlLabel->setAnchorPoint({0.0f, 0.5f});
    _pearlLabel->setPosition(pearlAt +
                             eng::Vec2{pearl->getContentSize().width * kPearlIconScale / 2 + kPearlLabelGap, 0.0f});
    _awardNode->addChild(_pearlLabel);

    if (award.first_star3) flyFirstThreeStarPearl(pearlAt);
    const float cardsTake = flyPearlCards(pearlAt);
    riseGoldShell(cardsTake);
    showArrows(cardsTake + kArrowsAfterShell);
}

// The total changes at once, but the text follows 0.2 s later, when the label is largest. Each
// call captures its own finished text, so landings 0.1 s apart, whose animations overlap, still
// show their totals in order and end on the highest.
void GameFinishUi::countUp(int pearls) {
    _pearlTotal += pearls;
    const std::string text = "+" + std::to_string(_pearlTotal);
    eng::Label* label = _pearlLabel.get();
    label->runAction(eng::Sequence::create({eng::ScaleTo::create(kCountUpGrow, kCountUpScale),
                                            eng::CallFunc::create([label, text] { label->setString(text); }),
                                            eng::ScaleTo::create(kCountUpShrink, 1.0f)}));
}

void GameFinishUi::flyFirstThreeStarPearl(eng::Vec2 pearlIcon) {
    auto pearl = morvix::pFactory::spriteCreate("zhujue_zhenzhu_icon.png");
    if (!pearl) return;
    const eng::Vec2 from = modal::screenCentre() + kFirstPearlAt;
    pearl->setScale(kFirstPearlScale);
    pearl->setPosition(from);
    // Invisible during the wait; the fade-in comes just before the flight.
    pearl->setOpacity(0);
    _awardNode->addChild(pearl);
    // Both control points are the same, halfway across and 120 below the pearl icon, which makes
    // the path sag before it climbs. With the screen's centre at (400, 300) the pearl goes from
    // (765, 573) to (350, 530) by way of (557.5, 410).
    const eng::Vec2 control{(from.x + pearlIcon.x) / 2, pearlIcon.y - kFirstPearlDip};
    const int pearls = _record->award()->fs3_zzNum;
    // The steps before the count add up to 0.5 + 0.1 + 0.9 + 0.1 = 1.6 s. Nothing waits for this
    // pearl: the shell and the arrows are timed by the cards alone.
    pearl->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kFirstPearlWait), eng::FadeIn::create(kFirstPearlFade),
         eng::BezierTo::create(kFirstPearlFlight, {control, control, pearlIcon}), eng::FadeOut::create(kFirstPearlFade),
         eng::CallFunc::create([this, pearls] { countUp(pearls); }), eng::RemoveSelf::create()}));
}

// Answers how many seconds after the start the gold shell should rise, 0 when no card is in use.
float GameFinishUi::flyPearlCards(eng::Vec2 pearlIcon) {
    const std::vector<int> cards = pearlCards();
    if (cards.empty()) return 0.0f;
    const eng::Size& screen = eng::Director::getInstance().getVisibleSize();
    const eng::Vec2 origin = eng::Director::getInstance().getVisibleOrigin();
    // Made only to be measured and never added to the scene; its width sets the spacing for every
    // card.
    auto widest = morvix::pFactory::spriteCreate(std::string(GemItemRes::icon(GoodsId::doublePearlCard)));
    const float slot = (widest ? widest->getContentSize().width * kCardScale : 0.0f) + kCardGap;
    // Centres the row. A picture 100 wide gives a slot of 100 * 0.9 + 15 = 105, so two cards stand
    // 52.5 to either side of the middle and a single card stands right on it.
    const float firstX = origin.x + screen.width / 2 - slot * static_cast<float>(cards.size() - 1) / 2;
    const PlayerDataCenter::FinishAward& award = *_record->award();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        auto card = morvix::pFactory::spriteCreate(std::string(GemItemRes::icon(cards[i])));
        if (!card) continue;
        card->setPosition({firstX + slot * static_cast<float>(i), origin.y + screen.height * kCardRowHeight});
        card->setScale(kCardStartScale);
        card->setOpacity(kCardStartOpacity);
        _awardNode->addChild(card);
        // The second branch stands for the quadruple card, the only other one pearlCards returns;
        // a further card would need its own case here.
        const int pearls =
            cards[i] == static_cast<int>(GoodsId::doublePearlCard) ? award.buff3_zzNum : award.buff5_zzNum;
        // Each card starts 0.1 s after the one before, so the first lands at 0.9 s and the second
        // at 1.0 s.
        card->runAction(eng::Sequence::create(
            {eng::DelayTime::create(kCardStagger * static_cast<float>(i)),
             eng::Spawn::create({eng::FadeIn::create(kCardGrow), eng::ScaleTo::create(kCardGrow, kCardScale)}),
             eng::DelayTime::create(kCardHold), eng::MoveTo::create(kCardFlight, pearlIcon),
             eng::CallFunc::create([this, pearls] { countUp(pearls); }), eng::RemoveSelf::create()}));
    }
    // The subtraction is unsigned and relies on the early return for an empty list. Two cards give
    // 0.1 + 0.7 = 0.8 s.
    return kCardStagger * static_cast<float>(cards.size() - 1) + kCardStep;
}

// The shell and its count rise together even when none were won, and the count then reads +0; only
// the turning lights depend on a positive number.
void GameFinishUi::riseGoldShell(float after) {
    const eng::Vec2 centre = modal::screenCentre();
    const int shells = _record && _record->award() ? _record->award()->base_slNum : 0;
    std::shared_ptr<eng::Node> shell = morvix::pFactory::spriteCreate("jinsebeike_ui_close.png");
    if (!shell) shell = eng::Node::create<eng::Node>();
    shell->setScale(kShellScale);
    shell->setPosition(centre + eng::Vec2{0.0f, kShellStart});
    shell->setOpacity(0);
    _awardNode->addChild(shell, 1);
    _goldShellLabel = eng::Label::createWithBMFont("game_num.fnt", "+" + std::to_string(shells));
    if (_goldShellLabel) {
        _goldShellLabel->setPosition(centre + eng::Vec2{0.0f, kShellLabelStart});
        _goldShellLabel->setOpacity(0);
        _awardNode->addChild(_goldShellLabel, 1);
        _goldShellLabel->runAction(eng::Sequence::create(
            {eng::DelayTime::create(after),
             eng::Spawn::create({eng::FadeIn::create(kShellRise),
                                 eng::MoveTo::create(kShellRise, centre + eng::Vec2{0.0f, kShellLabelEnd})})}));
    }
    const eng::Vec2 shellEnd = centre + eng::Vec2{0.0f, kShellEnd};
    if (shells > 0) {
        // Kept for the moment the shell arrives, as the lights belong at its resting place. They
        // lie at order 0, behind the shell at 1, and turn in opposite directions, a quarter turn
        // in 2 s and so a full one in 8 s.
        _goldShellLightActFunc = [this, shellEnd] {
            int turn = 1;
            for (const char* picture : {"shizhuang_xuanzhong_1.png", "shizhuang_xuanzhong_2.png"}) {
                auto light = morvix::pFactory::spriteCreate(picture);
                if (!light) continue;
                light->setPosition(shellEnd);
                light->setOpacity(kLightOpacity);
                light->setScale(kLightScale);
                _awardNode->addChild(light, 0);
                light->runAction(eng::RepeatForever::create(
                    eng::RotateBy::create(kLightTurnTime, kLightTurn * static_cast<float>(turn))));
                turn = -turn;
            }
        };
    }
    shell->runAction(eng::Sequence::create(
        {eng::DelayTime::create(after),
         eng::Spawn::create({eng::FadeIn::create(kShellRise), eng::MoveTo::create(kShellRise, shellEnd)}),
         eng::CallFunc::create([this] {
             // The member is emptied before the call, so the lights are added once. It is already
             // empty when no shells were won.
             if (_goldShellLightActFunc) std::exchange(_goldShellLightActFunc, {})();
         })}));
}

// The arrows hang on the screen itself and not on the award node, so they stay visible when the
// views are switched.
void GameFinishUi::showArrows(float after) {
    const eng::Vec2 centre = modal::screenCentre();
    const eng::Vec2 left = centre + eng::Vec2{-kArrowAt.x, kArrowAt.y};
    const eng::Vec2 right = centre + kArrowAt;
    // Until these positions are set, changeTips ignores every touch.
    auto record = eng::CallFunc::create([this, left, right] {
        _larpos = left;
        _rarpos = right;
    });
    for (const auto& [at, turned] : {std::pair{left, false}, std::pair{right, true}}) {
        auto arrow = morvix::pFactory::spriteCreate("finish_ui_arrow.png");
        if (!arrow) continue;
        arrow->setPosition(at);
        if (turned) arrow->setRotation(180.0f);
        arrow->setOpacity(0);
        addChild(arrow, kArrowZ);
        arrow->runAction(eng::Sequence::create({eng::DelayTime::create(after), eng::FadeIn::create(kArrowFade)}));
    }
    // Timed to the end of the arrows' fade-in: without cards they start at 0.5 s and answer from
    // 0.6 s. It runs on the screen, so it does not depend on the arrow pictures having loaded.
    runAction(eng::Sequence::create({eng::DelayTime::create(after + kArrowFade), record}));
}

void GameFinishUi::changeTips(const eng::Touch& touch) {
    if (!_valid || !_larpos || !_rarpos || _switchLocked) return;
    const eng::Vec2 at = touch.getLocation();
    // A square around the arrow's centre, edges excluded: for an arrow at x = 100 a touch at 199
    // counts and one at 200 does not. Both arrows do the same thing, as there are only two views.
    const auto near = [&at](eng::Vec2 arrow) {
        return std::abs(at.x - arrow.x) < kArrowReach && std::abs(at.y - arrow.y) < kArrowReach;
    };
    if (!near(*_larpos) && !near(*_rarpos)) return;
    // Held for as long as the fades last, so a second switch cannot start fades that work against
    // the first ones.
    _switchLocked = true;
    runAction(after(kSwitchTime, [this] { _switchLocked = false; }));
    // The flag names the view now on screen, so both nodes must be chosen before it is flipped
    // below. A view that does not exist is skipped, but the flag still changes.
    eng::Node* hide = _isShowAward ? _awardNode.get() : _taskNode.get();
    eng::Node* show = _isShowAward ? _taskNode.get() : _awardNode.get();
    // The hidden view is only made transparent and stays in the scene, so its running animations
    // carry on and it can be faded back in.
    if (hide != nullptr) hide->runAction(eng::FadeTo::create(kSwitchTime, 0));
    if (show != nullptr) show->runAction(eng::FadeTo::create(kSwitchTime, 255));
    _isShowAward = !_isShowAward;
}
