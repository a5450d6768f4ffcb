/*
 * Connects to the behaviour, direction and speed slots of its actor during construct and passes
 * their changes on to the actor's skin. A behaviour change picks and starts an animation, a speed
 * change rescales the run animation, and a direction change may look into the runner's current job
 * for its path. The last behaviour and speed are remembered, so that a repeated value does
 * nothing. Both checkDead and clear disconnect, and _connected makes the second of them harmless.
 */
#include "app/game/ctrl/listener/behaviour_listener.h"

#include <array>
#include <string_view>

#include "app/game/center/novice_guide_center.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/manager/speed_mgr.h"
#include "app/game/object/actor/actor.h"
#include "app/game/object/roles/test_player.h"
#include "app/game/object/skin/skin_base.h"
#include "engine/skeleton/skeleton_animation.h"

namespace {

// disconnect walks this list, so it has to name the same slots that begin connects.
constexpr std::array<StatusSlot, 3> kSlots = {StatusSlot::curBehaviourState, StatusSlot::curDir, StatusSlot::curSpeed};
constexpr std::array<std::string_view, 4> kDeaths = {"dead_pt", "dead_dc", "dead_ss", "dead_td"};
constexpr double kFrameDelay = 0.15;
// The run animation is drawn for enemies at two thirds of their running pace.
constexpr double kEnemyRunPace = 1.5;

bool isBreath(std::string_view name) {
    return name == "breath_1" || name == "breath_2";
}

}  // namespace

/* LIFE CYCLE */

void BehaviourListener::construct(Object* owner, const morvix::Value& args) {
    // The base call comes first, because begin needs _object and connects nothing while it is
    // null.
    Control::construct(owner, args);
    begin();
}

void BehaviourListener::begin() {
    // construct has already called this once; the _connected test keeps a later call from
    // connecting the slots twice.
    if (_object == nullptr || _connected) return;
    _object->statusEvent(StatusSlot::curBehaviourState).connect(this, &BehaviourListener::onStatusChange);
    _object->statusEvent(StatusSlot::curDir).connect(this, &BehaviourListener::onChangeDir);
    _object->statusEvent(StatusSlot::curSpeed).connect(this, &BehaviourListener::onChangeSpeed);
    _connected = true;
}

void BehaviourListener::checkDead() {
    // Comes before the base call because disconnect reads _object, which must not be read once the
    // base has let go of the actor.
    disconnect();
    Control::checkDead();
}

void BehaviourListener::clear() {
    disconnect();
    Control::clear();
}

void BehaviourListener::disconnect() {
    if (!_connected) return;
    for (const StatusSlot slot : kSlots) _object->statusEvent(slot).disconnect(this);
    _connected = false;
}

/* STATUS EVENTS */

bool BehaviourListener::isHero() const {
    return dynamic_cast<const TestPlayer*>(_object) != nullptr;
}

// "breath" plays as "breath_1", zeroes _breathDt and sets both sub-states to 1. "breath_2" leaves
// _behaviourActState as it is and sets _damageActState to 1. "run" gives 0 and 2. "hurt_1" gives 0
// and leaves _damageActState untouched, so the value from before the hurt stays.
std::string BehaviourListener::heroBehaviour(const std::string& name) const {
    GameModel& model = *g_gameModel;
    const std::string played = name == "breath" ? "breath_1" : name;
    // The director switches between the two breaths by the length of each; a breath it picked keeps it switching.
    if (name == "breath") {
        model._breathDt = 0.0;
        model._behaviourActState = 1;
    } else if (!isBreath(name)) {
        model._behaviourActState = 0;
    }
    if (played != "hurt_1" && played != "hurt_2") {
        model._damageActState = isBreath(played) ? 1 : played == "run" ? 2 : 0;
    }
    return played;
}

void BehaviourListener::onStatusChange(StatusSlot, const morvix::Value& behaviourName) {
    const std::string name(behaviourName.asString());
    if (name == curBehaviour) return;
    auto& actor = static_cast<Actor&>(*_object);
    if (g_speedMgr != nullptr) g_speedMgr->onSpeed(actor);
    const bool hero = isHero() && g_gameModel != nullptr;
    curBehaviour = hero ? heroBehaviour(name) : name;
    std::string played = curBehaviour;
    const bool bound = g_noviceGuideCenter != nullptr && g_noviceGuideCenter->_playerBehaviourStatus == 1;
    SkinBase* skin = actor._skin;
    // Here only the played animation becomes "breath_3"; curBehaviour keeps the behaviour that was
    // asked for, since the repeat test above compares against it. This branch also skips the reset
    // to the setup pose.
    if (hero && (g_gameModel->_lvType == enumValue(LvType::LuckLv) || bound)) {
        played = "breath_3";
    } else if (skin != nullptr && skin->_skeleton) {
        skin->_skeleton->setToSetupPose();
    }
    // An actor without a skin still gets its curBehaviour and the hero's sub-states updated above.
    if (skin == nullptr) return;
    const bool once = std::find(kDeaths.begin(), kDeaths.end(), played) != kDeaths.end();
    actor._curAniTime = skin->play(played, !once, played == "run" ? 1.5 : 1.0, kFrameDelay).value_or(0.0);
}

void BehaviourListener::onChangeSpeed(StatusSlot, const morvix::Value& speed) {
    const double value = speed.asNumber(0.0);
    if (value == curMotionSpeed) return;
    curMotionSpeed = value;
    const std::string_view behaviour = _object->getStatus(StatusSlot::curBehaviourState).asString();
    const double base = _object->getPropValue(behaviour).asNumber(0.0);
    if (base <= 0.0 || behaviour != "run" || _object->_skin == nullptr) return;
    // With a base pace of 80 and a speed of 120 the hero's scale is 120 / 80 = 1.5 and an enemy's
    // is 120 * 1.5 / 80 = 2.25. The base test above keeps the division from a zero base.
    _object->_skin->setTimeScale(value * (isHero() ? 1.0 : kEnemyRunPace) / base);
}

Direction BehaviourListener::lookAhead(Direction dir) const {
    if (dir != Direction::Up && dir != Direction::Down) return dir;
    const LogicCtrl* runner = _object->_logicCtrl;
    const StateSlotId slot = fsmTables().stateNameToInfo.findSlot("curJob");
    if (runner == nullptr || slot >= runner->_runningStateSet.size()) return dir;
    const Control* job = runner->_runningStateSet[slot];
    const std::vector<eng::Vec2>* path = job != nullptr ? job->path() : nullptr;
    if (path == nullptr || path->size() <= 2) return dir;
    const float x = (*path)[1].x;
    // Compares with point 1, not point 0. For x values 40, 40, 40, 104 the loop stops at index 3
    // and gives Right; a path that never leaves the column keeps the direction passed in.
    for (std::size_t i = 2; i < path->size(); ++i) {
        if ((*path)[i].x != x) return (*path)[i].x > x ? Direction::Right : Direction::Left;
    }
    return dir;
}

void BehaviourListener::onChangeDir(StatusSlot, const morvix::Value& dir) {
    const Direction facing = lookAhead(static_cast<Direction>(static_cast<int>(dir.asNumber(0.0))));
    // Up or Down left over here means no sideways turn was found, so curToword and the skin keep
    // their last facing.
    if (facing == Direction::Up || facing == Direction::Down) return;
    _object->setStatus(StatusSlot::curToword, enumValue(facing), true);
    if (SkinBase* skin = _object->_skin) skin->updateToword(facing);
}
