/*
 * Links a tap to a haul and a haul to the opening. A tap within reach queues an "openBox" state on
 * the hero, carrying the box's object id; triggerBox and CancelTriggerBox then switch the haul on
 * and off. While it is on, update pulls the box toward the hero, redraws the rope and counts the
 * opening time. _isFinish ends taps and hauling for good once the box opens, and by then the box
 * has left the battle model's list and dropped its rope.
 */
#include "app/game/object/environment_device/water_box.h"

#include <cmath>
#include <numbers>

#include "app/game/center/config_center.h"
#include "app/game/center/player_interaction_center.h"
#include "app/game/center/zorder_center.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/ctrl/support/state_show.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/object/roles/test_player.h"
#include "app/game/object/skin/skin_base.h"
#include "app/global_var.h"
#include "engine/action/actions.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "morvix/frame_animation.h"
#include "morvix/log.h"
#include "morvix/package_factory.h"

namespace {

constexpr float kAwardRise = 70.0f;
constexpr float kSkeletonDrop = -60.0f;  // times the box's scale
constexpr float kRestTimeScale = 0.8f;
constexpr int kRopeOrder = 1000;
constexpr int kOpeningOrder = 1000;
constexpr float kBarRise = 6.0f;  // bar heights above the box
constexpr float kHookX = 32.0f;
constexpr float kHookY = 16.0f;
constexpr float kSparkScale = 1.5f;
// Seconds: stands in for a frame's dt when the rope is laid out before the first hauling update.
constexpr float kFirstRopeStep = 0.016f;

}  // namespace

void WaterBox::construct(Object* owner, const morvix::Value& args) {
    OpeningBox::construct(owner, args);
    _cd = _tiledData["cd"].asNumber(0.0);
    _scale = _tiledData["scale"].asNumber(1.0);
    // A missing range counts as 0, which puts the box out of reach unless the hero is exactly on
    // it.
    _range = g_configCenter->getMainData(g_gameModel->_tollgateId)["range"].asNumber(0.0);
    _awardRise = kAwardRise;
    _isBrick = true;
    addToWorld(ZorderCenter::getBrickZorder());
    const auto scale = static_cast<float>(_scale);
    buildSkeleton(scale, {0.0f, kSkeletonDrop * scale}, "daiji");
    if (_skeleton) _skeleton->setTimeScale(kRestTimeScale);
    _btnSp = morvix::pFactory::buttonCreate("waterbox_shadow.png", "waterbox_shadow.png");
    _btnSp->setScale(scale);
    _btnSp->addTouchEventListener(
        [this](eng::ui::Widget* ref, eng::ui::TouchEventType type) { openCallback(ref, type); });
    _node->addChild(_btnSp);
    buildRope();
}

void WaterBox::buildRope() {
    _rope = eng::Node::create();
    _rope->setVisible(false);
    _ropeSp = eng::Sprite::create(SupportFunction::getPng("shengzi"));
    // Repeating lets the texture rectangle be longer than the picture and slide along it, which
    // updateRope relies on.
    if (const std::shared_ptr<eng::Texture>& texture = _ropeSp->getTexture()) texture->setRepeated(true);
    _rope->addChild(_ropeSp);
    _huohua1Sp = morvix::pFactory::spriteCreate("labaoxiang1.png");
    _huohua2Sp = morvix::pFactory::spriteCreate("labaoxiang1.png");
    for (const auto& spark : {_huohua1Sp, _huohua2Sp}) {
        spark->setScale(kSparkScale);
        spark->runAction(morvix::createFramesAni("labaoxiang%d.png", 3, true));
        _rope->addChild(spark, 1);
    }
    // Turned half round to face outward from the opposite end of the rope.
    _huohua2Sp->setRotation(180.0f);
    // The rope spans box and hero, so it hangs in the world layer and not on the box; it has to be
    // removed by hand in clear and on opening.
    if (GameLayer* world = g_gameModel->_gameLayer) world->addChild(_rope, kRopeOrder);
}

void WaterBox::init(const morvix::Value& args) {
    OpeningBox::init(args);
    // The list holds a bare pointer to this box, so the entry must go before the box does; clear
    // sees to that.
    g_gameModel->_waterBoxList[_objectId] = this;
}

void WaterBox::clear() {
    // After an opening the entry and the rope are already gone; erasing a missing key does
    // nothing, and the rope is tested first.
    g_gameModel->_waterBoxList.erase(_objectId);
    if (_rope) _rope->removeFromParent();
    _rope.reset();
    OpeningBox::clear();
}

void WaterBox::runFlyAction() {
    morvix::log("only support box!!!");
}

void WaterBox::createProgressBar(Object&) {
    std::shared_ptr<eng::Node> bar = makeProgressBar();
    // Six bar heights up: a bar 10 high sits at 60.
    bar->setPosition(0.0f, bar->getContentSize().height * kBarRise);
    _node->addChild(bar);
}

/* THE HERO'S REACH */

bool WaterBox::checkTriggerBox() const {
    const TestPlayer* hero = g_gameModel->_player;
    if (hero == nullptr || !hero->_node) return false;
    // Compares squares, which spares the square root: a range of 100 admits squared distances up
    // to 10000.
    return SupportFunction::getDisSqrByNode(*hero->_node, *_node) <= _range * _range;
}

