/*
 * Launches awards one after another, each as a chain of actions on its own icon. The first add
 * starts the chain; every launch schedules the next for the end of its own rise, so one icon may
 * still be holding or flying while the next goes up. An icon that starts on the hero moves over to
 * the HUD before it flies, and the award is credited only when the icon lands. Because the
 * crediting is a step of the icon's actions, the icon has to stay in the scene until it arrives.
 */
#include "app/ui/game_ui/award_queue.h"

#include <algorithm>
#include <string>

#include "app/game/center/config_center.h"
#include "app/game/game_model.h"
#include "app/game/object/roles/test_player.h"
#include "engine/action/actions.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/ui/ui_loader.h"
#include "morvix/frame_animation.h"
#include "morvix/package_factory.h"

namespace {

constexpr int kOnHudZ = 1000;
constexpr int kOnHeroZ = 100;
constexpr float kAboveHero = 100.0f;
constexpr float kRiseBy = 100.0f;
constexpr float kArrivalScale = 0.6f;
constexpr float kFlightEase = 2.0f;
constexpr float kLabelScale = 0.6f;
constexpr float kLabelDelay = 0.5f;
constexpr float kLabelFade = 0.3f;
constexpr std::uint8_t kFadedOpacity = 20;
constexpr int kSparkleFrames = 19;
constexpr float kSparkleFrameTime = 0.08f;
constexpr int kSparkleZ = 10;

struct Look {
    std::string picture;
    float scale;
};

// Ids 0 and -1 are the two kinds of gold and have fixed pictures; other ids take their picture
// name from the trap table.
Look lookOf(int id) {
    if (id == 0) return {"gold_gameui.png", 1.4f};
    if (id == AwardQueue::kGoldCardId) return {"card_jiacheng_jinbi.png", 0.6f};
    const morvix::Value record = g_configCenter != nullptr ? g_configCenter->getTrapData(id, 1) : morvix::Value();
    return {record["properties"]["name"].toString() + "_icon.png", 1.6f};
}

// How high over the hero an award starts: kAboveHero, lowered when its rise would carry the icon into the HUD's
// top bar, where its count would stand over the bar's own counters.
float startAboveHero(eng::Node& hud, const eng::Node& hero, const eng::Node& icon) {
    const eng::Node* bar = eng::ui::seekByName(hud, "upPanel");
    if (bar == nullptr) return kAboveHero;
    // With the bar's lower edge at 600, the hero at 450 and an icon 80 high on screen, the room is
    // 150 and the start is 150 - 100 - 40 = 10. After the rise the icon's top just touches the
    // bar. The result is negative when the room is smaller than the rise plus half the icon.
    const float room = bar->getWorldBoundingBox().getMinY() - hero.convertToWorldSpace({0.0f, 0.0f}).y;
    const float halfHeight = icon.getContentSize().height * icon.getScaleY() / 2;
    return std::min(kAboveHero, room - kRiseBy - halfHeight);
}

}  // namespace

AwardQueue::AwardQueue(eng::Node& hud, TargetOf targetOf) : _hud(hud), _targetOf(std::move(targetOf)) {}

// Only an idle queue is started here. While the chain runs, the new entry just waits in the list
// until a later launch reaches it.
void AwardQueue::add(const morvix::Value& award, std::optional<eng::Vec2> boxPos) {
    _showList.push_back({award, boxPos});
    if (_cIdx == 0) {
        _cIdx = 1;
        showAward();
    }
}

// Positive ids go to the battle's items, while 0 and the gold card's -1 both add to the money.
void AwardQueue::credit(const morvix::Value& award) {
    const int id = static_cast<int>(award["id"].asInt());
    const int num = static_cast<int>(award["num"].asInt());
    if (id > 0) {
        g_gameModel->incTrapData({id, num});
    } else {
        g_gameModel->incMoney(num);
    }
}

void AwardQueue::sparkle(eng::Node& on) {
    auto shine = morvix::pFactory::spriteCreate("texiao_icon_1.png");
    if (!shine) return;
    shine->setPosition(on.getContentSize().width / 2, on.getContentSize().height / 2);
    on.addChild(shine, kSparkleZ);
    // The cast is unchecked, so createFramesAni must return a finite action for these arguments.
    // At 19 frames of 0.08 s the sparkle lasts about 1.5 s and then removes itself.
    shine->runAction(eng::Sequence::create({std::static_pointer_cast<eng::FiniteTimeAction>(morvix::createFramesAni(
                                                "texiao_icon_%d.png", kSparkleFrames, false, 1.0f, kSparkleFrameTime)),
                                            eng::RemoveSelf::create()}));
}

