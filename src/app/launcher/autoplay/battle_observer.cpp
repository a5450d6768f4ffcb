/*
 * Reads the running battle's globals and fills a BattleView, the picture a strategy decides from.
 * battleRuns must hold before observe is called, since observe follows those pointers without
 * testing them. Most of the view is rebuilt on each call, but the tower list and the water box
 * reach are read once per level, so the same view has to be passed again. Screen points come
 * either from a node's world position or from a map position plus the map's origin. The slot
 * functions at the end turn a bar slot into such a point.
 */
#include "app/launcher/autoplay/battle_observer.h"

#include <algorithm>
#include <string_view>

#include "app/game/center/config_center.h"
#include "app/game/center/novice_guide_center.h"
#include "app/game/center/object_center.h"
#include "app/game/center/player_data_center.h"
#include "app/game/fg_layer.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/object/enemy/enemy_base.h"
#include "app/game/object/roles/test_player.h"
#include "app/game/object/trap/throw_trap.h"
#include "app/game/other/enum.h"
#include "app/global_var.h"
#include "app/ui/game_ui/game_ui_layer.h"
#include "app/ui/tollgate_ui/tips_box.h"
#include "app/ui/wdiget/introduce_wdiget.h"
#include "app/ui/wdiget/level_introduce_wdiget.h"
#include "app/ui/wdiget/map_cells.h"
#include "app/ui/wdiget/select_dir_wdiget.h"
#include "app/ui/wdiget/special_level_intro_wdiget.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace {

using Outcome = BattleView::Outcome;

// The bomb from the player's stock; bought with pearls it is left alone.
constexpr int kBombGoods = PlayerDataCenter::goodsNo(GoodsId::superBomb);

// The node's own anchor point, converted to world coordinates. The node must not be null.
eng::Vec2 onScreen(const eng::Node* node) {
    return node->convertToWorldSpaceAR({0.0f, 0.0f});
}

const eng::Node* visibleNamed(const GameUiLayer& hud, const char* name) {
    const eng::Node* node = hud._rootwidget ? hud._rootwidget->seekByName(name) : nullptr;
    // A missing root widget, an unknown name and a hidden node all give null, so callers need one
    // test.
    return node != nullptr && node->isVisible() ? node : nullptr;
}

const GameUiLayer* hud() {
    // Null when the layer is missing or is of another class. The model itself must exist.
    return dynamic_cast<const GameUiLayer*>(g_gameModel->_gameUILayer);
}

float rangeOf(const morvix::Value& properties) {
    // A sector tower keeps its radius as the first entry of a record.
    const morvix::Value& range = properties["attackRange"];
    // A plain 150 gives 150, and so does a record whose first entry is 150; entries count from 1.
    return static_cast<float>(range.isTable() ? range[1].asNumber() : range.asNumber());
}

Outcome outcomeOf(GameCtrl::Result result) {
    switch (result) {
        case GameCtrl::Result::won:
            return Outcome::won;
        case GameCtrl::Result::lost:
            return Outcome::lost;
        // Whatever is neither won nor lost counts as still running.
        default:
            return Outcome::running;
    }
}

// The visible arrows of an open facing chooser on the foreground layer.
void observeFacing(BattleView& view) {
    // The view is reused between calls, so the old arrows go before any early return.
    view.facingArrows.clear();
    view.facingCatapult = false;
    const FgLayer* fg = g_gameModel->_FgLayer;
    if (fg == nullptr) return;
    for (const auto& child : fg->getChildren()) {
        const auto* chooser = dynamic_cast<const SelectDirWdiget*>(child.get());
        if (chooser == nullptr) continue;
        for (const auto& holder : child->getChildren()) {
            // The arrows sit two levels down: the chooser holds holders, and the holders hold the
            // arrows.
            for (const auto& arrow : holder->getChildren()) {
                if (arrow->isVisible()) view.facingArrows.push_back(onScreen(arrow.get()));
            }
        }
        // A chooser with no visible arrow is passed over, and the search goes on to the next
        // child.
        if (view.facingArrows.empty()) continue;
        view.facingCatapult = dynamic_cast<const ThrowTrap*>(chooser->target()) != nullptr;
        return;
    }
}

const eng::Node* named(const std::optional<morvix::widget>& root, const char* name) {
    // Hidden nodes are returned too; the callers test visibility themselves.
    return root ? root->seekByName(name) : nullptr;
}

// The briefing panel on the HUD, if one is open, and the button that moves it on once it takes touches: the mode
// tip's close, the start panel's start, an introduction card's confirmation.
bool briefingOpen(const GameUiLayer& hud, std::optional<eng::Vec2>& button) {
    for (const auto& child : hud.getChildren()) {
        const eng::Node* found = nullptr;
        if (const auto* tip = dynamic_cast<const SpecialLevelIntroWdiget*>(child.get())) {
            found = named(tip->_rootwidget, "close_btn");
        } else if (const auto* panel = dynamic_cast<const LevelIntroduceWdiget*>(child.get())) {
            // While the panel is not valid or still animating, no button is looked up. The
            // briefing then counts as open without a button, and the strategies wait.
            if (panel->_valid && !panel->_uiInAct) found = named(panel->_rootwidget, "startgame_btn");
        } else if (const auto* card = dynamic_cast<const IntroduceWdiget*>(child.get())) {
            if (!card->_uiInAct) found = named(card->_rootwidget, "button");
        } else {
            continue;
        }
        // The button is written only when found, so the caller must empty it beforehand.
        if (found != nullptr && found->isVisible()) button = onScreen(found);
        return true;
    }
    return false;
}

