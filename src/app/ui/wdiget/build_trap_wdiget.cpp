/*
 * Carries a trap or an item from the bar to the map. The constructor first settles which cells are
 * allowed, either as a fixed set in _canBuildNos or through a rule asked per cell, then marks them
 * and makes the ghost. During the drag targetChanged moves the catapult's landing marks. The drop
 * goes to build(), which uses an item, sends the hero off or passes on to buildTrap, and tearDown
 * takes the marks away.
 */
#include "app/ui/wdiget/build_trap_wdiget.h"

#include "app/game/center/award_center.h"
#include "app/game/center/config_center.h"
#include "app/game/center/object_center.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/fg_layer.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/object/directed.h"
#include "app/game/object/object.h"
#include "app/game/object/roles/test_player.h"
#include "app/game/other/support_function.h"
#include "app/game/other/type_info.h"
#include "app/ui/game_ui/game_ui_layer.h"
#include "app/ui/game_ui/ui_sound.h"
#include "app/ui/wdiget/attack_range_wdiget.h"
#include "app/ui/wdiget/map_cells.h"
#include "app/ui/wdiget/select_dir_wdiget.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

namespace {

constexpr int kMarksZ = 1000;
constexpr int kTeleportReach = 1000;
constexpr std::uint8_t kUnturnedOpacity = 160;

using map_cells::neighbour;

// Items are used on the hero, not built.
bool isItem(int id) {
    return id > 100;
}

// Gives 0 when there is no hero.
int heroCell() {
    return g_gameModel->_player != nullptr ? g_gameModel->_player->_posNo : 0;
}

bool passable(std::optional<int> no) {
    return no && map_cells::roadOf(*no) == map_cells::kPassableRoad;
}

// For the ice rule anything but "no road" counts as road, and so does whatever lies beyond the grid.
bool iceRoad(std::optional<int> no) {
    return !no || map_cells::roadOf(*no) != -1;
}
// True when the road runs sideways through m: m is road and so is its left or right neighbour.
// Being off the grid also counts as true.
bool across(std::optional<int> m) {
    return iceRoad(m) && (!m || iceRoad(neighbour(*m, Direction::Left)) || iceRoad(neighbour(*m, Direction::Right)));
}
// The same test for a road running up or down through m.
bool along(std::optional<int> m) {
    return iceRoad(m) && (!m || iceRoad(neighbour(*m, Direction::Down)) || iceRoad(neighbour(*m, Direction::Up)));
}

std::optional<int> beside(std::optional<int> no, Direction dir) {
    return no ? neighbour(*no, dir) : std::nullopt;
}

// Map objects are counted from 1; spawn points sharing a cell collapse into one entry.
std::set<int> spawnCells() {
    std::set<int> cells;
    const morvix::Value& objects = g_configCenter->_tiledDataHash["createPoint"]["objects"];
    for (std::size_t i = 1; i <= objects.length(); ++i) {
        cells.insert(g_supFunction->getNoByPoint(g_supFunction->getTieldObjPos(TiledRect::of(objects[i]))));
    }
    return cells;
}

}  // namespace

BuildTrapWdiget::BuildTrapWdiget(int tid)
    : BuildWdiget(tid, GameUiLayer::kTrapTargetZ), _record(g_configCenter->getTrapData(tid, 1)) {
    // commonRule and iceRule look for occupants on this layer, so it has to be set before the
    // cells are marked.
    _layer = static_cast<int>(_record["properties"]["type"].asNumber());
    if (tid == kBoulder) {
        calRoadNode();
    } else if (tid == kTeleporter) {
        const int start = heroCell();
        // With the hero standing off the road no target is offered at all.
        if (passable(start)) {
            for (const int no : g_supFunction->getSearchNo(start, kTeleportReach, [](int n) { return passable(n); })) {
                _canBuildNos.insert(no);
            }
        }
    } else if (isItem(tid) && heroCell() > 0) {
        _canBuildNos.insert(heroCell());
    }
    _node = eng::Node::create<eng::Node>();
    if (FgLayer* fg = g_gameModel->_FgLayer) fg->addChild(_node, kMarksZ);
    // Asks checkCanBuild for each cell, so _canBuildNos must be filled by now.
    for (int no = 1; no <= g_gameModel->cellCount(); ++no) {
        if (!checkCanBuild(no)) continue;
        if (auto mark = morvix::pFactory::spriteCreate("add_icon.png")) {
            mark->setPosition(map_cells::centreOf(no));
            _node->addChild(mark);
        }
    }
    makeGhost(_record["properties"]);
    if (tid == kCatapult || tid == kLure) {
        const eng::Size size = _ghost->getContentSize();
        // Kept in a member because the catapult's marks are updated during the drag and the facing
        // chooser may take the display over.
        _attackRangeWdiget = AttackRangeWdiget::show({.type = 2,
                                                      .pNode = _ghost.get(),
                                                      .pos = {size.width / 2, size.height / 2},
                                                      .showAll = true,
                                                      .properties = _record["properties"]});
    }
}

