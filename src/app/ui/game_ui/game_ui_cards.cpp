// The HUD's side of the bonus cards and the gold shells: the cards' start effects once the briefing closes, and the
// shell counter's pulse.
#include <algorithm>
#include <string>

#include "app/game/center/player_data_center.h"
#include "app/game/center/zorder_center.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/object/roles/test_player.h"
#include "app/ui/game_ui/game_ui_layer.h"
#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "engine/ui/text.h"
#include "morvix/frame_animation.h"
#include "morvix/package_factory.h"

namespace {

constexpr float kFirstCardEffect = 0.5f;
constexpr float kCardEffectStep = 1.5f;
constexpr float kCardAboveHero = 100.0f;
constexpr float kCardScale = 0.6f;
constexpr float kCardRise = 150.0f;
constexpr float kCardRiseTime = 0.6f;
constexpr float kCardFade = 0.4f;
constexpr std::uint8_t kFadedOpacity = 20;
constexpr int kGlowZ = 10;
constexpr float kGlowBelowHalf = 20.0f;
constexpr int kGlowFrames = 6;
constexpr float kGlowFrameTime = 0.1f;
constexpr float kShellPulseScale = 1.5f;
constexpr float kShellPulseUp = 0.4f;
constexpr float kShellPulseDown = 0.6f;

// The glow on the hero for the rest of the battle.
void startSpeedGlow(eng::Node& heroNode) {
    auto glow = morvix::pFactory::spriteCreate("zhujue_jiasu_1.png");
    if (!glow) return;
    glow->setBlendFunc(eng::BlendMode::ADDITIVE);
    // Sets the glow's lower edge 20 below the hero node's origin: a picture 200 high gets its
    // centre at 80 and so reaches from -20 to 180.
    glow->setPosition({0.0f, glow->getContentSize().height / 2 - kGlowBelowHalf});
    heroNode.addChild(glow, kGlowZ);
    glow->runAction(morvix::createFramesAni("zhujue_jiasu_%d.png", kGlowFrames, true, 1.0f, kGlowFrameTime));
}

// Runs from a delayed action, so the hero and the game layer are looked up and tested at that
// moment rather than when the effect was scheduled.
void speedEffect() {
    TestPlayer* hero = g_gameModel->_player;
    if (hero == nullptr || g_gameModel->_gameLayer == nullptr) return;
    const std::shared_ptr<eng::Node> heroNode = hero->_node;
    auto card = morvix::pFactory::spriteCreate("card_jiasu_jiasuka.png");
    // The glow is what lasts, so a missing card picture skips only the show and starts the glow at
    // once.
    if (!card) {
        startSpeedGlow(*heroNode);
        return;
    }
    const eng::Vec2 at = hero->getPosition() + eng::Vec2{0.0f, kCardAboveHero};
    card->setScale(kCardScale);
    card->setPosition(at);
    const int z = g_zorderCenter != nullptr ? g_zorderCenter->getZorder(at.y, kCardAboveHero) : 0;
    // The card hangs on the game layer, not on the hero, so it rises from where the hero stood and
    // does not follow later moves.
    g_gameModel->_gameLayer->addChild(card, z);
    // The card's action must not keep the hero's node alive; if the node is gone when the card has
    // faded, no glow is started.
    std::weak_ptr<eng::Node> glowOn = heroNode;
    // The steps depend on their order: the card rises, fades to 20 of 255, hands over to the glow
    // and only then removes itself, because the sequence runs on the card and ends with it.
    card->runAction(
        eng::Sequence::create({eng::MoveBy::create(kCardRiseTime, {0.0f, kCardRise}),
                               eng::FadeTo::create(kCardFade, kFadedOpacity), eng::CallFunc::create([glowOn] {
                                   if (auto node = glowOn.lock()) startSpeedGlow(*node);
                               }),
                               eng::RemoveSelf::create()}));
}

// Shows the gold card's bonus through the ordinary award display. The id -1 marks it as coins:
// awardTarget sends every id of 0 or less to the gold counter. The player data is read without a
// check, as runBuffAct schedules this only when it exists.
void coinEffect() {
    morvix::Value award = morvix::Value::newTable();
    award.set("id", -1);
    award.set("num", g_playerDataCenter->_buffValue[PlayerDataCenter::goodsNo(GoodsId::goldCard)]);
    g_gameModel->addShowAward(award);
}

}  // namespace

// Each call schedules the effects anew, so a second one would play them, and show the coin bonus,
// twice.
void GameUiLayer::showDescribe() {
    runBuffAct();
}

// Gives each card with an effect its own delayed action, all started together on the HUD. With a
// speed card, a card without effect and a gold card, the speed effect comes at 0.5 s and the coins
// at 2.0 s.
void GameUiLayer::runBuffAct() {
    if (g_playerDataCenter == nullptr) return;
    float at = kFirstCardEffect;
    for (const int card : g_playerDataCenter->_buffs) {
        void (*effect)() = card == PlayerDataCenter::goodsNo(GoodsId::speedCard)  ? speedEffect
                           : card == PlayerDataCenter::goodsNo(GoodsId::goldCard) ? coinEffect
                                                                                  : nullptr;
        // Skipping before the time advances keeps cards without an effect from leaving a gap.
        if (effect == nullptr) continue;
        runAction(eng::Sequence::create({eng::DelayTime::create(at), eng::CallFunc::create(effect)}));
        at += kCardEffectStep;
    }
}

void GameUiLayer::updateShellNum() {
    auto* label = _rootwidget ? _rootwidget->seekByName("beikeLabel") : nullptr;
    if (label == nullptr) return;
    // Without player data the cap is 0, which makes the count 0 as well.
    const int cap = g_playerDataCenter != nullptr ? static_cast<int>(g_playerDataCenter->_addAttr.shellAdd) : 0;
    // More shells may drop than a battle pays out; the result screen pays the cap, so the counter stops there.
    const int counted = std::min(g_gameModel->_goldShellNum, cap);
    const std::string text = std::to_string(counted) + "/" + std::to_string(cap);
    label->runAction(eng::Sequence::create({eng::ScaleTo::create(kShellPulseUp, kShellPulseScale),
                                            eng::CallFunc::create([label, text] {
                                                if (auto* shown = dynamic_cast<eng::ui::Text*>(label)) {
                                                    shown->setString(text);
                                                }
                                            }),
                                            eng::ScaleTo::create(kShellPulseDown, 1.0f)}));
}

// Gives the anchor point of the shell counter in world space, or the world's origin when the
// layout has no such label.
eng::Vec2 GameUiLayer::getShellPos() const {
    eng::Node* label = _rootwidget ? _rootwidget->seekByName("beikeLabel") : nullptr;
    return label != nullptr ? label->convertToWorldSpaceAR({0.0f, 0.0f}) : eng::Vec2{};
}