// A question box on the battle scene, and its close button once it shows.
void observeQuestion(BattleView& view) {
    // Emptied first, so a box that has closed, or one whose close button is still hidden, leaves
    // no old point behind.
    view.questionClose.reset();
    if (g_gameScene == nullptr) return;
    for (const auto& child : g_gameScene->getChildren()) {
        const auto* box = dynamic_cast<const TipsBox*>(child.get());
        if (box == nullptr) continue;
        const eng::Node* close = named(box->_rootwidget, "turnoff");
        if (close != nullptr && close->isVisible()) view.questionClose = onScreen(close);
        return;
    }
}

}  // namespace

bool BattleObserver::battleRuns() {
    // The order matters: hud() follows g_gameModel, so the model is tested before it. A cell count
    // above zero keeps out a model whose map is not filled yet.
    return g_gameModel != nullptr && g_gameCtrl != nullptr && g_objectCenter != nullptr &&
           g_gameModel->_gameLayer != nullptr && hud() != nullptr && g_gameModel->cellCount() > 0;
}

void BattleObserver::observe(BattleView& view) {
    const GameModel& model = *g_gameModel;
    view.outcome = outcomeOf(g_gameCtrl->result());
    view.time = model._gameTime;
    view.money = model.getMoney();
    view.paused = model._gameIsPause;
    view.luckLevel = model._lvType == static_cast<int>(LvType::LuckLv);
    observeMap(view);
    observeActors(view);
    observeDevices(view);
    observeHud(view);
    observeLevelRecords(view);
}

void BattleObserver::observeMap(BattleView& view) const {
    const GameModel& model = *g_gameModel;
    view.width = model._gridNum.width;
    view.cellCount = model.cellCount();
    view.cellSize = model._gridSize.width;
    // Cells are numbered from 1, so the table has one entry more than there are cells: 96 cells
    // need 97 entries, and entry 0 stays 0.
    view.road.assign(static_cast<std::size_t>(view.cellCount) + 1, 0);
    view.freeTowerPlaces.clear();
    view.freeSpecialPlaces.clear();
    view.trapPlaces.clear();
    view.towerPlaceCount = 0;
    // The tables as the model files them, at the cell's own number: what the path finder walks.
    for (int no = 1; no <= view.cellCount; ++no) {
        const auto at = static_cast<std::size_t>(no);
        view.road[at] = model._pathData[at] == map_cells::kPassableRoad ? 1 : 0;
        const int mark = model._tabData[at];
        if (mark == map_cells::kTrapPlace) view.trapPlaces.push_back(no);
        // Counted before the tower test, so places already built on are included. With 5 places
        // and 2 towers the count is 5, while the two free lists hold 3 together.
        if (mark == map_cells::kTowerPlace || mark == map_cells::kSpecialPlace) ++view.towerPlaceCount;
        if (model.queryTower(no)) continue;
        if (mark == map_cells::kTowerPlace) view.freeTowerPlaces.push_back(no);
        if (mark == map_cells::kSpecialPlace) view.freeSpecialPlaces.push_back(no);
    }
}

void BattleObserver::observeActors(BattleView& view) const {
    const GameModel& model = *g_gameModel;
    const TestPlayer* hero = model._player;
    // 0 stands for "no living hero", which cannot clash with a cell because numbering starts at 1.
    view.heroCell = hero != nullptr && hero->_hasLive ? hero->_posNo : 0;
    // Without a hero the old point stays in the view, so heroCell has to be checked before
    // heroOnScreen is used.
    if (view.heroCell != 0) view.heroOnScreen = cellOnScreen(view.heroCell);
    // Health below zero is reported as 0.
    view.heroHp = hero != nullptr ? std::max(0, static_cast<int>(hero->getStatus(StatusSlot::curHp).asInt())) : 0;
    view.heroHeld = g_noviceGuideCenter != nullptr && g_noviceGuideCenter->_playerBehaviourStatus == 1;
    view.tutorialStep = g_noviceGuideCenter != nullptr && g_noviceGuideCenter->isRunning();
    view.enemyCells.clear();
    for (auto [item, object] : g_objectCenter->pool(PoolId::enemy).pair_iter()) {
        const auto* enemy = dynamic_cast<const EnemyBase*>(object.get());
        // Enemies outside the map's cells are left out. Two enemies in one cell put its number in
        // the list twice.
        if (enemy != nullptr && enemy->_isLive && model.isCell(enemy->_posNo)) view.enemyCells.push_back(enemy->_posNo);
    }
}

