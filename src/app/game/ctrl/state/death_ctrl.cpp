/*
 * Runs a death as a timed sequence on the skin's body: wait for the animation, pay out, fade, then
 * end the controller and remove the actor. init sets this up in a fixed order, since playByType
 * chooses the wait and the fade that the sequence is built with. An enemy is booked in init too,
 * so whether a gold shell is due is known before the payout reads it. The sequence reaches the
 * controller only through the end token, and the pop-ups it launches do without the controller
 * altogether.
 */
#include "app/game/ctrl/state/death_ctrl.h"

#include <string>

#include "app/game/center/audio_center.h"
#include "app/game/center/award_center.h"
#include "app/game/ctrl/state/state_effect.h"
#include "app/game/fg_layer.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/object/actor/actor.h"
#include "app/game/object/enemy/enemy_base.h"
#include "app/game/object/roles/test_player.h"
#include "app/game/object/skin/skin_base.h"
#include "app/ui/game_ui/game_hud.h"
#include "engine/action/actions.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "morvix/assert.h"
#include "morvix/package_factory.h"
#include "morvix/table.h"

namespace {

constexpr int kEffectOrder = -10;
constexpr float kBurnRise = 50.0f;
constexpr float kSplashRise = 0.3f;
constexpr int kShellOrder = 1000;

void playSound(const char* name) {
    if (g_audioCenter != nullptr) g_audioCenter->playSound(name);
}

void tally(AchieveType type) {
    g_gameModel->addAchieveData(enumValue(type), 1, 1);
}

}  // namespace

bool DeathCtrl::isHero() const {
    return _object != nullptr && _object->_group == Group::Player;
}

void DeathCtrl::construct(Object* owner, const morvix::Value& args) {
    Control::construct(owner, args);
    if (auto* hero = dynamic_cast<TestPlayer*>(owner)) {
        // A fade of no length to full opacity leaves the hero's body visible.
        _fdTime = 0.0;
        _fdOpac = 255;
        hero->_hasLive = false;
        playSound("sound_zhujuedead");
    }
}

void DeathCtrl::init(const morvix::Value& data) {
    FZ_ASSERT(_object != nullptr && _object->_isLive, "DeathCtrl:init: data is error!");
    setState(StateType::ready);
    _type = static_cast<int>(data["type"].asNumber(0.0));
    Object& actor = *_object;
    actor.setStatus(StatusSlot::inStruggle, true, true);
    // This must run before the sequence is built: it sets _actTime and may change _fdTime.
    playByType();
    _token.arm(this);
    const auto handle = _token.handle();
    if (SkinBase* skin = actor._skin; skin != nullptr && skin->_body) {
        skin->_body->runAction(eng::Sequence::create(
            {eng::DelayTime::create(static_cast<float>(_actTime)), eng::CallFunc::create([handle] {
                 EndToken<DeathCtrl>::call(handle, [](DeathCtrl& self) { self.addAward(); });
             }),
             eng::FadeTo::create(static_cast<float>(_fdTime), static_cast<std::uint8_t>(_fdOpac)),
             eng::CallFunc::create([handle] {
                 EndToken<DeathCtrl>::call(handle, [](DeathCtrl& self) {
                     // The victim is taken out before finish, so the controller is not touched
                     // again once it has ended.
                     Object& victim = *self._object;
                     self.finish();
                     victim.die();
                 });
             })}));
    }
    // The kill counts at once, while its payout waits for the animation.
    bookEnemy();
}

