/*
 * Turns the Begin, Move and End of a touch into a drop of a dragged trap or tower, a scroll of the
 * map, or a tap. Begin notes the touched cell and arms either an item or tower id or a scroll.
 * Move builds the drag widget or shifts the world, and End finishes what is pending. The touch
 * counts as a tap only when no widget was dragged and the model says it has not moved. The model
 * must exist from start() on, since model() dereferences g_gameModel unchecked.
 */
#include "app/game/center/player_interaction_center.h"

#include <array>
#include <cmath>

#include "app/game/center/config_center.h"
#include "app/game/center/luck_center.h"
#include "app/game/center/novice_guide_center.h"
#include "app/game/ctrl/listener/hp_listener.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/fg_layer.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/object/roles/test_player.h"
#include "app/global_var.h"
#include "app/ui/game_ui/game_hud.h"
#include "app/ui/wdiget/attack_range_wdiget.h"
#include "app/ui/wdiget/build_tower_wdiget.h"
#include "app/ui/wdiget/build_trap_wdiget.h"
#include "app/ui/wdiget/map_cells.h"
#include "engine/core/director.h"
#include "engine/scene/sprite.h"

namespace {

// Half the width and height of the tappable middle of a tower cell, as a share of the cell: in a
// cell 80 wide, a tap less than 30 from the centre hits the tower.
constexpr float kTowerTapReach = 0.375f;

GameModel& model() {
    return *g_gameModel;
}

bool isLuckLevel() {
    return model()._lvType == static_cast<int>(LvType::LuckLv);
}

void resumeWhenPaused() {
    if (model()._gameIsPause) g_gameCtrl->UIResume();
}

void hideSelectFrame() {
    if (GameHud* hud = model()._gameUILayer) hud->showSelectBuild();
}

}  // namespace

PlayerInteractionCenter::PlayerInteractionCenter() = default;
PlayerInteractionCenter::~PlayerInteractionCenter() = default;

void PlayerInteractionCenter::start() {
    model()._touchEvent->connect(this, [this](eng::Touch* touch, std::string_view name) { dealTouch(touch, name); });
    const float screenWidth = eng::Director::getInstance().getVisibleSize().width;
    // The map scrolls only when it is at least 80 wider than the screen: on a screen 1000 wide, a
    // map of 1079 is locked and one of 1080 scrolls.
    _isLockTouchMove = model()._mapSize.width < screenWidth + kScrollMargin;
    // Hands out the address of a member, so the function must not outlive this object; clear()
    // takes it back.
    g_playerInteractionSwitch = [this] { return &_enableInter; };
}

void PlayerInteractionCenter::clear() {
    if (g_gameModel != nullptr && model()._touchEvent) model()._touchEvent->disconnect(this);
    g_playerInteractionSwitch = nullptr;
    // Their sprites go with the HUD; nothing is built or resumed.
    _buildTrapWdiget.reset();
    _buildTowerWdiget.reset();
    _itemId.reset();
    _towerId.reset();
    _touchMapNo = 0;
    _hasMoveMap = false;
}

void PlayerInteractionCenter::dealTouch(eng::Touch*, std::string_view touchName) {
    if (!_enableInter) return;
    if (touchName == "Begin") {
        touchBegin();
    } else if (touchName == "Move") {
        touchMoved();
    } else if (touchName == "End") {
        touchEnded();
    }
}

bool PlayerInteractionCenter::accepting() const {
    const GameHud* hud = model()._gameUILayer;
    return hud == nullptr || hud->_valid;
}

// When the lower bound lies above the upper one, the upper one wins. A map shorter than the screen
// is thus pinned to y = 0 while scrolling, a case std::clamp does not allow.
eng::Vec2 PlayerInteractionCenter::clamp(eng::Vec2 p, float left, float right, float down, float up) {
    p.x = std::min(std::max(p.x, left), right);
    p.y = std::min(std::max(p.y, down), up);
    return p;
}

/* BEGIN */

