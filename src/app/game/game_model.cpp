/*
 * Loads a level into the battle's shared state and keeps that state consistent while the battle
 * runs. start() reads the configuration, derives the grid geometry and enemy counts from it, and
 * then starts the helpers that depend on them. During play, objects are filed by cell so that
 * others can find them by place, and changes to money, bag and undo list are passed to the HUD
 * when there is one. Undoing a build joins these parts: it finds the object through the cell index
 * and returns its cost to the money or the bag.
 */
#include "app/game/game_model.h"

#include <algorithm>
#include <climits>

#include "app/app_random.h"
#include "app/game/center/config_center.h"
#include "app/game/center/player_data_center.h"
#include "app/game/center/task_center.h"
#include "app/game/center/zorder_center.h"
#include "app/game/config/brick_config.h"
#include "app/game/manager/damage_mgr.h"
#include "app/game/manager/speed_mgr.h"
#include "app/game/object/object.h"
#include "app/game/other/enum.h"
#include "app/game/other/type_info.h"
#include "app/global_var.h"
#include "app/main_model.h"
#include "app/ui/game_ui/game_hud.h"
#include "engine/core/director.h"
#include "morvix/data_module.h"
#include "morvix/log.h"
#include "morvix/table.h"

namespace {

using morvix::Value;

// Handbook kinds of what a level shows the player.
constexpr int kHandbookTrap = 1;
constexpr int kHandbookEnemy = 2;
constexpr int kHandbookTower = 3;
constexpr int kHolidayLevelsAbove = 10000;

// Reads a 1-based table list into a vector; an empty list gives an empty vector.
std::vector<int> idList(const Value& list) {
    std::vector<int> ids;
    for (std::size_t i = 1; i <= list.length(); ++i) {
        ids.push_back(static_cast<int>(list[i].asInt()));
    }
    return ids;
}

// The number written as the digits of a followed by those of b (5 and 1 give 51).
int joinDigits(int a, int b) {
    return std::stoi(std::to_string(a) + std::to_string(b));
}

}  // namespace

// Level 10001 takes the "XD" theme, while level 10000 and a missing main model take "ST". The
// index is declared before the theme in the class, so it is already set when the theme is looked
// up with it.
GameModel::GameModel()
    : _brickThemeIndex(g_mainModel != nullptr && g_mainModel->_tollgateId > kHolidayLevelsAbove ? "XD" : "ST"),
      _brickTheme(BrickConfig::shipped().theme(_brickThemeIndex)),
      _curTouchBeginPoint(),
      _curTouchPoint() {
    if (_brickTheme == nullptr) {
        morvix::logf("%s: BrickTheme has no theme %s; the roads are not drawn", BrickConfig::kModule.data(),
                     _brickThemeIndex.c_str());
    }
}

GameModel::~GameModel() = default;

void GameModel::start() {
    _tollgateId = g_mainModel != nullptr ? g_mainModel->_tollgateId : 0;
    _tileMapName = "tollgate_tiled_" + std::to_string(_tollgateId);
    // The configuration must be started for this level before the rows and the map below are read
    // from it.
    g_configCenter->start(_tollgateId, _tileMapName);
    const Value& row = g_configCenter->getMainData(_tollgateId);
    _lvType = static_cast<int>(row["type"].asInt());
    _canBuildTowerData = idList(row["tower"]);
    _canBuildTrapData = idList(row["trap"]);
    recordHandbook();

    const Value& map = g_configCenter->_tiledData;
    _gridNum = {static_cast<int>(map["width"].asInt()), static_cast<int>(map["height"].asInt())};
    _gridSize = {static_cast<float>(map["tilewidth"].asNumber()), static_cast<float>(map["tileheight"].asNumber())};
    _mapSize = {_gridSize.width * static_cast<float>(_gridNum.width),
                _gridSize.height * static_cast<float>(_gridNum.height)};
    // Centres the map vertically and leaves it at the left edge. With a visible height of 720 and
    // a map height of 640 the offset is 40; a map taller than the view gives a negative one.
    _mapOfs = {0.0f, (eng::Director::getInstance().getVisibleSize().height - _mapSize.height) / 2.0f};
    _fdWarnState = 0;
    _fdWarnDt = 0.0;
    countLevelEnemies();

    // The helper gets the address of the offset, not its value, so a later change to the field
    // reaches it without another call.
    g_supFunction->start(_gridSize, _gridNum, &_mapOfs);
    g_zorderCenter->start(_gridNum);
    initMapData();
    if (_lvType == static_cast<int>(LvType::LuckLv)) {
        initLuckConfigData();
    }
    // Each start makes a fresh event, so receivers must subscribe after start() has run.
    _touchEvent = std::make_unique<TouchEvent>();
    if (g_damageMgr != nullptr) {
        g_damageMgr->start();
    }
    if (g_speedMgr != nullptr) {
        g_speedMgr->start();
    }
}

