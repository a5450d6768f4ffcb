// The battle director's world building from the tile-map layers, and the end of a battle.
#include <algorithm>
#include <map>
#include <string>

#include "app/game/center/audio_center.h"
#include "app/game/center/config_center.h"
#include "app/game/center/object_center.h"
#include "app/game/center/player_data_center.h"
#include "app/game/ctrl/logic_ctrl.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/game_module.h"
#include "app/game/object/environment_device/award_pickup.h"
#include "app/game/object/environment_device/sealed_objects.h"
#include "app/game/object/roles/test_player.h"
#include "app/main_ctrl.h"
#include "app/main_model.h"
#include "app/ui/game_ui/game_hud.h"
#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "morvix/table.h"
#include "morvix/table_functions.h"

namespace {

using morvix::Value;

// Kinds of the objects sealed in a box, by the `type` property of the award layer (absent counts as a tower).
enum SealedKind : int { kTower = 1, kDevice = 2, kTrap = 3, kTowerPlace = 4, kSpecialTowerPlace = 5 };

// Stage 1 is the opening stage: its award objects are made once, at the start of the battle and without the
// fly-in, like the objects that name no stage. The stage runner's preparation of stage 1 then selects nothing.
bool presentAtStart(int stage, int) {
    return stage == 0 || stage == 1;
}
// With wanted 3 this passes the objects of stage 3. With wanted 1 it passes nothing, not even the
// stage 1 objects that presentAtStart has already let through.
bool releasedBy(int stage, int wanted) {
    return wanted != 1 && stage == wanted;
}

// The {x, y} table form in which a record keeps its position; pointOf reads it back.
Value pointValue(const eng::Vec2& p) {
    Value point = Value::newTable();
    point.set("x", p.x);
    point.set("y", p.y);
    return point;
}

eng::Vec2 pointOf(const Value& point) {
    return {static_cast<float>(point["x"].asNumber()), static_cast<float>(point["y"].asNumber())};
}

// Log label of a map layer, for example "level 12 layer award". It reads the battle model, which
// must exist by then.
std::string source(std::string_view layer) {
    return "level " + std::to_string(g_gameModel->_tollgateId) + " layer " + std::string(layer);
}

// The record of an object of the instance table: {properties, skin} of its row, or nil when the entry is missing.
Value instanceRecord(std::string_view table, const Value& key, std::string_view layer) {
    // The row holds just an id and a level. The record itself comes from the configuration getter
    // of its kind.
    const Value& entry = g_configCenter->_instanceData[table][key];
    if (!entry.isTable()) {
        morvix::logf("%s: no %.*s entry %s in the instance table", source(layer).c_str(),
                     static_cast<int>(table.size()), table.data(), key.toString().c_str());
        // Nil tells the caller to skip this one object, so a bad entry costs that object and not
        // the rest of the layer.
        return Value();
    }
    const auto num = [&entry](const char* field) { return static_cast<int>(entry[field].asInt()); };
    if (table == "tower") {
        return g_configCenter->getTowerData(num("towerId"), num("towerLevel"));
    }
    if (table == "trap") {
        return g_configCenter->getTrapData(num("trapId"), num("trapLevel"));
    }
    // Rows of "box" and "envDevice" both arrive here, since a box is described by a device id and
    // level too.
    return g_configCenter->getEnvDevData(num("deviceId"), num("deviceLevel"));
}

// Completes an object record with its place on the map; award and device objects also learn their map id and
// the cells they cover, in the map object's own property record.
void complete(const Value& record, const Value& object, bool withCells) {
    const Value& properties = object["properties"];
    const TiledRect rect = TiledRect::of(object);
    if (withCells) {
        properties.set("tiledID", object["id"]);
        Value cells = Value::newTable();
        // Cell numbers are appended in the order the grid helper lists them, giving a 1-based list
        // under `Nos`.
        for (const int no : g_supFunction->getNosByTiledObj(rect)) {
            cells.table()->append(no);
        }
        properties.set("Nos", cells);
    }
    record.set("tiledData", properties);
    record.set("pos", pointValue(g_supFunction->getTieldObjPos(rect)));
}

// Makes the object of a record through the registry, by the type its properties name.
Base* createByName(const Value& record, std::string_view layer) {
    // An unknown name yields no object. The source label is passed along so that the lookup can
    // say which level and layer it came from.
    const TypeItem* item = TypeInfo::lookup(record["properties"]["name"].asString(), source(layer));
    return item != nullptr ? g_objectCenter->create(*item, record) : nullptr;
}

// Orders records by the number of the cell under their `pos`, so complete() must have run on them
// first. The sort is stable: two records on the same cell keep their order from the layer.
void sortByCell(std::vector<std::pair<int, Value>>& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return g_supFunction->getNoByPoint(pointOf(a.second["pos"])) <
               g_supFunction->getNoByPoint(pointOf(b.second["pos"]));
    });
}

}  // namespace

