/*
 * Lays ice over its own cell and up to two free neighbours, and on each update makes the running
 * enemies there slide. The covered cells are settled once during setup and then serve the enemy
 * check, the filing and the unfiling alike, so exactly the cells that were filed are released on
 * death.
 */
#include "app/game/object/trap/smooth_floor.h"

#include <algorithm>

#include "app/game/center/object_center.h"
#include "app/game/center/zorder_center.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/object/enemy/enemy_base.h"
#include "app/ui/wdiget/map_cells.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

namespace {

constexpr const char* kTile = "tool_smoothfloor_1.png";

}  // namespace

void SmoothFloor::construct(Object* owner, const morvix::Value& args) {
    TrapBase::construct(owner, args);
    _node->addChild(morvix::pFactory::spriteCreate(kTile));
    _isBrick = true;
    placeOnWorld(ZorderCenter::getBrickZorder(), g_zorderCenter->_brickOffset);
    // The own cell must go in first: spreading and tile placing both measure from the front of the
    // list.
    _nos.push_back(_posNo);
    for (const int no : spreadCells()) {
        _nos.push_back(no);
        showTile(no);
    }
    // Filing comes last, after the search for cells that still hold nothing.
    for (const int no : _nos) fileAt(no, true);
}

std::vector<int> SmoothFloor::spreadCells() const {
    std::vector<int> cells;
    const auto take = [this, &cells](Direction dir) {
        const std::optional<int> next = map_cells::neighbour(_nos.front(), dir);
        if (next && isFreeTrapPlace(*next)) cells.push_back(*next);
    };
    take(Direction::Left);
    take(Direction::Right);
    // Only when neither side is free does the ice try up and down. One free side is enough to stay
    // in the row, which gives two cells.
    if (cells.empty()) {
        take(Direction::Up);
        take(Direction::Down);
    }
    return cells;
}

bool SmoothFloor::isFreeTrapPlace(int no) {
    const GameModel& model = *g_gameModel;
    return model.markAt(no) == map_cells::kTrapPlace && model.getNoSpaceData(no) == nullptr;
}

void SmoothFloor::showTile(int no) {
    GameLayer* world = g_gameModel->_gameLayer;
    // Without a world layer the cell is still covered and filed, only no tile is drawn.
    if (world == nullptr) return;
    // Adding the step between cell centres to the node's position gives the tile the same brick
    // offset as the first one.
    const eng::Vec2 step = g_supFunction->getCenterPointByNo(no) - g_supFunction->getCenterPointByNo(_nos.front());
    auto tile = morvix::pFactory::spriteCreate(kTile);
    tile->setPosition(_node->getPosition() + step);
    // The tile to the left is drawn over this one, as the bricks of a row are.
    const bool left = no == _nos.front() - 1;
    world->addChild(tile, ZorderCenter::getBrickZorder() + (left ? 1 : 0));
    _tiles.push_back(std::move(tile));
}

void SmoothFloor::update(float dt) {
    TrapBase::update(dt);
    for (auto [item, object] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
        auto& enemy = static_cast<Object&>(*object);
        if (!onGround(enemy) || enemy.getStatus(StatusSlot::curBehaviourState).asString() != "run") continue;
        // The cast relies on the enemy pool holding nothing but EnemyBase objects.
        if (std::find(_nos.begin(), _nos.end(), static_cast<EnemyBase&>(enemy)._posNo) == _nos.end()) continue;
        morvix::Value data = morvix::Value::newTable();
        // Speed and direction are taken from the run as it is now.
        data.set("slideSpeed", enemy.getStatus(StatusSlot::curSpeed));
        data.set("slideDir", enemy.getStatus(StatusSlot::curDir));
        post(enemy, "slide", "SlideCtrl", data);
    }
}

void SmoothFloor::die() {
    TrapBase::die();
    for (const int no : _nos) unfileAt(no, true);
    removeTiles();
}

void SmoothFloor::clear() {
    removeTiles();
    TrapBase::clear();
}

// The neighbours' tiles hang on the world layer, not under the trap's node, so they must be
// removed one by one. Emptying the list makes a second call, as when clear follows die, do
// nothing.
void SmoothFloor::removeTiles() {
    for (const std::shared_ptr<eng::Node>& tile : _tiles) tile->removeFromParent();
    _tiles.clear();
}
