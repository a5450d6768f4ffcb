// The state record of one battle: the level's identity and rules, the grid and its per-cell tables, the cell
// indexes of placed objects and enemies, money and the item bag, counters and tallies, pause and clock, and the
// links to the hero, the layers and the HUD. Battle services read and write its fields in place; money, the bag,
// the cell indexes, the tallies and the undo list of builds go through its methods.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "app/game/map/brick_codes.h"
#include "app/game/other/support_function.h"
#include "engine/base/size.h"
#include "engine/base/vec2.h"
#include "morvix/event_slot.h"
#include "morvix/value.h"

namespace eng {
class Layer;
class Node;
class Touch;
}  // namespace eng

struct BrickTheme;
class BgLayer;
class FgLayer;
class GameLayer;
class GameHud;
class Object;
class TestPlayer;
class WaterBox;

class GameModel {
public:
    // One entry of the item bag: a trap or item id and how many the player holds in this battle.
    struct BagEntry {
        int id = 0;
        int num = 0;
    };
    // One undo entry: money paid for a tower, or the bag entry {id, 1} taken for a trap.
    struct RevocationEntry {
        std::variant<int, BagEntry> cost;
        int no = 0;
        int objId = 0;
        double cd = 0.0;  // seconds left of its undo window
    };
    using TouchEvent = morvix::EventSlot<eng::Touch*, std::string_view>;
    static constexpr eng::Vec2 kNoTouch{-10000.0f, -10000.0f};

    // Reads the level about to be played from the main model (the brick theme depends on it).
    GameModel();
    ~GameModel();
    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;

    /* LEVEL */
    // Loads the level of the main model: its data, the handbook marks, grid geometry and per-cell tables, the luck
    // data, the touch event, and starts the grid helpers, the draw order and the damage and speed rules.
    void start();
    // The per-cell tables and the garnish list from the tile map's layers.
    void initMapData();
    // Gold-shell drops of the level: kill ordinals that drop a shell, with the shell card's bonus when used.
    void initGoldShellProductionData(bool isUseBuff);
    // Releases the battle's data; counters, clock and pause return to their start, money to 0.
    void clear();

    /* CELLS: the per-cell tables are read and written by cell number through these; a number off the map reads
     * as nothing there (no road, no mark, no brick) and is not written */
    int cellCount() const { return _gridNum.width * _gridNum.height; }
    bool isCell(int no) const { return no >= 1 && no <= cellCount(); }
    int roadAt(int no) const { return valueAt(_pathData, no, -1); }
    int markAt(int no) const { return valueAt(_tabData, no, -1); }
    int brickAt(int no) const { return valueAt(_brickData, no, NoBrick); }
    void setRoadAt(int no, int value) { setCell(_pathData, no, value); }
    void setMarkAt(int no, int value) { setCell(_tabData, no, value); }

    /* CELL INDEXES */
    void insertNoData(int no, const std::string& name, Object* obj);
    Object* getNoData(int no, std::string_view name) const;
    const std::map<std::string, Object*, std::less<>>* getNoData(int no) const;
    bool queryTower(int no) const;
    void insertNoSpaceData(int no, int type, Object* obj);
    Object* getNoSpaceData(int no, int type) const;
    const std::map<int, Object*>* getNoSpaceData(int no) const;
    // Moves the enemy from cell pno to cell no, keyed by its object id; 0 for either is no cell.
    void setEnemyNoData(int no, Object* enemy, int pno = 0);
    const std::map<int, Object*>& queryEnemyByNo(int no) const;

    /* MONEY: -1 until the first income, and every cost test fails while it is */
    int getMoney() const { return _money; }
    void setMoney(int n = 0);
    void incMoney(int n = 0);

    /* BAG AND AWARDS */
    void incTrapData(const BagEntry& entry);
    // award {id, num}; for an item the bag slot is found or made and the award gains `pos`, its place in the bag.
    void addShowAward(const morvix::Value& award, std::optional<eng::Vec2> boxPos = std::nullopt);
    void incOpenBox(int n);

    /* TALLIES: keyed by the digits of type followed by those of id */
    void addAchieveData(int type, int id, int val);

    /* UNDO OF BUILDS */
    void addRevocationBuild(std::variant<int, BagEntry> cost, int no, int objId);
    void updateRevocationBuild(double dt);
    void clearRevocationBuild();
    void RevocationBuild();

    /* LUCK GOODS */
    void addLuckGood(eng::Node* sprite, const morvix::Value& good) { _luckGoodsList[sprite] = good; }
    // No screenshot is taken on this platform.
    void screenShoot(int) {}

