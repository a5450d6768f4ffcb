/*
 * Drives a battle as a state machine stepped by update: ready time, running waves, waiting for the
 * last enemies, then the next stage or the win check. getStageData puts the state back to the
 * ready time for each stage and builds that stage's waves. The waves reach back through
 * g_rungameCenter for the enemy table, the icons and the arrows, so it must be set while they run.
 */
#include "app/game/center/rungame_center.h"

#include <string>

#include "app/game/center/config_center.h"
#include "app/game/center/enemypath_prompt.h"
#include "app/game/center/produce_monster.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/object/roles/test_player.h"
#include "app/game/other/support_function.h"
#include "app/ui/game_ui/game_hud.h"
#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/motion_actions.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

using morvix::Value;

namespace {

constexpr int kIconZ = -1;

// The returned pointer does not own the sprite. It stays usable only while the game layer keeps
// the node, so _sprite must not be used after that.
eng::Node* placeIcon(const char* image, eng::Vec2 pos) {
    const auto sprite = morvix::pFactory::spriteCreate(image);
    sprite->setPosition(pos);
    g_gameModel->_gameLayer->addChild(sprite, kIconZ);
    return sprite.get();
}

bool heroLives() {
    const TestPlayer* hero = g_gameModel != nullptr ? g_gameModel->_player : nullptr;
    return hero != nullptr && hero->_hasLive;
}

}  // namespace

RungameCenter::RungameCenter() = default;
RungameCenter::~RungameCenter() = default;

void RungameCenter::start() {
    const Value& instance = g_configCenter->_instanceData;
    _enemy = instance["enemy"];
    _createEnemy = instance["createEnemy"];
    _stage = instance["stage"];
    _sumStage = static_cast<int>(_stage.length());
    // The points must be known before placeIcons and getStageData, which look up positions in
    // them; getStageData in turn switches the icons placed just before it.
    const Value& points = g_configCenter->_tiledDataHash["createPoint"]["objects"];
    for (std::size_t i = 1; i <= points.length(); ++i) {
        _createPoints[static_cast<int>(points[i]["properties"]["pointId"].asInt())] =
            g_supFunction->getTieldObjPos(TiledRect::of(points[i]));
    }
    placeIcons();
    _curStageId = 1;
    getStageData(1);
    if (GameHud* hud = g_gameModel->_gameUILayer) {
        hud->setUpShowStage();
    }
}

void RungameCenter::placeIcons() {
    if (g_gameModel->_gameLayer == nullptr) {
        return;
    }
    for (std::size_t s = 1; s <= _stage.length(); ++s) {
        const Value& ids = _stage[s]["createPoint"];
        for (std::size_t i = 1; i <= ids.length(); ++i) {
            const int no = static_cast<int>(ids[i].asInt());
            const auto point = _createPoints.find(no);
            // Several stages may name the same point, which still gets one pair of icons. A point
            // absent from the map gets none.
            if (_sprite.contains(no) || point == _createPoints.end()) {
                continue;
            }
            eng::Node* active = placeIcon("creatpoint_icon1.png", point->second);
            active->setTag(kActiveIconTag);
            active->runAction(eng::RepeatForever::create(
                eng::Sequence::create({eng::ScaleTo::create(0.5f, 1.3f), eng::ScaleTo::create(0.5f, 1.0f)})));
            active->setVisible(false);
            _sprite[no] = {active, placeIcon("creatpoint_icon2.png", point->second)};
        }
    }
}

void RungameCenter::showActiveIcon(int pointNo, bool active) {
    const auto icons = _sprite.find(pointNo);
    if (icons != _sprite.end()) {
        icons->second.first->setVisible(active);
        icons->second.second->setVisible(!active);
    }
}

void RungameCenter::getStageData(int stage) {
    const Value& record = _stage[stage];
    _isRunning = false;
    _isWaitOver = false;
    _time = 0.0;
    _readyTime = record["readyTime"].asNumber();
    _createPointsNo = record["createPoint"];
    // All icons go idle first, so points used only by the previous stage do not stay active.
    for (const auto& [no, icons] : _sprite) {
        showActiveIcon(no, false);
    }
    for (std::size_t i = 1; i <= _createPointsNo.length(); ++i) {
        showActiveIcon(static_cast<int>(_createPointsNo[i].asInt()), true);
    }
    supplementaryRes(stage);
    g_gameCtrl->createAwardByStage(stage);
    _produceMonster.clear();
    for (std::size_t w = 1; w <= _createEnemy.length(); ++w) {
        const Value& wave = _createEnemy[w];
        if (wave["stageID"].asInt() != stage) {
            continue;
        }
        // Written before the wave is built, since its constructor reads it. The number is the
        // record's place in the whole schedule less one: the third record waits two extra frames
        // per spawn, whatever its stage.
        wave.set("diffFrame", static_cast<int>(w) - 1);
        const auto point = _createPoints.find(static_cast<int>(wave["createPoint"].asInt()));
        const eng::Vec2 pos = point != _createPoints.end() ? point->second : eng::Vec2{};
        _produceMonster.push_back(std::make_unique<ProduceMonster>(wave, pos, _produceIn));
    }
    placeArrows();
    // Only stage 1 asks for the pause that update triggers.
    _isNeedPause = stage == 1;
}