void PlayerInteractionCenter::touchBegin() {
    if (!accepting()) return;
    GameModel& m = model();
    const eng::Vec2 point = m._curTouchBeginPoint;
    // From here on the position is in map coordinates, with the current scroll taken out; cell 0
    // means the touch hit no cell.
    _touchPos = point - m._originPoint;
    _touchMapNo = map_cells::cellAt(_touchPos).value_or(0);
    if (const GameHud* hud = m._gameUILayer) {
        if (const std::optional<int> slot = hud->getTouchItemIdx(point)) {
            // Slots count from 1 and the list from 0: slot 3 needs at least three entries and
            // reads index 2.
            if (static_cast<std::size_t>(*slot) <= m._trap.size()) _itemId = m._trap[*slot - 1].id;
        }
        if (const std::optional<int> slot = hud->getTouchTowerIdx(point)) {
            const std::vector<int>& towers = m._canBuildTowerData;
            if (static_cast<std::size_t>(*slot) <= towers.size()) {
                const int id = towers[static_cast<std::size_t>(*slot) - 1];
                // A tower the player cannot pay for is not armed, so a touch on it can still
                // become a scroll.
                if (m.getMoney() >= g_configCenter->getTowerData(id, 1)["properties"]["cost"].asNumber()) _towerId = id;
            }
        }
    }
    _hasMoveMap = !_itemId && !_towerId && !_isLockTouchMove;
    _scrollTo = m._originPoint;
}

/* MOVE */

void PlayerInteractionCenter::touchMoved() {
    if (!accepting()) return;
    GameModel& m = model();
    const eng::Vec2 point = m._curTouchPoint;
    const eng::Vec2 d = point - m._curTouchBeginPoint;
    // More than 10 on either axis starts the drag, so (10, 10) builds nothing and (11, 0) does.
    // Once the widget exists it follows each move, even back inside that distance.
    const bool passed = std::abs(d.x) > kDragStart || std::abs(d.y) > kDragStart;
    const eng::Vec2 ghostAt{point.x, point.y + kTouchOffsetY};
    if (_itemId && !_buildTrapWdiget && passed) _buildTrapWdiget = std::make_unique<BuildTrapWdiget>(*_itemId);
    if (_buildTrapWdiget) {
        _buildTrapWdiget->ghost()->setPosition(ghostAt);
        _buildTrapWdiget->updateTargetNo();
    }
    if (_towerId && !_buildTowerWdiget && passed) _buildTowerWdiget = std::make_unique<BuildTowerWdiget>(*_towerId);
    if (_buildTowerWdiget) {
        _buildTowerWdiget->ghost()->setPosition(ghostAt);
        _buildTowerWdiget->updateTargetNo();
    }
    if (_hasMoveMap) {
        const eng::Size screen = eng::Director::getInstance().getVisibleSize();
        // d runs from the start of the touch and _originPoint stays fixed until the end, so
        // repeated moves do not add up. With a map 1600 wide on a screen of 1000, x stays between
        // -600 and 0.
        _scrollTo = clamp(m._originPoint + d, -(m._mapSize.width - screen.width), 0.0f,
                          -(m._mapSize.height - screen.height), 0.0f);
        placeWorld(_scrollTo);
    }
}

void PlayerInteractionCenter::placeWorld(const eng::Vec2& at) {
    GameModel& m = model();
    if (m._gameLayer != nullptr) m._gameLayer->setPosition(at);
    // The overlay is the world layer's child and keeps its place on the screen.
    if (m._bgUILayer != nullptr) m._bgUILayer->setPosition(-at.x, -at.y);
}

/* END */

std::unique_ptr<BuildTrapWdiget> PlayerInteractionCenter::takeTrapDrag() {
    _itemId.reset();
    return std::move(_buildTrapWdiget);
}

std::unique_ptr<BuildTowerWdiget> PlayerInteractionCenter::takeTowerDrag() {
    _towerId.reset();
    return std::move(_buildTowerWdiget);
}

void PlayerInteractionCenter::touchEnded() {
    if (!accepting()) return;
    if (g_noviceGuideCenter != nullptr) g_noviceGuideCenter->forceOver();
    // One drop per touch: of a touch that dragged both an item and a tower, the tower stays for the next one.
    if (_buildTrapWdiget) {
        // The returned pointer keeps the widget alive until remove() is done, while the member is
        // already empty.
        takeTrapDrag()->remove();
        return;
    }
    if (_buildTowerWdiget) {
        takeTowerDrag()->remove();
        return;
    }
    // Nothing was dragged: the next touch arms only what lies under its own start.
    _itemId.reset();
    _towerId.reset();
    GameModel& m = model();
    if (!m._touchIsMoved) {
        // A scroll too short to count puts the map back, so that what is drawn is what a tap hits.
        if (_hasMoveMap) placeWorld(m._originPoint);
        // The tap goes to the first taker: a luck good, then a tower's range, then the road.
        // Changing the order changes what a tap on overlapping targets does.
        if (isLuckLevel() && collectLuckGood()) return;
        if (showTowerRange()) return;
        walkTo();
        return;
    }
    if (_hasMoveMap) {
        // The scroll is committed only here; the next touch subtracts this origin to find its
        // cell.
        m._originPoint = _scrollTo;
        placeWorld(_scrollTo);
    }
}

