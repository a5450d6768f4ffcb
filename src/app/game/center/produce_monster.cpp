/*
 * Runs one wave in two phases driven by update: a countdown with label and clock, then one enemy
 * per interval until the list is used up. _time serves both phases and is set back to zero at the
 * end of the countdown and after each spawn. When the last enemy is out the wave only raises
 * _isFinish; its owner removes it.
 */
#include "app/game/center/produce_monster.h"

#include <algorithm>
#include <cmath>

#include "app/game/center/audio_center.h"
#include "app/game/center/config_center.h"
#include "app/game/center/enemypath_prompt.h"
#include "app/game/center/object_center.h"
#include "app/game/center/rungame_center.h"
#include "app/game/config/level_value_ranges.h"
#include "app/game/fg_layer.h"
#include "app/game/game_model.h"
#include "app/game/other/type_info.h"
#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/base/color.h"
#include "engine/core/director.h"
#include "engine/scene/label.h"
#include "engine/skeleton/skeleton_animation.h"
#include "morvix/log.h"

using morvix::Value;

namespace {

constexpr float kLabelRise = 70.0f;
constexpr int kRedFrom = 3;
constexpr int kCountdownFontSize = 40;

void playSound(const char* name) {
    if (g_audioCenter != nullptr) {
        g_audioCenter->playSound(name);
    }
}

// The x of the clock and its countdown over a spawn point at x, on the foreground layer: above the point, moved
// in just enough to stay on the screen.
float onScreenX(const eng::Node& layer, float x) {
    const eng::Director& director = eng::Director::getInstance();
    const float left = director.getVisibleOrigin().x + kWaveClockHalfWidth;
    const float right = director.getVisibleOrigin().x + director.getVisibleSize().width - kWaveClockHalfWidth;
    const eng::Vec2 world = layer.convertToWorldSpace({x, 0.0f});
    return layer.convertToNodeSpace({std::clamp(world.x, left, right), world.y}).x;
}

}  // namespace

// _curDiffFrame is initialised from _diffFrame, so _diffFrame must stay declared before it.
// g_gameModel must exist by now, while its foreground layer may be null; label and clock are then
// created but not attached.
ProduceMonster::ProduceMonster(const Value& wave, eng::Vec2 pos, double produceIn)
    : _createPointNo(static_cast<int>(wave["createPoint"].asInt())),
      _createPoint(pos),
      _enemySeq(wave["enemySeq"]),
      _enemySum(static_cast<int>(wave["enemySeq"].length())),
      _award(level_values::held(wave["award"], level_values::kCoins)),
      _readyTime(level_values::held(wave["time"], level_values::kSeconds)),
      _diffFrame(static_cast<int>(wave["diffFrame"].asInt())),
      _curDiffFrame(_diffFrame),
      _produceIn(produceIn) {
    FgLayer* fg = g_gameModel->_FgLayer;
    const float x = fg != nullptr ? onScreenX(*fg, pos.x) : pos.x;
    _label = eng::Label::createWithSystemFont(std::to_string(static_cast<int>(_readyTime)), "", kCountdownFontSize);
    _label->setPosition({x, pos.y + kLabelRise});
    if (_readyTime <= kRedFrom) {
        // Marking the label red here keeps countdown() from enlarging it to 1.2 later, so a short
        // countdown stays at 0.8.
        _labelIsRed = true;
        _label->setTextColor(eng::Color4B(255, 0, 0, 255));
        _label->setScale(0.8f);
    }
    _clock = eng::SkeletonAnimation::createWithFile("skel_naozhong.json", "skel_naozhong.atlas");
    if (_clock) {
        _clock->setPosition({x, pos.y + kWaveClockRise});
        _clock->setScale(kWaveClockScale);
        _clock->setAnimation(0, "chuxian", false);
    }
    if (fg != nullptr) {
        if (_clock) fg->addChild(_clock, 0);
        // The higher z draws the number over the clock.
        fg->addChild(_label, 1);
    }
}