void GameModel::recordHandbook() const {
    PlayerDataCenter* player = g_playerDataCenter;
    if (player == nullptr) {
        return;
    }
    std::vector<std::pair<int, std::int64_t>> marks;
    for (const int tower : _canBuildTowerData) {
        marks.emplace_back(kHandbookTower, tower);
    }
    for (const int trap : _canBuildTrapData) {
        marks.emplace_back(kHandbookTrap, trap);
    }
    const Value& instance = g_configCenter->_instanceData;
    const Value& waves = instance["createEnemy"];
    // A set, because the same enemy usually comes many times over the waves and needs one mark.
    std::set<std::int64_t> keys;
    for (std::size_t w = 1; w <= waves.length(); ++w) {
        const Value& seq = waves[w]["enemySeq"];
        for (std::size_t i = 1; i <= seq.length(); ++i) {
            keys.insert(seq[i].asInt());
        }
    }
    for (const std::int64_t key : keys) {
        const Value& enemy = instance["enemy"][key];
        if (enemy.isTable()) {
            // The mark joins id and level, so id 12 at level 3 is marked as 123 and each level of
            // an enemy has its own mark.
            marks.emplace_back(kHandbookEnemy, joinDigits(static_cast<int>(enemy["enemyId"].asInt()),
                                                          static_cast<int>(enemy["enemyLevel"].asInt())));
        }
    }
    player->markHandbook(marks);
}

void GameModel::countLevelEnemies() {
    const Value& waves = g_configCenter->_instanceData["createEnemy"];
    // Repeats count here, unlike in the handbook: waves of 3 and 5 entries make 8 enemies, even if
    // all are alike. The remaining count starts at the same total.
    _lvEnemyCount = 0;
    for (std::size_t w = 1; w <= waves.length(); ++w) {
        _lvEnemyCount += static_cast<int>(waves[w]["enemySeq"].length());
    }
    _lvRemainEnemyCount = _lvEnemyCount;
}

void GameModel::initLuckConfigData() {
    _luckConfigData = g_configCenter->getLuckConfigData();
    const Value& stageRandom = _luckConfigData["stageRandom"];
    for (std::size_t i = 1; i <= stageRandom.length(); ++i) {
        // `time` arrives as a pair of bounds and is replaced by one number drawn from them, so
        // later readers find a plain number there.
        const Value& time = stageRandom[i]["time"];
        stageRandom[i].set("time",
                           appRandom::uniform(static_cast<int>(time[1].asInt()), static_cast<int>(time[2].asInt())));
    }
    const Value& box = _luckConfigData["box"];
    for (std::size_t i = 1; i <= box.length(); ++i) {
        // The id is the box's 1-based position in the list.
        box[i].set("id", static_cast<double>(i));
    }
}

void GameModel::initGoldShellProductionData(bool isUseBuff) {
    const double bonus =
        isUseBuff ? morvix::loadDataModule("res/config/gem_system")["goods"][4]["data"].asNumber() : 0.0;
    // The enemy count sets how many kills the level offers, so start() must have counted them
    // before this is called.
    _goldShellProductionData = g_playerDataCenter->ProductionOfShells(_tollgateId, _lvEnemyCount, bonus);
}

void GameModel::clear() {
    _pathData.clear();
    _tabData.clear();
    _brickData.clear();
    _mapBricks.clear();
    _garnishData.clear();
    _noData.clear();
    _noSpaceData.clear();
    _enemyNoSet.clear();
    _tiledIdForObject.clear();
    _waterBoxList.clear();
    _towerList.clear();
    _trap.clear();
    _gridNum = {};
    _gridSize = {};
    _mapSize = {};
    _money = 0;
    _liveEnemyCount = _lvEnemyCount = _lvRemainEnemyCount = 0;
    _boxConutNum = _boxOpenNum = _goldShellNum = 0;
    _goldShellProductionData.clear();
    _achieveData.clear();
    _gameIsPause = false;
    _gamePauseCount = 0;
    _gameTime = 0.0;
    _revocationBuildList.clear();
    _luckConfigData = Value();
    _luckGoodsList.clear();
    // The links are just dropped. The nodes and the hero have other owners, and nothing is
    // destroyed through these pointers.
    _player = nullptr;
    _gameLayer = nullptr;
    _FgLayer = nullptr;
    _BgLayer = nullptr;
    _bgUILayer = nullptr;
    _gameUILayer = nullptr;
    _touchEvent.reset();
}