bool PlayerInteractionCenter::collectLuckGood() {
    return g_luckCenter != nullptr && g_luckCenter->collectAt(_touchPos);
}

bool PlayerInteractionCenter::showTowerRange() {
    const GameModel& m = model();
    if (_touchMapNo == 0) return false;
    const std::optional<int> mark = map_cells::markOf(_touchMapNo);
    if (mark != map_cells::kTowerPlace && mark != map_cells::kSpecialPlace) return false;
    const eng::Vec2 centre = map_cells::centreOf(_touchMapNo);
    // The cell's mark alone is not enough: the tap must be near the centre and a tower must stand
    // there. Otherwise the tap falls through to walkTo().
    if (std::abs(_touchPos.x - centre.x) >= kTowerTapReach * m._gridSize.width ||
        std::abs(_touchPos.y - centre.y) >= kTowerTapReach * m._gridSize.height || !m.queryTower(_touchMapNo)) {
        return false;
    }
    AttackRangeWdiget::show({.pos = centre});
    return true;
}

void PlayerInteractionCenter::walkTo() {
    GameModel& m = model();
    // A tap beside the road is moved onto it: the points g_touchRoadErrorRange away in +y, +x, -y
    // and -x are tried in that order, and the first on a passable cell wins. If none is, the tap
    // does nothing and a paused battle stays paused.
    if (_touchMapNo == 0 || map_cells::roadOf(_touchMapNo) != map_cells::kPassableRoad) {
        const float reach = static_cast<float>(g_touchRoadErrorRange);
        const std::array<eng::Vec2, 4> probes = {eng::Vec2{0, reach}, {reach, 0}, {0, -reach}, {-reach, 0}};
        std::optional<int> road;
        for (const eng::Vec2& probe : probes) {
            road = map_cells::cellAt(_touchPos + probe);
            if (road && map_cells::roadOf(*road) == map_cells::kPassableRoad) break;
            // Forgets a cell that is not passable, so that the check after the loop sees an empty
            // result when the last probe fails too.
            road.reset();
        }
        if (!road) return;
        _touchMapNo = *road;
    }
    // Comes before the checks on the hero, so a tap on the road ends the pause even where he is
    // not sent walking.
    resumeWhenPaused();
    TestPlayer* hero = m._player;
    if (hero == nullptr) return;
    // A tap on the hero's own cell shows his health and still goes on to the run below.
    if (_touchMapNo == hero->_posNo && hero->_hpListerner != nullptr) hero->_hpListerner->show();
    if (isLuckLevel()) return;
    if (g_noviceGuideCenter != nullptr && g_noviceGuideCenter->_playerBehaviourStatus == 1) return;
    const eng::Vec2 centre = map_cells::centreOf(_touchMapNo);
    runHeroTo(*hero, centre);
    if (m._FgLayer != nullptr) m._FgLayer->setPlayerDest(centre);
}

void PlayerInteractionCenter::runHeroTo(TestPlayer& hero, const eng::Vec2& destination) {
    if (hero._logicCtrl == nullptr) return;
    morvix::Value point = morvix::Value::newTable();
    point.set("x", destination.x);
    point.set("y", destination.y);
    morvix::Value data = morvix::Value::newTable();
    data.set("destination", point);
    data.set("moveType", "run");
    hero._logicCtrl->addWaitStatus(createStateData("goToPos", "GoToPosCtrl", data));
}

/* CANCEL FROM THE DIRECTOR */

void PlayerInteractionCenter::cancelAllBuild() {
    // At most one drag is ended per call, the trap first. An id that is armed but has no widget
    // yet counts as nothing pending, and the pause is then left alone.
    if (_buildTrapWdiget) {
        takeTrapDrag()->remove();
    } else if (_buildTowerWdiget) {
        takeTowerDrag()->remove();
    } else {
        return;
    }
    resumeWhenPaused();
    hideSelectFrame();
}