void RungameCenter::placeArrows() {
    // Remaining arrows are moved aside rather than destroyed, and this happens before the layer
    // test, so the map never keeps arrows of an earlier stage.
    for (auto& [no, arrow] : _enemypathPromptList) {
        _formerArrows.push_back(std::move(arrow));
    }
    _enemypathPromptList.clear();
    if (g_gameModel->_gameLayer == nullptr) {
        return;
    }
    for (std::size_t i = 1; i <= _createPointsNo.length(); ++i) {
        const int no = static_cast<int>(_createPointsNo[i].asInt());
        const auto point = _createPoints.find(no);
        if (point != _createPoints.end()) {
            _enemypathPromptList[no] = std::make_unique<enemypathPrompt>(g_supFunction->getNoByPoint(point->second));
        }
    }
}

void RungameCenter::supplementaryRes(int stage) {
    GameModel& model = *g_gameModel;
    const Value& record = _stage[stage];
    const int coin = static_cast<int>(record["coin"].asInt());
    const Value& items = record["resourceTrap"];
    // Stage 1 credits coins and traps directly. Later stages pass them to addShowAward instead,
    // with the coins wrapped as an award of id 0 and left out when there are none.
    if (stage == 1) {
        model.incMoney(coin);
        for (std::size_t i = 1; i <= items.length(); ++i) {
            model.incTrapData({static_cast<int>(items[i]["id"].asInt()), static_cast<int>(items[i]["num"].asInt())});
        }
        return;
    }
    if (coin > 0) {
        Value award = Value::newTable();
        award.set("id", 0);
        award.set("num", coin);
        model.addShowAward(award);
    }
    for (std::size_t i = 1; i <= items.length(); ++i) {
        model.addShowAward(items[i]);
    }
}

void RungameCenter::update(float dt) {
    _time += dt;
    // The order of these tests matters: a finished battle does nothing but wait for a revival, and
    // a due pause holds back the ready countdown and the waves.
    if (_hasOver) {
        // A revival after the win check found the hero dead: the check runs again once the hero lives.
        if (_winAwaitsHero && heroLives()) {
            // Cleared before the new check, so the following frames do not start further ones
            // while it is pending.
            _winAwaitsHero = false;
            checkIsWin();
        }
        return;
    }
    if (_isNeedPause) {
        // With a delay of 1, the first frame counts to 1 and passes, and the second reaches 2 and
        // pauses.
        if (++_pauseDtFram > _pauseDelayFram) {
            _isNeedPause = false;
            _pauseDtFram = 0;
            g_gameCtrl->UIPause();
        }
        return;
    }
    if (_isWaitOver) {
        if (g_gameModel->_liveEnemyCount == 0) {
            nextStage();
        }
        return;
    }
    if (!_isRunning) {
        GameHud* hud = g_gameModel->_gameUILayer;
        if (_time >= _readyTime) {
            _isRunning = true;
            if (hud != nullptr) hud->showReadyTime(std::nullopt);
        } else if (hud != nullptr) {
            hud->showReadyTime(static_cast<int>(_readyTime - _time));
        }
        return;
    }
    // A wave that finishes during its update is erased on the next frame. Nothing called from
    // wave->update may add or remove entries of _produceMonster, because erase_if is walking it.
    std::erase_if(_produceMonster, [dt](const std::unique_ptr<ProduceMonster>& wave) {
        if (wave->_isFinish) return true;
        wave->update(dt);
        return false;
    });
    // A stage without waves also gets here, and then only waits for the living enemies to reach
    // zero.
    if (_produceMonster.empty()) {
        _isWaitOver = true;
    }
}

void RungameCenter::nextStage() {
    ++_curStageId;
    GameHud* hud = g_gameModel->_gameUILayer;
    // After the last stage the id stands one past _sumStage, and _hasOver keeps update from going
    // on to another stage.
    if (_curStageId > _sumStage) {
        _hasOver = true;
        checkIsWin();
        return;
    }
    getStageData(_curStageId);
    if (hud != nullptr) {
        hud->stageFinishEff();
        hud->setUpShowStage();
    }
}

void RungameCenter::checkIsWin() {
    GameHud* hud = g_gameModel->_gameUILayer;
    if (hud == nullptr) {
        return;
    }
    // The hero is tested when the second is over, not now, so a death in between still withholds
    // the win. The lambda captures nothing and goes through the global, because this object may be
    // gone by then. A dead hero sets _winAwaitsHero, and after a revival update starts the check
    // again with a new delay.
    hud->runAction(eng::Sequence::create({eng::DelayTime::create(1.0f), eng::CallFunc::create([] {
                                              // The battle may have ended in the second.
                                              if (g_rungameCenter == nullptr) return;
                                              if (heroLives()) {
                                                  g_gameCtrl->gameWin();
                                              } else {
                                                  g_rungameCenter->_winAwaitsHero = true;
                                              }
                                          })}));
}

void RungameCenter::clear() {
    _produceMonster.clear();
    _enemypathPromptList.clear();
    _formerArrows.clear();
    _createPoints.clear();
    // Only the pointers are dropped; the icon nodes belong to the game layer.
    _sprite.clear();
    _enemy = Value();
    _createEnemy = Value();
    _stage = Value();
}