    /* LEVEL IDENTITY AND RULES */
    int _tollgateId = 0;
    std::string _tileMapName;
    int _lvType = 0;
    std::vector<int> _canBuildTowerData;
    std::vector<int> _canBuildTrapData;

    /* GRID GEOMETRY */
    GridNum _gridNum;
    eng::Size _gridSize;
    eng::Size _mapSize;
    eng::Vec2 _mapOfs;  // shared in place with the grid helpers
    float _layerScale = 1.0f;
    eng::Vec2 _originPoint;

    /* BRICK THEME */
    std::string _brickThemeIndex;  // "XD" on holiday levels (ids above 10000), else "ST"
    // The theme's picture prefix, variant counts and pick weights in one record (the brick table's entries under
    // _brickThemeIndex); null, with the table's message, when the table lacks the theme.
    const BrickTheme* _brickTheme = nullptr;

    /* PER-CELL TABLES, by cell number: slot 0 is unused (roadAt, markAt and brickAt read them, setRoadAt and setMarkAt
     * write them) */
    std::vector<int> _pathData;   // -1 no road, 1 passable, 0 blocked
    std::vector<int> _tabData;    // -1 nothing, 1 road, 2 tower place, 3 trap place, 4 special place, 0 closed
    std::vector<int> _brickData;  // BrickCode
    std::unordered_map<int, eng::Node*> _mapBricks;  // the brick sprites, owned by the world layer
    std::vector<morvix::Value> _garnishData;

    /* CELL INDEXES: objects stay filed until they remove themselves, enemies until the battle ends */
    std::unordered_map<int, std::map<std::string, Object*, std::less<>>> _noData;
    std::unordered_map<int, std::map<int, Object*>> _noSpaceData;
    std::unordered_map<int, std::map<int, Object*>> _enemyNoSet;
    std::unordered_map<int, Object*> _tiledIdForObject;
    std::map<int, WaterBox*> _waterBoxList;
    std::map<int, Object*> _towerList;

    /* MONEY AND BAG */
    int _money = -1;
    std::vector<BagEntry> _trap;

    /* COUNTERS AND TALLIES */
    int _liveEnemyCount = 0;
    int _lvEnemyCount = 0;
    int _lvRemainEnemyCount = 0;
    int _boxConutNum = 0;
    int _boxOpenNum = 0;
    int _goldShellNum = 0;
    std::set<int> _goldShellProductionData;
    std::map<int, int> _achieveData;
    int _powderKegUseTime = 1;
    int _rebornUseTime = 1;

    /* TIME AND PAUSE */
    bool _gameIsPause = false;
    int _gamePauseCount = 0;
    double _gameTime = 0.0;
    double _timeScale = 1.0;

    /* HERO ANIMATION */
    int _behaviourActState = 0;
    double _breathDt = 0.0;
    int _damageActState = 0;

    /* PATH WARNING */
    int _fdWarnState = 0;
    bool _fdWarn = true;
    double _fdWarnCd = 5.0;
    double _fdWarnDt = 0.0;
    double _fdWarnDur = 2.0;

    /* UNDO, LUCK */
    std::vector<RevocationEntry> _revocationBuildList;
    morvix::Value _luckConfigData;
    std::map<eng::Node*, morvix::Value> _luckGoodsList;
    double _stageTime = 0.0;

    /* LINKS: nodes owned by the battle scene, the hero by the object registry */
    TestPlayer* _player = nullptr;
    GameLayer* _gameLayer = nullptr;
    FgLayer* _FgLayer = nullptr;
    BgLayer* _BgLayer = nullptr;
    eng::Layer* _bgUILayer = nullptr;
    GameHud* _gameUILayer = nullptr;

    /* TOUCH (the first finger only) */
    std::unique_ptr<TouchEvent> _touchEvent;
    eng::Vec2 _curTouchBeginPoint;
    eng::Vec2 _curTouchPoint;
    eng::Vec2 _lastTouchPoint;
    float _checkMovedTv = 16.0f;
    bool _touchIsMoved = false;

private:
    void recordHandbook() const;
    void countLevelEnemies();
    void initLuckConfigData();
    // The covered cells of a map object that lie on the map; the others are reported once.
    std::vector<int> cellsOf(const morvix::Value& object, std::string_view layer) const;
    // The cell under the object's centre; 0 off the map.
    int centreCellOf(const morvix::Value& object) const;
    void markRotateBridge(const morvix::Value& object, const std::vector<int>& cells);
    static int valueAt(const std::vector<int>& table, int no, int none) {
        return no >= 1 && static_cast<std::size_t>(no) < table.size() ? table[static_cast<std::size_t>(no)] : none;
    }
    static void setCell(std::vector<int>& table, int no, int value);
};

inline GameModel* g_gameModel = nullptr;