void DeathCtrl::playByType() {
    Object& actor = *_object;
    const bool enemy = !isHero();
    const auto type = static_cast<DamageType>(_type);
    // These causes go without the death bubble.
    const bool quiet = type == DamageType::DevourDevice || type == DamageType::DevourTrap ||
                       type == DamageType::Reborn || type == DamageType::InSea;
    GameModel& model = *g_gameModel;
    const eng::Vec2 at = actor.getPosition();
    if (!quiet) state_effect::play(state_effect::kDeathBubble, model._FgLayer, kEffectOrder, at);
    const std::string kind(actor.getPropValue("name").asString());
    switch (type) {
        case DamageType::InSea:
            playSound("sound_waterdrop");
            if (enemy) tally(AchieveType::inSeaEnemy);
            if (actor._skin != nullptr && actor._skin->_body) actor._skin->_body->setVisible(false);
            state_effect::play(state_effect::kSeaSplash, model._gameLayer, actor._node->getLocalZOrder() + 10, at,
                               kSplashRise);
            // The body is already hidden, so there is nothing to fade. _actTime is still 0, so the
            // payout and the removal follow without a wait.
            _fdTime = 0.0;
            break;
        case DamageType::DevourTrap:
            state_effect::play(state_effect::kBurn, model._FgLayer, kEffectOrder, at + eng::Vec2{0.0f, kBurnRise});
            break;
        case DamageType::DevourDevice:
            break;
        // No animation is started here, so the payout comes without a wait and the body fades over
        // the default second.
        case DamageType::SpikeWeed:
            if (enemy) tally(AchieveType::inSpikeEnemy);
            break;
        case DamageType::PinsFloor:
            if (g_audioCenter != nullptr) g_audioCenter->playDeadAudio(kind);
            animate("dead_td");
            break;
        case DamageType::Reborn:
            if (enemy) {
                if (g_audioCenter != nullptr) g_audioCenter->playDeadAudio(kind);
                state_effect::play(state_effect::kRebornBlast, model._FgLayer, kEffectOrder, at);
            }
            animate("dead_pt");
            break;
        default:
            if (enemy && g_audioCenter != nullptr) g_audioCenter->playDeadAudio(kind);
            animate("dead_pt");
            break;
    }
}

// The status is set first, so that the time read afterwards belongs to the new animation. An
// object that is not an Actor gets 0 and therefore no wait.
void DeathCtrl::animate(const char* behaviour) {
    _object->setStatus(StatusSlot::curBehaviourState, behaviour);
    const auto* actor = dynamic_cast<const Actor*>(_object);
    _actTime = actor != nullptr ? actor->_curAniTime : 0.0;
}

void DeathCtrl::bookEnemy() {
    auto* enemy = dynamic_cast<EnemyBase*>(_object);
    // countOut guards the whole booking: when it returns false, neither the kill nor a shell is
    // counted.
    if (enemy == nullptr || !enemy->countOut()) return;
    tally(AchieveType::killEnemy);
    GameModel& model = *g_gameModel;
    // The ordinal is the number of enemies counted out so far: with 30 in the level and 18
    // remaining it is 12, and a shell drops if the production data has an entry for 12.
    const int ordinal = model._lvEnemyCount - model._lvRemainEnemyCount;
    _hasgoldShellFly = model._goldShellProductionData.count(ordinal) > 0;
    // The shell is counted now, before it is seen to fly; the HUD refreshes its number only when
    // the flight arrives.
    if (_hasgoldShellFly) ++model._goldShellNum;
}

// Every entry of the award table goes to the award centre, but only a positive "coin" count brings
// a pop-up. The hero pays out nothing.
void DeathCtrl::addAward() {
    const auto* actor = dynamic_cast<const Actor*>(_object);
    if (isHero() || actor == nullptr || !actor->_awards.isTable()) return;
    int coins = 0;
    actor->_awards.table()->forEach([&coins](const morvix::Value& name, const morvix::Value& count) {
        const int n = static_cast<int>(count.asNumber(0.0));
        if (g_awardCenter != nullptr) g_awardCenter->addAward(name.toString(), n);
        if (name.toString() == "coin" && n > 0) coins = n;
    });
    // For a body 100 px high the pop-up starts 80 px above the actor's position.
    const eng::Vec2 at = _object->getPosition() + eng::Vec2{0.0f, _object->_themeSize.height * kPopupRise};
    // Only one branch launches the shell. With coins, the pop-up takes it over and sends it off at
    // the end of its rise, so it does not fly twice.
    if (coins > 0) {
        coinPopup(coins, at, _object->_node->getLocalZOrder() + 1);
    } else if (_hasgoldShellFly) {
        shellFlight(at);
    }
}

