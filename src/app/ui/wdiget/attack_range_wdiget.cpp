/*
 * Draws the reach of towers and traps as pictures on the map. show() makes one node, works out
 * what it stands for and hands over to initTWUi for a tower or initTPUi for a trap; the pictures
 * they make go through addPicture into _rgSp. A transient display (showAll false) stands for a
 * built object and schedules its own remove() through fadeOut. A lasting one draws the properties
 * it was given and stays until its owner clears it. Landing marks hang on the foreground layer, so
 * _rgSp is the display's only hold on them.
 */
#include "app/ui/wdiget/attack_range_wdiget.h"

#include <cmath>
#include <utility>

#include "app/game/ctrl/support/pool_lookup.h"
#include "app/game/fg_layer.h"
#include "app/game/game_model.h"
#include "app/game/object/directed.h"
#include "app/game/object/object.h"
#include "app/game/object/tower/tower_base.h"
#include "app/game/other/type_info.h"
#include "app/ui/wdiget/map_cells.h"
#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

namespace {

constexpr int kSoundWave = 2;
constexpr int kPunch = 101;
constexpr int kHook = 102;
constexpr int kPiercing = 103;
constexpr int kCatapult = 7;
constexpr int kLure = 9;
constexpr int kMarkZ = 1001;
constexpr eng::Color3B kRed{255, 0, 0};
// A reach lets the map show through it.
constexpr std::uint8_t kCircleOpacity = 120;
constexpr std::array<Direction, 4> kFacings = {Direction::Right, Direction::Up, Direction::Left, Direction::Down};

// Takes a plain number or the first entry of a table, counted from 1: both 200 and {200, 260} give
// 200.
double firstOf(const morvix::Value& value) {
    return value.isTable() ? value[1].asNumber() : value.asNumber();
}

// Gives the first object of the tower pool in the cell, or null when the cell has no data or holds
// no tower.
TowerBase* towerIn(int no) {
    const auto* cell = g_gameModel->getNoData(no);
    if (cell == nullptr) return nullptr;
    for (const auto& [name, object] : *cell) {
        if (object->_typeinfo != nullptr && object->_typeinfo->pool() == PoolId::tower) {
            return dynamic_cast<TowerBase*>(object);
        }
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<AttackRangeWdiget> AttackRangeWdiget::show(Data data) {
    eng::Node* parent = data.pNode != nullptr ? data.pNode : static_cast<eng::Node*>(g_gameModel->_FgLayer);
    if (parent == nullptr) return nullptr;
    auto display = eng::Node::create<AttackRangeWdiget>();
    display->_data = std::move(data);
    display->setPosition(display->_data.pos);
    // Below its parent's own picture, so that a ghost or a tower shows over its reach.
    parent->addChild(display, -1);
    const std::optional<int> cell = map_cells::cellAt(display->_data.pos);
    // Cells are numbered from 1, so 0 stands for a position off the grid.
    display->_posNo = cell.value_or(0);
    // Refers to the stored copy, since the argument has been moved from, and so sees the
    // properties filled in below.
    const Data& d = display->_data;
    if (d.type == 1) {
        if (!d.showAll) {
            TowerBase* tower = towerIn(display->_posNo);
            // A second tap within the second shows nothing more.
            if (tower == nullptr || tower->nar) {
                display->removeFromParent();
                return nullptr;
            }
            display->_showingTower = tower->_objectId;
            // Stays set until remove() clears it; a transient tower display taken away by another
            // route would block later ones for this tower.
            tower->nar = true;
            // A built tower's own current values replace whatever the caller passed in.
            display->_data.properties = morvix::Value::newTable();
            display->_data.properties.set("id", tower->getPropValue("id"));
            display->_data.properties.set("attackRange", tower->getPropValue("attackRange"));
            if (const auto* directed = dynamic_cast<const Directed*>(tower)) display->_facing = directed->getDir();
        }
        display->_towerId = static_cast<int>(display->_data.properties["id"].asNumber());
        display->initTWUi();
    } else {
        if (!d.showAll && d.obj != nullptr) {
            display->_data.properties = morvix::Value::newTable();
            display->_data.properties.set("id", d.obj->getPropValue("id"));
            display->_data.properties.set("data", d.obj->getPropValue("data"));
            if (const auto* directed = dynamic_cast<const Directed*>(d.obj)) display->_facing = directed->getDir();
        }
        // Only the catapult's marks depend on the cell beneath it, so only it has to follow the
        // ghost from cell to cell.
        display->_needUpdate = static_cast<int>(display->_data.properties["id"].asNumber()) == kCatapult;
        display->initTPUi();
    }
    if (!d.showAll) display->fadeOut();
    return display;
}

// Without dirPos all four facings are drawn. With it, a facing is dropped when the next cell that
// way is itself a special place; a facing that looks off the grid is kept.
std::vector<Direction> AttackRangeWdiget::calSpeTower() const {
    if (!_data.dirPos) return {kFacings.begin(), kFacings.end()};
    std::vector<Direction> facings;
    const std::optional<int> cell = map_cells::cellAt(*_data.dirPos);
    for (const Direction dir : kFacings) {
        const std::optional<int> next = cell ? map_cells::neighbour(*cell, dir) : std::nullopt;
        if (!next || map_cells::markOf(*next) != map_cells::kSpecialPlace) facings.push_back(dir);
    }
    return facings;
}

void AttackRangeWdiget::addPicture(const std::shared_ptr<eng::Node>& picture, eng::Node& parent, int z) {
    parent.addChild(picture, z);
    _rgSp.push_back(picture);
}

// Ordinary towers get a circle. Of the special ones only the punch, the hook and the piercing
// tower have a picture: one per allowed facing on a lasting display, one for the current facing on
// a transient one.
void AttackRangeWdiget::initTWUi() {
    const double reach = firstOf(_data.properties["attackRange"]);
    if (!map_cells::isSpecialTower(_towerId)) {
        auto circle = morvix::pFactory::spriteCreate("bullet_tower_1.png");
        if (!circle || circle->getContentSize().width <= 0) return;
        // The sound wave reaches 50 further than its property says: a reach of 150 gives a radius
        // of 200, so a picture 100 wide is scaled by 400 / 100 = 4.
        const double radius = _towerId == kSoundWave ? reach + 50 : reach;
        circle->setScale(static_cast<float>(2 * radius / circle->getContentSize().width));
        circle->setOpacity(kCircleOpacity);
        addPicture(circle, *this, -1);
        return;
    }
    if (_towerId != kPunch && _towerId != kHook && _towerId != kPiercing) return;
    const std::vector<Direction> facings = _data.showAll ? calSpeTower() : std::vector<Direction>{_facing};
    const float cellHeight = g_gameModel->_gridSize.height;
    for (const Direction dir : facings) {
        auto strip = morvix::pFactory::spriteCreate(_towerId == kHook ? "bullet_laqu_1.png" : "bullet_chuanci_1.png");
        if (!strip || strip->getContentSize().height <= 0) continue;
        if (_towerId != kHook) {
            // Anchored at its top middle, the strip starts at the tower and the rotation swings it
            // around that point. The hook's picture keeps its own anchor and size.
            strip->setAnchorPoint({0.5f, 1.0f});
            // The punch covers two cells whatever its attackRange says; with cells 80 high its
            // strip is 160 long.
            const double length = _towerId == kPunch ? 2 * cellHeight : reach;
            strip->setScaleY(static_cast<float>(length / strip->getContentSize().height));
        }
        strip->setRotation(facingRotation(dir));
        addPicture(strip, *this, -1);
    }
}

// The lure gets a circle of radius data.range. The catapult needs a cell to throw from, so it
// draws nothing while _posNo is 0. Other traps have no picture.
void AttackRangeWdiget::initTPUi() {
    const int id = static_cast<int>(_data.properties["id"].asNumber());
    if (id == kLure) {
        auto circle = morvix::pFactory::spriteCreate("bullet_tower_1.png");
        if (!circle || circle->getContentSize().width <= 0) return;
        circle->setScale(
            static_cast<float>(2 * _data.properties["data"]["range"].asNumber() / circle->getContentSize().width));
        circle->setOpacity(kCircleOpacity);
        addPicture(circle, *this, -1);
    } else if (id == kCatapult && _posNo > 0) {
        if (_data.showAll) {
            for (const Direction dir : kFacings) landingMarks(dir);
        } else {
            landingMarks(_facing);
        }
    }
}

// Marks where a throw from _posNo would land and lays footprints up to it. The range counts cells:
// with range 3 and road on the first two cells but not the third, the landing cell is the second.
void AttackRangeWdiget::landingMarks(Direction dir) {
    FgLayer* fg = g_gameModel->_FgLayer;
    if (fg == nullptr) return;
    const int c = _posNo;
    const int range = static_cast<int>(_data.properties["data"]["range"].asNumber());
    // The farthest cell within reach, then back towards the trap to the first road cell.
    int landing = c;
    for (int step = 0, cell = c; step < range; ++step) {
        const std::optional<int> next = map_cells::neighbour(cell, dir);
        // The grid's edge ends the walk, while a cell that is not road is merely passed over.
        if (!next) break;
        cell = *next;
        if (map_cells::roadOf(cell) == map_cells::kPassableRoad) landing = cell;
    }
    // A black hole between the trap and the landing cell swallows the throw: the one farthest from the trap.
    const int thrownTo = landing;
    for (int cell = c; cell != thrownTo;) {
        // The walk above already found each of these neighbours, so the dereference holds.
        // thrownTo keeps the end of the scan fixed while landing moves.
        cell = *map_cells::neighbour(cell, dir);
        const Object* holder = g_gameModel->getNoSpaceData(cell, 1);
        if (holder != nullptr && holder->getPropValue("name").asString() == "blackhole") landing = cell;
    }
    // No road cell within reach: there is nothing to mark.
    if (landing == c) return;
    setPosition(0.0f, 0.0f);
    const eng::Vec2 from = map_cells::centreOf(c);
    const eng::Vec2 to = map_cells::centreOf(landing);
    if (auto mark = morvix::pFactory::spriteCreate("add_icon.png")) {
        mark->setColor(kRed);
        mark->setPosition(to);
        addPicture(mark, *fg, kMarkZ);
    }
    const float half = g_gameModel->_gridSize.width / 2;
    // One step per half cell: with cells 80 wide, a landing two cells to the right gives 160 / 40
    // = 4 steps and prints at 1/4, 1/2 and 3/4 of the way. A vertical throw has no x distance, so
    // its steps are counted from y.
    int steps = static_cast<int>(std::ceil(std::abs(to.x - from.x) / half));
    if (steps < 2) steps = static_cast<int>(std::ceil(std::abs(to.y - from.y) / half));
    for (int k = 1; k < steps; ++k) {
        if (auto print = morvix::pFactory::spriteCreate("footprint.png")) {
            print->setColor(kRed);
            print->setPosition(from + (to - from) * (static_cast<float>(k) / static_cast<float>(steps)));
            addPicture(print, *fg, kMarkZ);
        }
    }
}

// The same cell is redrawn only when no pictures are left, as after clearTarget() when the ghost
// leaves a cell and comes back to it.
void AttackRangeWdiget::updateTrapNo(int no) {
    if (_posNo == no && !_rgSp.empty()) return;
    _posNo = no;
    clearTarget();
    initTPUi();
}

// Removes the pictures but keeps the display and its _posNo, so updateTrapNo can draw again.
void AttackRangeWdiget::clearTarget() {
    for (const std::shared_ptr<eng::Node>& picture : _rgSp) picture->removeFromParent();
    _rgSp.clear();
}

// Pictures hold for three quarters of the time and fade over the last quarter: with time 1, 0.75 s
// and then 0.25 s. The display itself goes when the whole time is over.
void AttackRangeWdiget::fadeOut() {
    const float time = _data.time;
    for (const std::shared_ptr<eng::Node>& picture : _rgSp) {
        picture->runAction(eng::Sequence::create(
            {eng::DelayTime::create(0.75f * time), eng::FadeTo::create(0.25f * time, 0), eng::RemoveSelf::create()}));
    }
    runAction(eng::Sequence::create({eng::DelayTime::create(time), eng::CallFunc::create([this] { remove(); })}));
}

void AttackRangeWdiget::remove() {
    // A tower undone while its range showed, or a battle already left, leaves nothing to clear.
    if (_showingTower != 0 && g_objectCenter != nullptr) {
        // The tower is looked up again by its id because it may be gone by now; the exchange makes
        // a second remove() skip this.
        if (auto* tower = findLive<TowerBase>(PoolId::tower, std::exchange(_showingTower, 0))) tower->nar = false;
    }
    clearTarget();
    // The parent may hold the last reference, so this one keeps the display alive until the
    // function returns.
    const std::shared_ptr<eng::Node> keep = shared_from_this();
    removeFromParent();
}
