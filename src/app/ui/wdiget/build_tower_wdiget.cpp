/*
 * Carries a tower from the bar to the map. The constructor reads the level-1 record, lights the
 * places of the tower's kind and hangs a lasting range display on the ghost. While dragging, the
 * base class asks checkCanBuild about the cell under the ghost; on the drop it calls build(),
 * which checks again, pays, creates the tower and shows its range or opens the facing chooser, and
 * then tearDown().
 */
#include "app/ui/wdiget/build_tower_wdiget.h"

#include <algorithm>

#include "app/game/center/config_center.h"
#include "app/game/center/object_center.h"
#include "app/game/fg_layer.h"
#include "app/game/game_model.h"
#include "app/game/object/directed.h"
#include "app/game/object/object.h"
#include "app/game/other/type_info.h"
#include "app/ui/game_ui/game_ui_layer.h"
#include "app/ui/game_ui/ui_sound.h"
#include "app/ui/wdiget/attack_range_wdiget.h"
#include "app/ui/wdiget/map_cells.h"
#include "app/ui/wdiget/select_dir_wdiget.h"
#include "engine/scene/sprite.h"

namespace {

constexpr int kBuildTowerAchievement = 5;

}  // namespace

BuildTowerWdiget::BuildTowerWdiget(int tid)
    : BuildWdiget(tid, GameUiLayer::kTowerTargetZ), _record(g_configCenter->getTowerData(tid, 1)) {
    _cost = static_cast<int>(_record["properties"]["cost"].asNumber());
    const bool special = map_cells::isSpecialTower(tid);
    // checkCanBuild compares a cell's mark with _tabIdx, so this choice decides which places
    // accept the tower; ordinary towers keep the default.
    if (special) _tabIdx = map_cells::kSpecialPlace;
    if (FgLayer* fg = g_gameModel->_FgLayer) fg->showBuildTowerTip(special ? 1 : 0);
    makeGhost(_record["properties"]);
    const eng::Size size = _ghost->getContentSize();
    // A child of the ghost at its middle, so the range moves with the drag.
    AttackRangeWdiget::show({.pNode = _ghost.get(),
                             .pos = {size.width / 2, size.height / 2},
                             .showAll = true,
                             .properties = _record["properties"]});
}

bool BuildTowerWdiget::checkCanBuild(int no) const {
    const GameModel& model = *g_gameModel;
    if (model.queryTower(no) || map_cells::markOf(no) != _tabIdx || model.getMoney() < _cost) return false;
    if (!map_cells::isSpecialTower(_tid)) return true;
    // A special tower that could face nowhere would stand idle for good: it is refused before it is paid for.
    const std::array<bool, 5> facings = SelectDirWdiget::calSpeTower(no);
    // Entry 0 is no facing; the four facings are entries 1 to 4.
    return std::any_of(facings.begin() + 1, facings.end(), [](bool allowed) { return allowed; });
}

void BuildTowerWdiget::build() {
    const std::optional<int> cell = targetCell();
    // targetCell() gives any cell on the grid, allowed or not, so the rule is applied again here.
    if (!cell || !checkCanBuild(*cell)) return;
    GameModel& model = *g_gameModel;
    const eng::Vec2 centre = map_cells::centreOf(*cell);
    const TypeItem* item = TypeInfo::lookup(_record["properties"]["name"].asString(), "tower bar");
    // Looked up before the payment, so an unknown name costs nothing.
    if (item == nullptr) return;
    playUiSound("sound_towerbulid");
    model.incMoney(-_cost);
    morvix::Value pos = morvix::Value::newTable();
    pos.set("x", centre.x);
    pos.set("y", centre.y);
    _record.set("pos", pos);
    auto* tower = dynamic_cast<Object*>(g_objectCenter->create(*item, _record));
    if (tower == nullptr) {
        // No class builds this kind: nothing stands, so nothing is paid.
        model.incMoney(_cost);
        return;
    }
    // A directed tower keeps a lasting range, handed to the chooser, until its facing is settled.
    if (dynamic_cast<Directed*>(tower) != nullptr && tower->_node) {
        const eng::Size size = tower->_node->getContentSize();
        auto range = AttackRangeWdiget::show({.pNode = tower->_node.get(),
                                              .pos = {size.width / 2, size.height / 2},
                                              .showAll = true,
                                              .properties = _record["properties"],
                                              .dirPos = centre});
        std::shared_ptr<SelectDirWdiget> chooser = SelectDirWdiget::open({.pos = centre, .obj = tower}, _canResume);
        chooser->setAttackRange(range);
    } else {
        // This display finds the tower through its cell, so it can only come after create().
        AttackRangeWdiget::show({.pos = centre});
    }
    // The undo entry needs the created object's id along with the price and the cell.
    model.addRevocationBuild(_cost, *cell, tower->_objectId);
    model.addAchieveData(kBuildTowerAchievement, 1, 1);
}

void BuildTowerWdiget::tearDown() {
    if (FgLayer* fg = g_gameModel->_FgLayer) fg->hideBuildTowerTip();
}