/* WORLD BUILDING */

void GameCtrl::createAward(const Value& objects) {
    // The wanted stage of 0 is a filler here, because presentAtStart ignores its second argument.
    buildAwards(objects, presentAtStart, 0, false);
}

// Reads the award layer again from the configuration for each release and makes just the objects
// of that stage, with the fly-in for pickups.
void GameCtrl::createAwardByStage(int stage) {
    buildAwards(g_configCenter->_tiledDataHash["award"]["objects"], releasedBy, stage, true);
}

// Works in two passes. The first makes the free objects and gathers the sealed ones as plain
// records; the second puts those records into their boxes. A sealed object may stand before its
// box in the layer, so nothing can be handed out until the whole layer has been read.
void GameCtrl::buildAwards(const Value& objects, bool (*selected)(int stage, int wanted), int wanted, bool flyIn) {
    constexpr std::string_view kLayer = "award";
    std::map<std::int64_t, SealedObjects*> boxes;
    // Sealed records by kind, each with the id of its box.
    std::map<int, std::vector<std::pair<int, Value>>> sealed;
    for (std::size_t i = 1; i <= objects.length(); ++i) {
        const Value& object = objects[i];
        const Value& properties = object["properties"];
        if (!selected(static_cast<int>(properties["stage"].asInt()), wanted)) {
            continue;
        }
        // Without `toBox` the object stands on the map by itself and is made at once. With it,
        // `toBox` is the instance id of the box that will hold it.
        if (properties["toBox"].isNil()) {
            const Value& entry = g_configCenter->_instanceData["box"][properties["id"]];
            Value record = instanceRecord("box", properties["id"], kLayer);
            if (record.isNil()) {
                continue;
            }
            // The award is copied, so a field set on this record's award does not land in the
            // instance row it came from.
            record.set("award", morvix::copy(entry["data"]));
            complete(record, object, true);
            Base* made = createByName(record, kLayer);
            if (auto* box = dynamic_cast<SealedObjects*>(made)) {
                // Boxes are filed under their instance id, the value that `toBox` names. If two
                // boxes made in this call share an id, the later one receives the contents.
                boxes[properties["id"].asInt()] = box;
            }
            auto* pickup = dynamic_cast<AwardPickup*>(made);
            // Pickups made at the start of the battle lie in place without flight or sound; those
            // released by a later stage get both.
            if (pickup != nullptr && flyIn) {
                pickup->runFlyAction();
                if (g_audioCenter != nullptr) {
                    g_audioCenter->playSound("sound_giftdrop");
                }
            }
            continue;
        }
        const int kind = properties["type"].isNil() ? kTower : static_cast<int>(properties["type"].asInt());
        if (kind < kTower || kind > kSpecialTowerPlace) {
            continue;
        }
        // Both kinds of tower place have no row in the instance table. They start from an empty
        // record and carry just what complete() adds: the map properties and the position.
        Value record = kind == kTower    ? instanceRecord("tower", properties["id"], kLayer)
                       : kind == kDevice ? instanceRecord("envDevice", properties["id"], kLayer)
                       : kind == kTrap   ? instanceRecord("trap", properties["id"], kLayer)
                                         : Value::newTable();
        if (record.isNil()) {
            continue;
        }
        complete(record, object, true);
        sealed[kind].emplace_back(static_cast<int>(properties["toBox"].asInt()), record);
    }
    // Contents are put in cell order before they are handed out. Plain tower places are not in
    // this list and keep the order of the layer.
    for (const int kind : {kTower, kDevice, kTrap, kSpecialTowerPlace}) {
        sortByCell(sealed[kind]);
    }
    // Pairs each sealed kind with the box list that takes it. The lists are separate, so the order
    // of the rows here does not affect what a box ends up with.
    const std::pair<int, std::vector<Value> SealedObjects::*> handOut[] = {
        {kTower, &SealedObjects::_toTowerData},
        {kTowerPlace, &SealedObjects::_toTowerPlaceData},
        {kSpecialTowerPlace, &SealedObjects::_toTowerXPlaceData},
        {kDevice, &SealedObjects::_toEnvData},
        {kTrap, &SealedObjects::_toTrapData},
    };
    for (const auto& [kind, list] : handOut) {
        for (const auto& [boxId, record] : sealed[kind]) {
            // Sealed objects belong to the stage of their box: one not made in this call is dropped.
            if (const auto box = boxes.find(boxId); box != boxes.end()) {
                (box->second->*list).push_back(record);
            }
        }
    }
}

