/*
 * Steps one small state machine per frame: the cooldown runs first, then the test for a start,
 * then the running activation. _isStart marks an activation in progress, _isCd a cooldown, and
 * _playerHasTrigger that the hero has not left the cell since the last completed use. Completing
 * sets the last two and passes the start on to the targets. Targets are kept as tile ids and
 * looked up at each use, so a device filed later is still found.
 */
#include "app/game/object/environment_device/switch.h"

#include <algorithm>
#include <string>

#include "app/game/center/config_center.h"
#include "app/game/center/dec_frame_center.h"
#include "app/game/ctrl/support/state_show.h"
#include "app/game/game_model.h"
#include "app/game/object/environment_device/switchable_device.h"
#include "app/game/object/roles/test_player.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "morvix/log.h"
#include "morvix/package_factory.h"

namespace {

constexpr const char* kTargetKeys[Switch::kMaxTargets] = {"tiledTarget", "tiledTarget1", "tiledTarget2", "tiledTarget3",
                                                          "tiledTarget4"};
constexpr int kStartOrder = -100;
constexpr int kOverlayOrder = 10;
constexpr int kRingOrder = 999;
constexpr float kRingRise = 0.3f;  // of the hero's art height

// The hero stands idle in any of its breathing animations; it moves on from the first once that has played.
bool breathes(const TestPlayer& hero) {
    const std::string_view state = hero.getStatus(StatusSlot::curBehaviourState).asString();
    return state == "breath" || state == "breath_1" || state == "breath_2";
}

// Whether a tile-map object of that id lies on a layer that makes devices (placed, or sealed in a box).
bool namesMapDevice(std::int64_t tiledId) {
    for (const char* layer : {"envDev", "award"}) {
        const morvix::Value& objects = g_configCenter->_tiledDataHash[layer]["objects"];
        // Indexes run from 1 to the length inclusive.
        for (std::size_t i = 1; i <= objects.length(); ++i) {
            if (objects[i]["id"].asInt() == tiledId) return true;
        }
    }
    return false;
}

}  // namespace

void Switch::construct(Object* owner, const morvix::Value& args) {
    EnvDeviceBase::construct(owner, args);
    _costTime = dataNumber("costTime");
    _cd = dataNumber("cd");
    // The count starts full but _isCd is still false, so a new switch can be used at once.
    _cdCount = _cd;
    if (const morvix::Value& opt = _tiledData["opt"]; opt.isNumber()) _optTime = static_cast<int>(opt.asInt());
    for (const char* key : kTargetKeys) {
        const morvix::Value& id = _tiledData[key];
        // Reading stops at the first key without a number: with tiledTarget and tiledTarget2 set
        // but no tiledTarget1, just the first target is kept.
        if (!id.isNumber()) break;
        _targetTiledId.push_back(static_cast<int>(id.asInt()));
    }
    addToWorld(kStartOrder);
    _switchOpen = morvix::pFactory::spriteCreate("env_switchup_1.png");
    _node->addChild(_switchOpen);
    _switchClose = bottomUpBar(SupportFunction::getPng("env_switchdown_1"));
    _switchOff = morvix::pFactory::spriteCreate("env_switchoff_1.png");
    // The cast gives both list entries the same pointer type, which the braced list needs to be
    // deduced.
    for (const std::shared_ptr<eng::Node>& overlay : {std::static_pointer_cast<eng::Node>(_switchClose), _switchOff}) {
        overlay->setVisible(false);
        _node->addChild(overlay, kOverlayOrder);
    }
}

void Switch::init(const morvix::Value& args) {
    EnvDeviceBase::init(args);
    // mayStart asks this center about the same id, so a start is considered just on the frames it
    // grants.
    g_decFrameCenter->addObj(_objectId);
    // Reports only: an unknown id stays in the list, and freeTarget finds nothing for it.
    reportUnknownTargets();
}

void Switch::clear() {
    // The ring is a child of the hero's node, not of the switch's, so removing the switch's own
    // node would leave it behind.
    removeProgressBar();
    EnvDeviceBase::clear();
}

void Switch::reportUnknownTargets() const {
    for (const int id : _targetTiledId) {
        if (!namesMapDevice(id)) {
            morvix::logf("level %d: switch tile %lld names target tile %d, which is no device; it is skipped",
                         g_gameModel->_tollgateId, static_cast<long long>(_tiledData["tiledID"].asInt()), id);
        }
    }
}

void Switch::update(float dt) {
    EnvDeviceBase::update(dt);
    if (!_isCanUse) return;
    coolDown(dt);
    const TestPlayer* hero = g_gameModel->_player;
    if (hero == nullptr) return;
    // Leaving the cell is what releases the latch set by complete; until then neither a start nor
    // a running activation is possible.
    if (hero->_posNo != _posNo) _playerHasTrigger = false;
    if (mayStart()) beginActivation();
    // An activation begun on the line above already counts this frame's dt.
    if (!_playerHasTrigger && _isStart) runActivation(dt);
}