bool BuildTrapWdiget::hasFixedCells() const {
    return _tid == kBoulder || _tid == kTeleporter || isItem(_tid);
}

bool BuildTrapWdiget::commonRule(int no) const {
    return map_cells::markOf(no) == map_cells::kTrapPlace && g_gameModel->getNoSpaceData(no, _layer) == nullptr;
}

// Besides the common rule, refuses places near a bend, a junction or a parallel road. On a
// sideways road a-b-c-d that turns down at d, c is refused because the road runs downwards through
// its neighbour d, while b passes if the rest around it is clear.
bool BuildTrapWdiget::iceRule(int no) const {
    if (!commonRule(no)) return false;
    const std::optional<int> n = no;
    // A neighbour beyond the grid makes these tests true, so cells on the grid's border are
    // refused.
    if (across(beside(n, Direction::Up)) || across(beside(n, Direction::Down)) || along(beside(n, Direction::Left)) ||
        along(beside(n, Direction::Right))) {
        return false;
    }
    // Road running both ways through the cell itself means a corner or a crossing.
    if (across(n) && along(n)) return false;
    // Two traps of the same layer may not stand side by side on trap places.
    for (const Direction dir : {Direction::Right, Direction::Up, Direction::Left, Direction::Down}) {
        const std::optional<int> next = neighbour(no, dir);
        if (next && map_cells::markOf(*next) == map_cells::kTrapPlace &&
            g_gameModel->getNoSpaceData(*next, _layer) != nullptr) {
            return false;
        }
    }
    return true;
}

bool BuildTrapWdiget::checkCanBuild(int no) const {
    if (hasFixedCells()) return _canBuildNos.contains(no);
    return _tid == kIce ? iceRule(no) : commonRule(no);
}

// Picks road cells by their eight neighbours. Here, unlike in the ice rule, whatever lies beyond
// the grid is not road.
void BuildTrapWdiget::calRoadNode() {
    const std::set<int> spawns = spawnCells();
    const auto road = [](std::optional<int> no) { return passable(no); };
    for (int n = 1; n <= g_gameModel->cellCount(); ++n) {
        if (!road(n) || spawns.contains(n)) continue;
        const std::optional<int> u = neighbour(n, Direction::Up), d = neighbour(n, Direction::Down),
                                 l = neighbour(n, Direction::Left), r = neighbour(n, Direction::Right);
        const auto left = [](std::optional<int> m) { return beside(m, Direction::Left); };
        const auto right = [](std::optional<int> m) { return beside(m, Direction::Right); };
        // Road on one side and none opposite, unless both cells flanking that road are road too.
        // The right end of a sideways road passes through leftwards; a cell in the middle of it
        // has road on both sides and passes none of the four.
        const bool upwards = road(u) && !road(d) && (!road(left(u)) || !road(right(u)));
        const bool downwards = road(d) && !road(u) && (!road(left(d)) || !road(right(d)));
        const bool leftwards = road(l) && !road(r) && (!road(left(u)) || !road(left(d)));
        const bool rightwards = road(r) && !road(l) && (!road(right(u)) || !road(right(d)));
        // Road on all four sides with at least one corner free; the middle of a fully open 3 by 3
        // field is refused.
        const bool crossroads = road(u) && road(d) && road(l) && road(r) &&
                                (!road(left(u)) || !road(right(u)) || !road(left(d)) || !road(right(d)));
        if (upwards || downwards || leftwards || rightwards || crossroads) _canBuildNos.insert(n);
    }
}