void AwardQueue::showAward() {
    // Going past the end means every award has been launched. With two awards the index runs 1, 2,
    // 3, and 3 > 2 resets it, so idle() turns true after the last rise, while that icon has yet to
    // land.
    if (_cIdx > _showList.size()) {
        _cIdx = 0;
        _showList.clear();
        return;
    }
    // Copied, and captured by value in the later steps, because the list is cleared while the last
    // icon is still on its way.
    const Queued queued = _showList[_cIdx - 1];
    ++_cIdx;
    const morvix::Value& award = queued.award;
    const int id = static_cast<int>(award["id"].asInt());
    const Look look = lookOf(id);
    std::shared_ptr<eng::Node> icon = morvix::pFactory::spriteCreate(look.picture);
    // A missing picture still gets an empty node, as the steps that credit the award and launch
    // the next one need something to run on.
    if (!icon) icon = eng::Node::create<eng::Node>();
    icon->setScale(look.scale);
    icon->setTag(kTag);
    eng::Node* hero = g_gameModel->_player != nullptr ? g_gameModel->_player->_node.get() : nullptr;
    const bool onHero = !queued.boxPos && hero != nullptr;
    if (onHero) {
        icon->setPosition({0.0f, startAboveHero(_hud, *hero, *icon)});
        hero->addChild(icon, kOnHeroZ);
    } else {
        icon->setPosition(queued.boxPos.value_or(eng::Vec2{}));
        _hud.addChild(icon, kOnHudZ);
    }
    if (id != kGoldCardId) {
        if (auto label = eng::Label::createWithBMFont("game_num.fnt", "x" + award["num"].toString())) {
            label->setScale(kLabelScale);
            label->setAnchorPoint({0.0f, 0.5f});
            label->setPosition({icon->getContentSize().width, icon->getContentSize().height / 2});
            label->setTag(kTag);
            icon->addChild(label);
            // The delay of 0.5 s equals rise plus hold, so the count begins to fade just as the
            // icon sets off.
            label->runAction(eng::Sequence::create(
                {eng::DelayTime::create(kLabelDelay), eng::FadeTo::create(kLabelFade, kFadedOpacity)}));
        }
    }
    // Kept as a bare pointer until the landing, 0.3 + 0.2 + 0.4 = 0.9 s later, so the node must
    // live at least that long.
    eng::Node* target = _targetOf(award);
    auto next = eng::CallFunc::create([this] { showAward(); });
    auto rise = eng::MoveBy::create(kRise, {0.0f, kRiseBy});
    if (target == nullptr) {
        // Shown rising and fading; its count still reaches the bag, which holds more than the slots show.
        icon->runAction(
            eng::Sequence::create({rise, next, eng::DelayTime::create(kHold),
                                   eng::FadeTo::create(kFlight, kFadedOpacity), eng::CallFunc::create([award] {
                                       if (award["id"].asInt() > 0) credit(award);
                                   }),
                                   eng::RemoveSelf::create()}));
        return;
    }
    eng::Node* iconPtr = icon.get();
    // On the hero the icon follows the hero's movement; the flight needs HUD coordinates, so the
    // hero's position is added and the parent changed. The local reference keeps the icon alive
    // between the two parents, and it is detached without cleanup so that this very sequence can
    // go on to the flight.
    auto toHud = eng::CallFunc::create([this, iconPtr, onHero] {
        if (!onHero) return;
        const std::shared_ptr<eng::Node> keep = iconPtr->shared_from_this();
        eng::Node* heroNode = iconPtr->getParent();
        const eng::Vec2 at = iconPtr->getPosition() + (heroNode != nullptr ? heroNode->getPosition() : eng::Vec2{});
        iconPtr->removeFromParent(false);
        iconPtr->setPosition(at);
        _hud.addChild(keep, kOnHudZ);
    });
    // The destination is read when the flight begins, so a slot that moved during the rise is
    // still hit. The world point is used directly as the icon's position, which relies on the
    // HUD's coordinates matching the world's.
    auto fly = eng::CallFunc::create([iconPtr, target, award] {
        const eng::Vec2 to = target->convertToWorldSpaceAR({0.0f, 0.0f});
        iconPtr->runAction(eng::Sequence::create(
            {eng::Spawn::create({eng::EaseIn::create(eng::MoveTo::create(kFlight, to), kFlightEase),
                                 eng::ScaleTo::create(kFlight, kArrivalScale)}),
             eng::CallFunc::create([award, target] {
                 credit(award);
                 sparkle(*target);
             }),
             eng::RemoveSelf::create()}));
    });
    icon->runAction(eng::Sequence::create({rise, next, eng::DelayTime::create(kHold), toHud, fly}));
}