// Static, because the coin pop-up may call it after the controller has gone.
void DeathCtrl::shellFlight(const eng::Vec2& from) {
    GameModel& model = *g_gameModel;
    GameHud* hud = model._gameUILayer;
    if (hud == nullptr) return;
    std::shared_ptr<eng::Sprite> shell = morvix::pFactory::spriteCreate("jinsebeike_ui_close.png");
    if (!shell) return;
    // The point is on the world layer, which may be offset or scrolled: the HUD gets it where it shows.
    const eng::Vec2 onScreen = model._gameLayer != nullptr ? model._gameLayer->convertToWorldSpace(from) : from;
    shell->setPosition(hud->convertToNodeSpace(onScreen));
    shell->setScale(0.2f);
    hud->addChild(shell, kShellOrder, kUnpausedTag);
    // The HUD is looked up again on arrival rather than captured, as it may have gone during the
    // second of flight.
    shell->runAction(eng::Sequence::create({eng::MoveTo::create(1.0f, hud->getShellPos()), eng::CallFunc::create([] {
                                                if (GameHud* h = g_gameModel->_gameUILayer) h->updateShellNum();
                                            }),
                                            eng::RemoveSelf::create()}));
}

void DeathCtrl::coinPopup(int coins, const eng::Vec2& at, int zOrder) {
    GameLayer* world = g_gameModel->_gameLayer;
    std::shared_ptr<eng::Sprite> gold = world != nullptr ? morvix::pFactory::spriteCreate("gold_gameui.png") : nullptr;
    // Without a coin picture or a world layer the shell still gets its flight, straight away.
    if (!gold) {
        if (_hasgoldShellFly) shellFlight(at);
        return;
    }
    gold->setPosition(at);
    gold->setScale(0.8f);
    world->addChild(gold, zOrder, kUnpausedTag);
    if (std::shared_ptr<eng::Label> label = eng::Label::createWithBMFont("game_num.fnt", "x" + std::to_string(coins))) {
        label->setAnchorPoint({0.0f, 0.5f});
        label->setScale(0.6f);
        const eng::Size size = gold->getContentSize();
        label->setPosition({size.width, size.height / 2.0f});
        label->setTag(kUnpausedTag);
        gold->addChild(label);
        // The label rises with the coin as its child but needs a fade of its own. Its delay of 1.0
        // s matches the coin's 0.6 s rise plus 0.4 s rest, so both start to fade together, and it
        // goes when the coin is removed 0.2 s later.
        label->runAction(eng::Sequence::create({eng::DelayTime::create(1.0f), eng::FadeTo::create(0.3f, 20)}));
    }
    // The pop-up outlives the enemy and its controller, so its flight holds only what it needs.
    std::shared_ptr<eng::FiniteTimeAction> flight = eng::DelayTime::create(0.0f);
    // The zero delay above is a neutral step that keeps the sequence whole; a due shell puts its
    // launch in that place.
    if (_hasgoldShellFly) flight = eng::CallFunc::create([at] { shellFlight(at); });
    gold->runAction(eng::Sequence::create({eng::MoveBy::create(0.6f, {0.0f, 100.0f}), eng::DelayTime::create(0.4f),
                                           flight, eng::FadeTo::create(0.2f, 20), eng::RemoveSelf::create()}));
}

void DeathCtrl::finish() {
    // From here on, callbacks still waiting in the sequence find an empty handle and do nothing.
    _token.disarm();
    Control::finish();
}

void DeathCtrl::clear() {
    // Clearing does not stop the sequence on the body, so its callbacks must be cut off here as
    // well.
    _token.disarm();
    Control::clear();
}