/* CELL INDEXES */

void GameModel::insertNoData(int no, const std::string& name, Object* obj) {
    // A null object means removal of that name. Looking the cell up first keeps a removal from
    // creating an empty entry for a cell that never held anything.
    if (obj != nullptr) {
        _noData[no][name] = obj;
    } else if (const auto cell = _noData.find(no); cell != _noData.end()) {
        cell->second.erase(name);
    }
}

Object* GameModel::getNoData(int no, std::string_view name) const {
    const auto* cell = getNoData(no);
    if (cell == nullptr) {
        return nullptr;
    }
    const auto it = cell->find(name);
    return it != cell->end() ? it->second : nullptr;
}

const std::map<std::string, Object*, std::less<>>* GameModel::getNoData(int no) const {
    const auto cell = _noData.find(no);
    // Null means nothing was ever filed at this cell. A cell whose objects have left keeps its
    // entry, so callers may also get a pointer to an empty map.
    return cell != _noData.end() ? &cell->second : nullptr;
}

bool GameModel::queryTower(int no) const {
    const auto* cell = getNoData(no);
    // The type's pool decides, not the name under which the object is filed. Objects without type
    // information do not count as towers.
    return cell != nullptr && std::any_of(cell->begin(), cell->end(), [](const auto& entry) {
               return entry.second->_typeinfo != nullptr && entry.second->_typeinfo->pool() == PoolId::tower;
           });
}

// Same scheme as insertNoData, but keyed by a number: one object per type and cell, and a later
// one replaces the earlier.
void GameModel::insertNoSpaceData(int no, int type, Object* obj) {
    if (obj != nullptr) {
        _noSpaceData[no][type] = obj;
    } else if (const auto cell = _noSpaceData.find(no); cell != _noSpaceData.end()) {
        cell->second.erase(type);
    }
}

Object* GameModel::getNoSpaceData(int no, int type) const {
    const auto* cell = getNoSpaceData(no);
    if (cell == nullptr) {
        return nullptr;
    }
    const auto it = cell->find(type);
    return it != cell->end() ? it->second : nullptr;
}

const std::map<int, Object*>* GameModel::getNoSpaceData(int no) const {
    const auto cell = _noSpaceData.find(no);
    return cell != _noSpaceData.end() ? &cell->second : nullptr;
}

void GameModel::setEnemyNoData(int no, Object* enemy, int pno) {
    // The old cell is cleared before the new one is filled. Going from 12 to 13 moves the enemy,
    // and passing the same cell twice leaves it filed there. The enemy must not be null, since its
    // object id is the key.
    if (pno != 0) {
        if (const auto cell = _enemyNoSet.find(pno); cell != _enemyNoSet.end()) {
            cell->second.erase(enemy->_objectId);
        }
    }
    if (no != 0) {
        _enemyNoSet[no][enemy->_objectId] = enemy;
    }
}

const std::map<int, Object*>& GameModel::queryEnemyByNo(int no) const {
    // One shared empty map stands in for a cell without enemies, so the returned reference is
    // valid and callers can loop without a test.
    static const std::map<int, Object*> kNone;
    const auto cell = _enemyNoSet.find(no);
    return cell != _enemyNoSet.end() ? cell->second : kNone;
}

/* MONEY */

void GameModel::setMoney(int n) {
    _money = n;
    if (_gameUILayer != nullptr) {
        _gameUILayer->setCurMoney(n);
    }
}

void GameModel::incMoney(int n) {
    // An income of 0 is ignored, so it does not end the -1 state of a battle without income. The
    // first real income counts from 0: with -1 held, 50 gives 50 and not 49.
    if (n == 0) {
        return;
    }
    // Held within an int: a level's coins are checked, but many of them still add up.
    setMoney(
        static_cast<int>(std::clamp<long long>(std::max(_money, 0) + static_cast<long long>(n), INT_MIN, INT_MAX)));
}

/* BAG AND AWARDS */

void GameModel::incTrapData(const BagEntry& entry) {
    // One entry per id: holding {7, 2} and gaining {7, 1} gives {7, 3}, while a new id goes to the
    // end and leaves earlier places unchanged.
    const auto found =
        std::find_if(_trap.begin(), _trap.end(), [&entry](const BagEntry& held) { return held.id == entry.id; });
    if (found != _trap.end()) {
        found->num += entry.num;
    } else {
        _trap.push_back(entry);
    }
    if (_gameUILayer != nullptr) {
        _gameUILayer->refreshItem();
    }
}