ProduceMonster::~ProduceMonster() {
    if (_label) {
        _label->removeFromParent();
    }
}

void ProduceMonster::update(float dt) {
    _time += dt;
    if (!_isRunning) {
        countdown();
        return;
    }
    if (_time < _produceIn) {
        return;
    }
    // The stagger counts frames, not seconds: with _diffFrame 2, two more frames pass after the
    // interval and the third spawns. Waves that started together thus do not all spawn in the same
    // frame.
    if (_curDiffFrame > 0) {
        --_curDiffFrame;
        return;
    }
    _curDiffFrame = _diffFrame;
    _time = 0.0;
    // Raised before the read because the sequence is indexed from 1.
    ++_enemyCount;
    produceMonster(static_cast<int>(_enemySeq[_enemyCount].asInt()));
    if (_enemyCount >= _enemySum) {
        _isFinish = true;
        if (g_rungameCenter != nullptr) {
            g_rungameCenter->showActiveIcon(_createPointNo, false);
        }
    }
}

void ProduceMonster::countdown() {
    // Truncated, so 4.9 seconds left show as 4, and 0 stands during the last second.
    const int t = static_cast<int>(_readyTime - _time);
    _label->setVisible(true);
    if (t <= kRedFrom && !_labelIsRed) {
        _labelIsRed = true;
        _label->setTextColor(eng::Color4B(255, 0, 0, 255));
        _label->setScale(1.2f);
    }
    // Sound and clock animation run once per new number, not once per frame.
    if (t != _clockLastNum) {
        _label->setString(std::to_string(t));
        playSound("sound_counttime");
        if (_clock) _clock->setAnimation(0, "jishi", false);
        _clockLastNum = t;
    }
    if (_time >= _readyTime) {
        endCountdown();
    }
}

void ProduceMonster::endCountdown() {
    _time = 0.0;
    _isRunning = true;
    if (g_rungameCenter != nullptr) {
        // Waves may share a spawn point. The first to end its countdown finishes the arrow and
        // erases it, and later ones find none.
        auto& arrows = g_rungameCenter->_enemypathPromptList;
        if (const auto arrow = arrows.find(_createPointNo); arrow != arrows.end()) {
            arrow->second->finish();
            arrows.erase(arrow);
        }
    }
    _label->removeFromParent();
    _label.reset();
    if (_clock) {
        // setAnimation returns the length of the exit animation, which delays the removal until it
        // has played. The clock then removes itself, so the wave can drop its pointer now.
        const float gone = _clock->setAnimation(0, "xiaoshi", false);
        _clock->runAction(
            eng::Sequence::create({eng::DelayTime::create(gone), eng::Hide::create(), eng::RemoveSelf::create()}));
        _clock.reset();
    }
}

void ProduceMonster::produceMonster(int key) {
    // key selects a row of the level's enemy table, and that row names the enemy id and level. An
    // unknown key spawns nothing, but update has already counted it, so the wave still ends.
    const Value& entry = g_rungameCenter->_enemy[key];
    if (!entry.isTable()) {
        morvix::logf("ProduceMonster: enemy %d is not in the level's enemy table; skipped", key);
        return;
    }
    const Value record = g_configCenter->getEnemyData(static_cast<int>(entry["enemyId"].asInt()),
                                                      static_cast<int>(entry["enemyLevel"].asInt()));
    Value pos = Value::newTable();
    pos.set("x", _createPoint.x);
    pos.set("y", _createPoint.y);
    record.set("pos", pos);
    Value award = Value::newTable();
    // The wave's coins are shared out and rounded down: 100 coins over 7 enemies give 14 each, 98
    // in all.
    award.set("coin", static_cast<int>(std::floor(_award / _enemySum)));
    record.set("award", award);
    if (const TypeItem* item = TypeInfo::lookup(record["properties"]["name"].asString(), "enemy")) {
        g_objectCenter->create(*item, record);
    }
    playSound("sound_timego");
}