// Shared loop of the three simple layers. The result of createByName is not kept, as the object
// centre creates the object and the loop needs nothing more from it.
void GameCtrl::createLayerObjects(const Value& objects, std::string_view layer, std::string_view table) {
    for (std::size_t i = 1; i <= objects.length(); ++i) {
        const Value& object = objects[i];
        const Value record = instanceRecord(table, object["properties"]["id"], layer);
        if (record.isNil()) {
            continue;
        }
        // Devices also learn their map id and covered cells; towers and traps get just their
        // properties and position.
        complete(record, object, table == "envDevice");
        createByName(record, layer);
    }
}

void GameCtrl::createEnvDev(const Value& objects) {
    createLayerObjects(objects, "envDev", "envDevice");
}

void GameCtrl::createTower(const Value& objects) {
    createLayerObjects(objects, "tower", "tower");
}

void GameCtrl::createTrap(const Value& objects) {
    createLayerObjects(objects, "trap", "trap");
}

void GameCtrl::createPlayer() {
    const PlayerDataCenter* player = g_playerDataCenter;
    // Dress 1 is used when there is no player data, and it is also the default when no dress has
    // been stored.
    const int dressId = player != nullptr ? static_cast<int>(player->kvNumber("dress_id", 1)) : 1;
    g_objectCenter->create(TypeInfo::get("TestPlayer"), g_configCenter->getPlayerData(dressId));
}

/* BATTLE END */

void GameCtrl::endAfterDelay(bool isWin) {
    // Without a HUD there is nobody to show the ending, so the call does nothing.
    GameHud* hud = g_gameModel->_gameUILayer;
    if (hud == nullptr) {
        return;
    }
    // The HUD runs the action itself and gets the result one second later, which leaves the last
    // moments of the battle visible.
    hud->runAction(eng::Sequence::create(
        {eng::DelayTime::create(1.0f), eng::CallFunc::create([hud, isWin] { hud->gameEnd(isWin); })}));
}

// Gate for every ending in this group: the first result stands. If gameWin comes first, a gameOver
// in the same frame gets false here and changes nothing.
bool GameCtrl::decide(Result result) {
    if (_gameIsFinish) {
        return false;
    }
    _gameIsFinish = true;
    _result = result;
    return true;
}

void GameCtrl::gameWin() {
    if (decide(Result::won)) {
        endAfterDelay(true);
    }
}

// Ends the battle without the one-second delay and tells whether this call was the one that
// decided it.
bool GameCtrl::decideNow(bool isWin) {
    GameHud* hud = g_gameModel != nullptr ? g_gameModel->_gameUILayer : nullptr;
    // The HUD is tested before decide(), and the order matters: decide() closes the battle for
    // good, so it must not run when no ending can be shown.
    if (hud == nullptr || !decide(isWin ? Result::won : Result::lost)) {
        return false;
    }
    hud->gameEnd(isWin);
    return true;
}

void GameCtrl::gameOver() {
    if (!decide(Result::lost)) {
        return;
    }
    GameModel& model = *g_gameModel;
    // A loss is offered a revival while uses remain. With the starting count of 1 the first loss
    // opens the offer and leaves 0.
    if (model._rebornUseTime >= 1) {
        reborn();
        --model._rebornUseTime;
    } else {
        endAfterDelay(false);
    }
}

void GameCtrl::reborn() {
    GameHud* hud = g_gameModel->_gameUILayer;
    if (hud == nullptr) {
        return;
    }
    // The first callback revives the hero, the second closes the battle as lost. Until one of them
    // runs, the result recorded by decide() stays `lost`.
    hud->showReborn(
        [] {
            // The hero is looked up when the callback runs, not when the offer is shown, because
            // the model or the hero may be gone by then.
            TestPlayer* hero = g_gameModel != nullptr ? g_gameModel->_player : nullptr;
            if (hero != nullptr && hero->_logicCtrl != nullptr) {
                hero->_logicCtrl->addWaitStatus(createStateData("reborn", "RebornCtrl", Value::newTable()));
            }
        },
        [hud] { hud->gameEnd(false); });
}

void GameCtrl::exitGame() {
    exitGameModule();
}

// Sounds are stopped before the module is left, and the level is entered afresh afterwards. Its id
// is read from the main model, which names the level to play independently of the battle being
// left.
void GameCtrl::restart() {
    if (g_audioCenter != nullptr) {
        g_audioCenter->stopAllSounds();
    }
    exitGameModule();
    g_mainCtrl->enterGame(g_mainModel->_tollgateId, true);
}
