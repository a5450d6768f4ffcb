/*
 * Builds a frame with a fill inside it on the actor's node and feeds it from the curHp status.
 * init reads the values and makes the nodes, and begin connects to the slot; from then on each
 * change refills the bar and may start the countdown that update runs down. showFor turns
 * _needUpdate on and hideNow turns it off, so updates last as long as the countdown.
 */
#include "app/game/ctrl/listener/hp_listener.h"

#include "app/game/object/object.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "morvix/assert.h"
#include "morvix/package_factory.h"

namespace {

// Above the actor's own parts and the signs over its head.
constexpr int kBarOrder = 999;

}  // namespace

/* LIFE CYCLE */

void HpListener::init(const morvix::Value&) {
    FZ_ASSERT(_object != nullptr, "HpListener object 不能为空");
    _maxHp = _object->getPropValue("hp").asNumber(0.0);
    _curHp = _object->getStatus(StatusSlot::curHp).asNumber(0.0);
    const bool hero = _object->_group == Group::Player;
    _hpProgressorBarBack = morvix::pFactory::spriteCreate(hero ? "frame_player_hp.png" : "frame_enemy_hp.png");
    _hpProgressorBarBack->setPosition(0.0f, _object->_themeSize.height);
    _object->_node->addChild(_hpProgressorBarBack, kBarOrder);
    _hpProgressor =
        eng::ProgressTimer::create(morvix::pFactory::spriteCreate(hero ? "fill_player_hp.png" : "fill_enemy_hp.png"));
    _hpProgressor->setType(eng::ProgressTimer::Type::BAR);
    // The midpoint at the left edge and a change rate of 1 across and 0 upwards make the fill
    // shrink towards the left at full height.
    _hpProgressor->setMidpoint({0.0f, 0.5f});
    _hpProgressor->setBarChangeRate({1.0f, 0.0f});
    _hpProgressor->setPercentage(100.0f);
    const eng::Size frame = _hpProgressorBarBack->getContentSize();
    _hpProgressor->setPosition(frame.width / 2.0f, frame.height / 2.0f);
    _hpProgressorBarBack->addChild(_hpProgressor, 1);
    _hpProgressorBarBack->setVisible(false);
    // Comes after the fill is made, because refreshFill does nothing without it.
    setMaxHp(_maxHp);
    setCurHp(_curHp);
}

void HpListener::begin() {
    if (_object == nullptr || _connected) return;
    _object->statusEvent(StatusSlot::curHp).connect(this, &HpListener::onHPChange);
    _connected = true;
}

void HpListener::update(float dt) {
    Control::update(dt);
    // With frames of 0.5 s a count of 2.0 goes to 1.5, 1.0, 0.5 and 0.0, so the fourth update
    // hides the bar.
    if (_showTimeCount <= 0.0) return;
    _showTimeCount -= dt;
    if (_showTimeCount <= 0.0) hideNow();
}

void HpListener::checkDead() {
    disconnect();
    // The tests allow for a bar that init never built and an actor already let go of. The fill is
    // a child of the frame and leaves with it.
    if (_hpProgressorBarBack && _object != nullptr && _object->_node) _hpProgressorBarBack->removeFromParent();
    Control::checkDead();
}

void HpListener::clear() {
    disconnect();
    Control::clear();
}

void HpListener::disconnect() {
    if (!_connected) return;
    _object->statusEvent(StatusSlot::curHp).disconnect(this);
    _connected = false;
}

/* THE BAR */

void HpListener::setMaxHp(double value) {
    _maxHp = value;
    refreshFill();
}

void HpListener::setCurHp(double value) {
    _curHp = value;
    refreshFill();
}

void HpListener::refreshFill() {
    // 30 of 120 hit points give 25 percent; a maximum of zero gives an empty bar instead of a
    // division by zero.
    if (_hpProgressor) _hpProgressor->setPercentage(_maxHp > 0.0 ? static_cast<float>(_curHp / _maxHp * 100.0) : 0.0f);
}

void HpListener::showFor(double seconds) {
    _showTimeCount = seconds;
    if (_hpProgressorBarBack) _hpProgressorBarBack->setVisible(true);
    _needUpdate = true;
}

void HpListener::hide() {
    // Changes visibility alone: a running countdown goes on and ends through hideNow in update.
    if (_hpProgressorBarBack) _hpProgressorBarBack->setVisible(false);
}

void HpListener::hideNow() {
    _showTimeCount = 0.0;
    hide();
    _needUpdate = false;
}

void HpListener::show() {
    if (_showTimeCount <= 0.0) showFor(_showTime);
}

void HpListener::onHPChange(StatusSlot, const morvix::Value& value) {
    const double hp = value.asNumber(0.0);
    // Calls showFor and not show, so that a change during the countdown starts the full time
    // again.
    if (hp > 1.0) showFor(_showTime);
    if (hp < 1.0) hide();
    setCurHp(hp);
}