void WaterBox::checkLightBox() {
    const bool near = checkTriggerBox();
    // Acts only on a change; setting the animation on each frame would keep restarting it.
    if (near == _isLight) return;
    _isLight = near;
    if (_skeleton) _skeleton->setAnimation(0, near ? "kedianji" : "daiji", true);
}

void WaterBox::openCallback(eng::ui::Widget*, eng::ui::TouchEventType type) {
    // Only the release of a touch counts, and an opened box ignores it.
    if (type != eng::ui::TouchEventType::ENDED || _isFinish) return;
    if (g_playerInteraction != nullptr && !g_playerInteraction->_enableInter) return;
    if (!checkTriggerBox()) {
        refuse();
        return;
    }
    // The battle is resumed before the haul is queued for the hero.
    if (g_gameModel->_gameIsPause && g_optType == 1) g_gameCtrl->UIResume();
    morvix::Value data = morvix::Value::newTable();
    data.set("box", _objectId);
    // The hero needs no null test here, since checkTriggerBox has returned true only with a hero
    // present.
    g_gameModel->_player->_logicCtrl->addWaitStatus(createStateData("openBox", "OpenBoxCtrl", data));
}

void WaterBox::refuse() {
    auto cross = morvix::pFactory::spriteCreate("delete.png");
    cross->setScale(static_cast<float>(_scale));
    _node->addChild(cross, 1);
    const auto tint =
        eng::Sequence::create({eng::TintTo::create(0.1f, 255, 150, 150), eng::TintTo::create(0.1f, 255, 255, 255)});
    // Three rounds of 0.1 s to red and 0.1 s back take 0.6 s, after which the cross removes
    // itself.
    cross->runAction(eng::Sequence::create({eng::Repeat::create(tint, 3), eng::RemoveSelf::create()}));
    state_show::sound("sound_error");
}

/* HAULING */

void WaterBox::triggerBox() {
    // Laid out before it is shown, so that the rope does not appear for a moment where the last
    // haul left it. Needs a hero and the rope.
    updateRope(kFirstRopeStep);
    _isTrigger = true;
    _rope->setVisible(true);
}

void WaterBox::CancelTriggerBox() {
    _isTrigger = false;
    // Tested because a haul may be cancelled after the opening has dropped the rope. The time
    // counted so far is not touched.
    if (_rope) _rope->setVisible(false);
}

void WaterBox::update(float dt) {
    OpeningBox::update(dt);
    if (!_isTrigger || _isFinish) return;
    // The bar is made on the first hauled frame and kept for later hauls.
    if (!_hasBar) {
        _hasBar = true;
        createProgressBar(*this);
    }
    const TestPlayer* hero = g_gameModel->_player;
    // A hero who is gone, dead or off the ground ends the haul before updateRope reads him.
    if (hero == nullptr || !hero->_hasLive || !hero->_spaceZ.ground) {
        CancelTriggerBox();
        showProgressBar(false);
        return;
    }
    updateRope(dt);
    // Everything below runs once, on the frame the opening time is reached.
    if (!countOpening(dt)) return;
    _node->setLocalZOrder(kOpeningOrder);
    playOpening();
    g_gameModel->_waterBoxList.erase(_objectId);
    _rope->removeFromParent();
    _rope.reset();
    // _isTrigger stays true after the opening, so this flag is what keeps update from reaching the
    // dropped rope.
    _isFinish = true;
}

void WaterBox::updateRope(float dt) {
    const TestPlayer& hero = *g_gameModel->_player;
    if (hero._skin != nullptr && hero._skin->_skeleton) {
        // The rope's end follows this bone of the hero; without a skeleton or bone the last offset
        // stays in use.
        if (const std::optional<eng::Vec2> bone = hero._skin->_skeleton->getBonePosition("zhuanlun")) {
            const bool facesRight = hero.getStatus(StatusSlot::curToword).asNumber() == enumValue(Direction::Right);
            // Mirrored with the way the hero faces: a bone x of 10 gives 22 when facing right and
            // -22 otherwise.
            _hookOffset = {facesRight ? kHookX - bone->x : bone->x - kHookX, bone->y + kHookY};
        }
    }
    const eng::Vec2 t = hero.getPosition() + _hookOffset;
    const eng::Vec2 m = getPosition();
    const eng::Vec2 d = t - m;
    const float length = std::hypot(d.x, d.y);
    // Moves 5 pixels per second toward the hook: over 0.1 s at a distance of 100 the share is
    // 0.005, half a pixel. The cap at 1 prevents overshooting, and the test avoids dividing by a
    // zero length.
    if (length > 0.0f) _node->setPosition(m + d * std::min(1.0f, kPullSpeed * dt / length));
    // Centred between the hook and the box's place before this frame's pull.
    _rope->setPosition((t + m) / 2.0f);
    // atan2 grows counter-clockwise and the node's rotation clockwise, hence the minus: a hero
    // straight above the box gives -90.
    _rope->setRotation(static_cast<float>(-std::atan2(d.y, d.x) * 180.0 / std::numbers::pi));
    _u -= _uvSpeed * dt;
    // The rectangle is as wide as the rope is long, so the texture repeats rather than stretches,
    // and the falling _u makes it run along the rope.
    _ropeSp->setTextureRect({_u, 0.0f, length, _ropeSp->getContentSize().height});
    // Positions are in the rope's own frame, so its rotation carries the sparks to the two ends.
    _huohua1Sp->setPosition(-length / 2.0f, 0.0f);
    _huohua2Sp->setPosition(length / 2.0f, 0.0f);
}