// Only a display that depends on its cell is touched. Off the allowed cells its marks are cleared
// but the display stays for the next one.
void BuildTrapWdiget::targetChanged(std::optional<int> cell) {
    if (!_attackRangeWdiget || !_attackRangeWdiget->_needUpdate) return;
    if (cell) {
        _attackRangeWdiget->updateTrapNo(*cell);
    } else {
        _attackRangeWdiget->clearTarget();
    }
}

void BuildTrapWdiget::build() {
    const std::optional<int> cell = targetCell();
    if (!cell || !checkCanBuild(*cell)) {
        // The landing marks are on the foreground layer, so they would outlive the ghost if they
        // were not cleared here.
        if (_attackRangeWdiget) _attackRangeWdiget->clearTarget();
        return;
    }
    GameModel& model = *g_gameModel;
    if (isItem(_tid)) {
        if (g_awardCenter != nullptr) g_awardCenter->useItem(_tid);
        return;
    }
    if (_tid == kTeleporter) {
        morvix::Value pos = morvix::Value::newTable();
        // The hero goes to the exact drop point, not to the cell's centre. _endPos includes the
        // map's origin, which is taken off: 500 with an origin of 100 becomes 400.
        pos.set("x", _endPos.x - model._originPoint.x);
        pos.set("y", _endPos.y - model._originPoint.y);
        morvix::Value data = morvix::Value::newTable();
        data.set("pos", pos);
        data.set("type", 1);
        if (model._player != nullptr && model._player->_logicCtrl != nullptr) {
            model._player->_logicCtrl->addWaitStatus(createStateData("chuanSong", "ChuanSongCtrl", data));
        }
        model.incTrapData({_tid, -1});
        // Resumes at once, without asking _canResume or waiting for the base class's short delay.
        if (model._gameIsPause) g_gameCtrl->UIResume();
        return;
    }
    buildTrap(*cell);
}

void BuildTrapWdiget::buildTrap(int no) {
    GameModel& model = *g_gameModel;
    const eng::Vec2 centre = map_cells::centreOf(no);
    morvix::Value pos = morvix::Value::newTable();
    pos.set("x", centre.x);
    pos.set("y", centre.y);
    _record.set("pos", pos);
    // Set before the creation, so that both the boulder and the range read for the chooser below
    // get 1.
    if (_tid == kBoulder) _record["properties"]["data"].set("range", 1);
    const TypeItem* item = TypeInfo::lookup(_record["properties"]["name"].asString(), "item bar");
    auto* trap = item != nullptr ? dynamic_cast<Object*>(g_objectCenter->create(*item, _record)) : nullptr;
    if (trap == nullptr) {
        if (_attackRangeWdiget) _attackRangeWdiget->clearTarget();
        return;
    }
    // The bag is charged only once the trap exists, so a failed creation needs no refund.
    model.incTrapData({_tid, -1});
    if (dynamic_cast<Directed*>(trap) != nullptr) {
        // A trap still waiting for its facing is shown half faded.
        if (trap->_node) SelectDirWdiget::setDescendantsOpacity(*trap->_node, kUnturnedOpacity);
        const int range = static_cast<int>(_record["properties"]["data"]["range"].asNumber());
        std::shared_ptr<SelectDirWdiget> chooser =
            SelectDirWdiget::open({.pos = centre, .obj = trap, .range = range}, _canResume);
        // The ghost is already off the HUD; the member has kept its display alive, and the chooser
        // goes on using it. It is null for kinds that had none.
        chooser->setAttackRange(_attackRangeWdiget);
    } else if (_attackRangeWdiget) {
        // A trap without a facing shows its reach only briefly, read from the trap itself.
        AttackRangeWdiget::show({.type = 2, .pos = centre, .obj = trap});
    }
    model.addRevocationBuild(GameModel::BagEntry{_tid, 1}, no, trap->_objectId);
    playUiSound("sound_towerbulid");
}

void BuildTrapWdiget::tearDown() {
    _node->removeFromParent();
}
