/*
 * Lets the player pick a facing for a tower or trap by touching one of up to four arrows around
 * it. open() first blocks the battle start and the map touches, then initUi() works out which
 * directions are allowed and places the arrows. A released arrow sets the direction, shows a range
 * where one applies and calls remove(), which undoes the blocks and may resume the battle.
 * initUi() may itself call remove(), so everything remove() relies on is set before it runs.
 */
#include "app/ui/wdiget/select_dir_wdiget.h"

#include "app/game/center/player_interaction_center.h"
#include "app/game/fg_layer.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/object/directed.h"
#include "app/game/object/object.h"
#include "app/game/other/type_info.h"
#include "app/ui/game_ui/game_hud.h"
#include "app/ui/wdiget/attack_range_wdiget.h"
#include "app/ui/wdiget/map_cells.h"
#include "engine/action/actions.h"
#include "engine/ui/button.h"
#include "morvix/package_factory.h"

namespace {

constexpr int kChooserZ = 1002;
constexpr float kArrowDistance = 120.0f;
constexpr int kCatapult = 7;

struct Arrow {
    Direction dir;
    eng::Vec2 offset;
    float rotation;
};
// The picture points down when unturned, hence 0 for Down and the other angles measured from
// there.
constexpr std::array<Arrow, 4> kArrows = {{{Direction::Up, {0, kArrowDistance}, 180.0f},
                                           {Direction::Down, {0, -kArrowDistance}, 0.0f},
                                           {Direction::Left, {-kArrowDistance, 0}, 90.0f},
                                           {Direction::Right, {kArrowDistance, 0}, -90.0f}}};

bool isLuckLevel() {
    return g_gameModel->_lvType == static_cast<int>(LvType::LuckLv);
}

}  // namespace

std::shared_ptr<SelectDirWdiget> SelectDirWdiget::open(const Data& data, bool canResume) {
    auto chooser = eng::Node::create<SelectDirWdiget>();
    chooser->_data = data;
    chooser->_directed = dynamic_cast<Directed*>(data.obj);
    chooser->_canResume = canResume;
    if (GameHud* hud = g_gameModel->_gameUILayer) hud->_gameIsCanStart = false;
    // The back pointer is raw; remove() sets it to null again.
    if (chooser->_directed != nullptr) chooser->_directed->selectDirWdiget = chooser.get();
    if (g_playerInteraction != nullptr) g_playerInteraction->setInter(false);
    chooser->setPosition(data.pos);
    if (FgLayer* fg = g_gameModel->_FgLayer) fg->addChild(chooser, kChooserZ);
    // Last, because with no arrow to show it closes the chooser at once. The caller then receives
    // one that is already closed.
    chooser->initUi();
    return chooser;
}

// Reaches everything below the node at any depth but leaves the node's own opacity alone.
void SelectDirWdiget::setDescendantsOpacity(eng::Node& node, std::uint8_t opacity) {
    for (const auto& child : node.getChildren()) {
        child->setOpacity(opacity);
        setDescendantsOpacity(*child, opacity);
    }
}

// The result is indexed by Direction. A way is barred only when the next cell is itself a special
// place; a way leading off the grid stays allowed.
std::array<bool, 5> SelectDirWdiget::calSpeTower(int c) {
    std::array<bool, 5> allowed{};
    for (const Arrow& arrow : kArrows) {
        const std::optional<int> next = map_cells::neighbour(c, arrow.dir);
        allowed[static_cast<int>(arrow.dir)] = !next || map_cells::markOf(*next) != map_cells::kSpecialPlace;
    }
    return allowed;
}

// Walks up to r cells each way and allows the direction once a passable road cell turns up. With r
// = 2, a road two cells to the left is enough, one three cells away is not. The grid's edge ends
// the walk, and an r of 0 allows nothing.
std::array<bool, 5> SelectDirWdiget::calTrap(int c, int r) {
    std::array<bool, 5> allowed{};
    for (const Arrow& arrow : kArrows) {
        int cell = c;
        for (int step = 0; step < r; ++step) {
            const std::optional<int> next = map_cells::neighbour(cell, arrow.dir);
            if (!next) break;
            cell = *next;
            if (map_cells::roadOf(cell) == map_cells::kPassableRoad) {
                allowed[static_cast<int>(arrow.dir)] = true;
                break;
            }
        }
    }
    return allowed;
}