void Switch::coolDown(float dt) {
    if (!_isCd) return;
    _cdCount -= dt;
    if (_cdCount <= 0.0) {
        // Refilled here for the next round; the overlay goes away in the same step.
        _cdCount = _cd;
        _isCd = false;
        showOverlay(false);
    } else {
        // The share still to wait: with a cooldown of 4 s and 1 s left, the bar stands at 25
        // percent.
        showOverlay(true, static_cast<float>(100.0 * _cdCount / _cd));
    }
}

// Reads the hero without a null test, so update must have checked it first. The idle pose matters
// for starting alone: runActivation does not ask for it again, and only leaving the cell or the
// ground breaks a running activation.
bool Switch::mayStart() const {
    const TestPlayer& hero = *g_gameModel->_player;
    return g_decFrameCenter->objIsUpdate(_objectId) && !_playerHasTrigger && !_isStart && !_isCd && breathes(hero) &&
           hero._posNo == _posNo && hero._spaceZ.ground && anyTargetFree();
}

void Switch::beginActivation() {
    state_show::sound("sound_kaiguan");
    _isStart = true;
    _costTimeCount = 0.0;
    createProgressBar(*g_gameModel->_player);
    showOverlay(true);
}

void Switch::runActivation(float dt) {
    const TestPlayer& hero = *g_gameModel->_player;
    if (hero._posNo != _posNo || !hero._spaceZ.ground) {
        // All progress is lost, but no use is spent and neither cooldown nor latch is set, so the
        // hero can start again from zero.
        abandon();
        return;
    }
    _costTimeCount += dt;
    if (_progressBar)
        _progressBar->setPercentage(static_cast<float>(std::min(100.0, 100.0 * _costTimeCount / _costTime)));
    if (_costTimeCount < _costTime) return;
    // With every target busy the switch waits at full, rather than spend a use on nothing.
    if (anyTargetFree()) complete();
}

void Switch::complete() {
    // Only a limited switch counts its uses; an empty _optTime skips this and the test at the end.
    if (_optTime) --*_optTime;
    _playerHasTrigger = true;
    _isStart = false;
    _costTimeCount = 0.0;
    removeProgressBar();
    // The overlay is left as beginActivation showed it; coolDown takes it over on the next update.
    _isCd = true;
    _cdCount = _cd;
    for (const int id : _targetTiledId) {
        // Each target is looked up afresh, and one that is busy or not filed is passed over
        // without holding up the others.
        if (SwitchableDevice* target = freeTarget(id)) target->startChange();
    }
    // The last use still starts its targets above. With 1 use left the count falls to 0, the
    // switch hides, and update stops short of all its work from then on.
    if (_optTime && *_optTime < 1) {
        _node->setVisible(false);
        _isCanUse = false;
    }
}

void Switch::abandon() {
    _isStart = false;
    _costTimeCount = 0.0;
    removeProgressBar();
    showOverlay(false);
}

void Switch::showOverlay(bool shown, float percent) {
    _switchClose->setVisible(shown);
    _switchOff->setVisible(shown);
    // The percentage matters only while shown, so hiding leaves the bar's last value in place.
    if (shown) _switchClose->setPercentage(percent);
}

SwitchableDevice* Switch::freeTarget(int tiledId) {
    const auto& filed = g_gameModel->_tiledIdForObject;
    const auto found = filed.find(tiledId);
    // The files hold plain Object pointers, so the cast also sorts out devices that cannot be
    // switched: they give null, like an unknown id or a busy device.
    auto* target = found != filed.end() ? dynamic_cast<SwitchableDevice*>(found->second) : nullptr;
    return target != nullptr && !target->getIsBusy() ? target : nullptr;
}

bool Switch::anyTargetFree() const {
    // An empty target list gives false, so a switch without targets never starts.
    return std::any_of(_targetTiledId.begin(), _targetTiledId.end(), [](int id) { return freeTarget(id) != nullptr; });
}

/* PROGRESS RING */

void Switch::createProgressBar(Object& actor) {
    // Drops any earlier ring first, so that the hero never carries two from this switch.
    removeProgressBar();
    _progressBarBack = morvix::pFactory::spriteCreate(SupportFunction::getPng("frame_number_yuan"));
    // Set at 0.3 of the hero's art height: 30 up for art 100 high.
    _progressBarBack->setPosition(0.0f, actor._themeSize.height * kRingRise);
    _progressBar =
        eng::ProgressTimer::create(morvix::pFactory::spriteCreate(SupportFunction::getPng("fill_time_yuan")));
    _progressBar->setType(eng::ProgressTimer::Type::RADIAL);
    _progressBar->setPercentage(0.0f);
    const eng::Size size = _progressBarBack->getContentSize();
    _progressBar->setPosition(size.width / 2.0f, size.height / 2.0f);
    _progressBarBack->addChild(_progressBar);
    actor._node->addChild(_progressBarBack, kRingOrder);
}

void Switch::removeProgressBar() {
    // Having no ring is a normal case, as clear calls this whether or not an activation runs.
    if (!_progressBarBack) return;
    _progressBarBack->removeFromParent();
    _progressBarBack.reset();
    _progressBar.reset();
}