void BattleObserver::observeDevices(BattleView& view) const {
    const GameModel& model = *g_gameModel;
    view.walkGoals.clear();
    view.hazards.clear();
    view.waterBoxes.clear();
    for (auto [item, object] : g_objectCenter->pool(PoolId::envdec).pair_iter()) {
        const auto* device = dynamic_cast<const Object*>(object.get());
        // A device needs its node, because its position and its screen point are read below.
        if (device == nullptr || !device->_isLive || !device->_node) continue;
        const int no = g_supFunction->getNoByPoint(device->getPosition());
        if (!model.isCell(no)) continue;
        const morvix::Value name = device->getPropValue("name");
        // kind is just a view of text, so name is kept in a local beside it. A device whose name
        // is not a string gets an empty kind and lands in no list.
        const std::string_view kind = name.isString() ? name.asString() : std::string_view{};
        if (kind == "waterbox") {
            // Water boxes carry a screen point besides their cell; the other devices are listed by
            // cell alone.
            view.waterBoxes.push_back({no, onScreen(device->_node.get())});
        } else if (kind == "switch" || kind == "throwdevice" || kind == "box" || kind == "purse" ||
                   kind == "zhuqingting") {
            view.walkGoals.push_back(no);
        } else if (kind == "blackhole" || kind == "yazhadevice") {
            view.hazards.push_back(no);
        }
    }
    view.luckGoods.clear();
    const eng::Vec2 origin = map_cells::origin();
    // Sprite positions are relative to the map, so its origin is added, as in cellOnScreen.
    for (const auto& [sprite, good] : model._luckGoodsList) view.luckGoods.push_back(sprite->getPosition() + origin);
}

void BattleObserver::observeHud(BattleView& view) const {
    const GameModel& model = *g_gameModel;
    const GameUiLayer& ui = *hud();
    const eng::Node* start = visibleNamed(ui, "startBtn");
    view.briefingButton.reset();
    // Must come before the start button is set, which is withheld while a briefing is open, even
    // if it is visible beneath.
    view.briefingOpen = briefingOpen(ui, view.briefingButton);
    view.startButton =
        start != nullptr && ui._valid && !view.briefingOpen ? std::optional<eng::Vec2>(onScreen(start)) : std::nullopt;
    observeFacing(view);
    view.resultShown = ui._finishUI != nullptr;
    observeQuestion(view);
    const eng::Node* bomb = visibleNamed(ui, "zhadan_btn");
    const bool stocked = g_playerDataCenter != nullptr && g_playerDataCenter->queryGoodsData(kBombGoods) >= 1;
    // The button is offered only if it is visible, at least one bomb is in stock and the model's
    // use counter is at least 1.
    view.bombButton = bomb != nullptr && stocked && model._powderKegUseTime >= 1
                          ? std::optional<eng::Vec2>(onScreen(bomb))
                          : std::nullopt;
    view.items.clear();
    for (std::size_t i = 0; i < model._trap.size() && i < static_cast<std::size_t>(GameUiLayer::kSlots); ++i) {
        // Slots count from 1 and empty ones keep their number: amounts of 0 and 3 give a single
        // item, slot 2 with 3 pieces.
        if (model._trap[i].num > 0) view.items.push_back({static_cast<int>(i) + 1, model._trap[i].num});
    }
}

void BattleObserver::observeLevelRecords(BattleView& view) {
    const GameModel& model = *g_gameModel;
    // These records depend on the level, so they are read again only when its id changes. On other
    // calls the view keeps what was stored earlier.
    if (_recordsOfLevel == model._tollgateId) return;
    _recordsOfLevel = model._tollgateId;
    view.waterBoxReach = static_cast<float>(g_configCenter->getMainData(model._tollgateId)["range"].asNumber(0.0));
    view.towers.clear();
    const std::vector<int>& kinds = model._canBuildTowerData;
    // Kinds beyond the bar's slots have no icon to drag from, so they are left out.
    for (std::size_t i = 0; i < kinds.size() && i < static_cast<std::size_t>(GameUiLayer::kSlots); ++i) {
        const morvix::Value properties = g_configCenter->getTowerData(kinds[i], 1)["properties"];
        view.towers.push_back({static_cast<int>(i) + 1, static_cast<int>(properties["cost"].asNumber()),
                               rangeOf(properties), map_cells::isSpecialTower(kinds[i])});
    }
}

eng::Vec2 BattleObserver::cellOnScreen(int no) const {
    return map_cells::centreOf(no) + map_cells::origin();
}

eng::Vec2 BattleObserver::towerSlotOnScreen(int slot) const {
    // Slot 3 looks for "tower_icon_3". The HUD, its root widget and the icon must exist, so pass a
    // slot number taken from view.towers during a running battle.
    return onScreen(hud()->_rootwidget->seekByName("tower_icon_" + std::to_string(slot)));
}

eng::Vec2 BattleObserver::itemSlotOnScreen(int slot) const {
    // The same rule holds here, with slots taken from view.items.
    return onScreen(hud()->_rootwidget->seekByName("item_icon_" + std::to_string(slot)));
}