void GameModel::addShowAward(const morvix::Value& award, std::optional<eng::Vec2> boxPos) {
    const int id = static_cast<int>(award["id"].asInt());
    // Awards without a positive id have no place in the bag and get no `pos`.
    if (id > 0) {
        auto slot = std::find_if(_trap.begin(), _trap.end(), [id](const BagEntry& held) { return held.id == id; });
        if (slot == _trap.end()) {
            _trap.push_back({id, 0});
            // push_back can move the vector's storage, which invalidates the old iterator, so the
            // slot is taken again from the end. It starts with a count of 0, as this method does
            // not add the award's amount to the bag.
            slot = _trap.end() - 1;
        }
        // Places count from 1, so the first slot gives 1. The field is set on the award before the
        // HUD receives it.
        award.set("pos", static_cast<double>(slot - _trap.begin() + 1));
    }
    if (award["num"].asNumber() > 0 && _gameUILayer != nullptr) {
        _gameUILayer->addShowAward(award, boxPos);
    }
}

void GameModel::incOpenBox(int n) {
    if (n != 1) {
        return;
    }
    ++_boxOpenNum;
    // With 3 boxes in the level, the third opening reports that all are open.
    if (_boxOpenNum >= _boxConutNum && g_taskCenter != nullptr) {
        g_taskCenter->openBoxOver();
    }
}

void GameModel::addAchieveData(int type, int id, int val) {
    // Type 2 with id 5 adds to key 25. A key seen for the first time starts at 0, and val may be
    // negative to take a count back.
    _achieveData[joinDigits(type, id)] += val;
}

/* UNDO OF BUILDS */

void GameModel::addRevocationBuild(std::variant<int, BagEntry> cost, int no, int objId) {
    // The build is remembered with its cell and object id instead of a pointer, because the object
    // may be gone by the time it is undone.
    _revocationBuildList.push_back({cost, no, objId, static_cast<double>(g_luckRevocationBuildTime)});
    if (_gameUILayer != nullptr) {
        _gameUILayer->setCXbtnShow(true);
    }
}

void GameModel::updateRevocationBuild(double dt) {
    if (_revocationBuildList.empty()) {
        return;
    }
    for (auto& entry : _revocationBuildList) {
        entry.cd -= dt;
    }
    if (_revocationBuildList.back().cd < 0.0) {
        _revocationBuildList.pop_back();
    }
    if (_revocationBuildList.empty() && _gameUILayer != nullptr) {
        _gameUILayer->setCXbtnShow(false);
    }
}

// Forgets the builds without refunding them; the built objects stay on the map.
void GameModel::clearRevocationBuild() {
    _revocationBuildList.clear();
    if (_gameUILayer != nullptr) {
        _gameUILayer->setCXbtnShow(false);
    }
}

// Undoes the newest build that still stands, at most one per call. If builds A, B and C are listed
// and C is already gone, C's entry is discarded without a refund, B is removed and repaid, and A
// stays for the next call.
void GameModel::RevocationBuild() {
    if (_revocationBuildList.empty()) {
        return;
    }
    while (!_revocationBuildList.empty()) {
        // Copied, because the entry is removed from the list before it is used.
        const RevocationEntry entry = _revocationBuildList.back();
        _revocationBuildList.pop_back();
        Object* built = nullptr;
        if (const auto* cell = getNoData(entry.no)) {
            for (const auto& [name, object] : *cell) {
                // The object id must match, so something else built on the cell since then is not
                // taken for this build.
                if (object->_objectId == entry.objId) {
                    built = object;
                }
            }
        }
        if (built == nullptr) {
            continue;
        }
        // Called after the search loop has ended, since a dying object may take itself out of the
        // very map the loop walks through.
        built->die();
        if (const int* money = std::get_if<int>(&entry.cost)) {
            incMoney(*money);
            // The tower no longer counts as built, so the tally gives back one.
            addAchieveData(static_cast<int>(AchieveType::buildTower), 1, -1);
        } else {
            // The entry holds the trap's id with a count of 1, which goes back to its place in the
            // bag.
            incTrapData(std::get<BagEntry>(entry.cost));
        }
        break;
    }
    if (_revocationBuildList.empty() && _gameUILayer != nullptr) {
        _gameUILayer->setCXbtnShow(false);
    }
}