void SelectDirWdiget::initUi() {
    const int c = map_cells::cellAt(_data.pos).value_or(0);
    const int id = _data.obj != nullptr ? static_cast<int>(_data.obj->getPropValue("id").asNumber()) : 0;
    const bool isTrap =
        _data.obj != nullptr && _data.obj->_typeinfo != nullptr && _data.obj->_typeinfo->pool() == PoolId::trap;
    // The pool is checked as well as the number, so a trap with an id between 101 and 199 is not
    // taken for a special tower.
    if (!isTrap && map_cells::isSpecialTower(id)) {
        _canTowardDir = calSpeTower(c);
    } else if (_data.range) {
        _canTowardDir = calTrap(c, *_data.range);
    } else {
        // Neither a special tower nor a range: all four ways are open. Index 0 belongs to none of
        // the arrows.
        _canTowardDir = {false, true, true, true, true};
    }
    auto selectBg = eng::Node::create<eng::Node>();
    addChild(selectBg, 1);
    bool any = false;
    for (const Arrow& arrow : kArrows) {
        if (!_canTowardDir[static_cast<int>(arrow.dir)]) continue;
        std::shared_ptr<eng::ui::Button> button = morvix::pFactory::buttonCreate("director.png");
        if (!button) continue;
        // Counts arrows really made, not ways allowed. If the picture can't be loaded either, the
        // chooser must close, or the map touches would stay off with nothing to press.
        any = true;
        button->setPosition(arrow.offset);
        button->setRotation(arrow.rotation);
        button->setTag(static_cast<int>(arrow.dir));
        button->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::ScaleTo::create(0.4f, 1.3f), eng::ScaleTo::create(0.6f, 1.0f)})));
        const Direction dir = arrow.dir;
        button->addTouchEventListener([this, dir](eng::ui::Widget*, eng::ui::TouchEventType type) {
            if (type == eng::ui::TouchEventType::ENDED) setDirCallback(dir);
        });
        selectBg->addChild(button, 1);
    }
    if (!any) remove();
}

void SelectDirWdiget::setAttackRange(const std::shared_ptr<AttackRangeWdiget>& ar) {
    // The range may arrive after initUi() has already closed the chooser. remove() won't run again
    // to clear it, so it is cleared here.
    if (_closed) {
        if (ar) ar->clearTarget();
        return;
    }
    _attackRangeWdiget = ar;
}

void SelectDirWdiget::setDirCallback(Direction dir) {
    Object* obj = _data.obj;
    if (_directed != nullptr) {
        _directed->setDir(dir);
        if (_directed->hasWork()) _directed->setWork(true);
    }
    if (obj != nullptr && obj->_typeinfo != nullptr) {
        // The object's node gives its present place; the position from the opening data stands in
        // when there is no node.
        const eng::Vec2 at = obj->_node ? obj->_node->getPosition() : _data.pos;
        // A tower shows the plain range. Outside the tower pool only id 7 shows one, of type 2 and
        // tied to the object.
        if (obj->_typeinfo->pool() == PoolId::tower) {
            AttackRangeWdiget::show({.pos = at});
        } else if (static_cast<int>(obj->getPropValue("id").asNumber()) == kCatapult) {
            AttackRangeWdiget::show({.type = 2, .pos = at, .obj = obj});
        }
        if (obj->_node) setDescendantsOpacity(*obj->_node, 255);
    }
    remove();
}

void SelectDirWdiget::remove() {
    // A second call would switch the map touches back on and could resume a battle that something
    // else has paused since.
    if (_closed) return;
    _closed = true;
    GameModel& model = *g_gameModel;
    GameHud* hud = model._gameUILayer;
    if (hud != nullptr) {
        hud->_gameIsCanStart = true;
        if (model._gameIsPause) hud->_uiState = 0;
    }
    // The arrows go; the chooser must outlive the handler of the arrow being released.
    const std::shared_ptr<eng::Node> keep = shared_from_this();
    removeFromParent();
    // Map touches come back on whoever had switched them off before the chooser opened.
    if (g_playerInteraction != nullptr) g_playerInteraction->setInter(true);
    if (_directed != nullptr) _directed->selectDirWdiget = nullptr;
    if (_attackRangeWdiget) _attackRangeWdiget->clearTarget();
    // The battle goes on only if the opener handed over that right, it is still paused, and this
    // is no luck level.
    if (_canResume && model._gameIsPause && !isLuckLevel()) g_gameCtrl->UIResume();
}
