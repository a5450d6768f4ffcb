// The player's whole saved record (settings, progress, goods, stars, handbook, achievements, medals, vitality),
// held in memory and written through to the database at each change (a change of several rows in one
// transaction), with the economy rules that grant and spend through it. One instance lives for the process
// (g_playerDataCenter).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "app/game/config/campaign.h"
#include "app/game/config/gem_item_config.h"
#include "morvix/value.h"

class PlayerClock;
class PlayerDataHooks;
class SqliteConn;

class PlayerDataCenter {
public:
    /* TYPES */
    // A uniform whole number from lo to hi, both included.
    using UniformDraw = std::function<int(int lo, int hi)>;

    // A level's best win; a record without stars is a caller's placeholder and counts as none.
    struct StarRecord {
        std::optional<int> xx;
        int time = 0;
    };
    struct MedalRow {
        std::int64_t time = 0;  // the second after which the award can be claimed
        int aw_id = 0;
        int aw_num = 0;
    };
    struct AddAttr {
        double gemAdd = 0;    // percent added to level pearls
        double shellAdd = 0;  // gold-shell pick-up cap of a battle
        double dressAdd = 0;  // dress fragments added to every level reward
    };
    struct FinishAward {
        bool first_star3 = false;
        int base_zzNum = 0;
        int dslv_zzNum = 0;
        int fs3_zzNum = 0;
        int buff3_zzNum = 0;
        int buff5_zzNum = 0;
        int base_dsNum = 0;
        int dslv_dsNum = 0;
        int fs3_dsNum = 0;
        int base_slNum = 0;
    };
    struct HolidayGate {
        int curXX = 0;
        int needXX = 0;
    };
    struct Attendance {
        int claimable = 0;  // 1 when today's sign-in can be claimed
        int day = 1;
    };

    // Everything the record is built from. The connection, clock and hooks must outlive the centre.
    struct Setup {
        SqliteConn* conn = nullptr;
        morvix::Value gemSystem;    // the economy table "res/config/gem_system"
        morvix::Value playerTable;  // the `Player` table of "res/config/common", by dress id
        morvix::Value mainTable;    // the `main` table of "res/config/main", by level id
        std::string schemaSql;      // the text of "shader/fizzlemoor.sql"
        const PlayerClock* clock = nullptr;
        UniformDraw random;
        PlayerDataHooks* hooks = nullptr;
    };

    /* CONSTANTS */
    static constexpr int normal_vit_max = 10;
    static constexpr int reborn_price_gem = 2000;
    static constexpr int free_pearls_times_day = 15;
    static constexpr int kSignInClockOffset = 8 * 3600;  // sign-in days run on UTC+8
    static constexpr int goodsNo(GoodsId id) { return static_cast<int>(id); }
    static constexpr int kRebornAnalyticsId = 14;
    static constexpr int kNoFreePearlsTextId = 79;

    // While one lives, the record's writes go into one transaction of the database, committed when the outermost
    // one ends: a change of several rows is stored whole or not at all. The centre must outlive it.
    class Change {
    public:
        explicit Change(PlayerDataCenter& center);
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

    private:
        PlayerDataCenter& _center;
        int _exceptions;  // in flight when the change began; one more at its end rolls it back
    };

    /* CONSTRUCTION: creates the schema when a table is missing, loads the record and adds the vitality regained */
    explicit PlayerDataCenter(Setup setup);
    PlayerDataCenter(const PlayerDataCenter&) = delete;
    PlayerDataCenter& operator=(const PlayerDataCenter&) = delete;
    void init() {}

    [[nodiscard]] Change change() { return Change(*this); }

    /* KEY-VALUE ENTRIES */
    void saveKVdata(const std::string& key, const morvix::Value& value);
    // The entry as a number: digit texts count as their number, anything else (or absent) as `fallback`.
    double kvNumber(std::string_view key, double fallback = 0) const;
    void setMusicSwitch(std::optional<bool> music, std::optional<bool> sound);
    // The record's clock in whole seconds, which the screens' countdowns share.
    std::int64_t clockNow() const { return now(); }

    /* STARS */
    void saveXXdata(int levelId, const StarRecord& record);
    void refreshXxCount();

    /* HANDBOOK, ACHIEVEMENTS, GOODS (ids as numbers or digit texts) */
    void saveHandbookData(int kind, std::string_view id);
    void saveHandbookData(int kind, std::int64_t id) { saveHandbookData(kind, std::to_string(id)); }
    std::optional<std::int64_t> queryHandbookData(int kind, std::string_view id) const;
    std::optional<std::int64_t> queryHandbookData(int kind, std::int64_t id) const {
        return queryHandbookData(kind, std::to_string(id));
    }
    void addAchieveData(int type, std::int64_t id, std::int64_t n);
    void addAchieveData2(std::int64_t recordNumber, std::int64_t n);
    void addAchieveData2(std::string_view recordNumber, std::int64_t n);
    std::optional<std::int64_t> queryAchieveData(int type, std::int64_t id) const;
    void addGoodsData(std::int64_t id, std::int64_t n);
    void addGoodsData(std::string_view id, std::int64_t n);
    std::int64_t queryGoodsData(std::int64_t id) const;
    std::int64_t queryGoodsData(std::string_view id) const;
    // An award a data table names (source says which, for the message): granted only when the goods table holds
    // the id and the count is a whole number from 1 to kMaxAwardCount, vitality through addVit; otherwise one
    // printed line and the record stays as it is.
    static constexpr std::int64_t kMaxAwardCount = 1'000'000;
    bool grantAward(const morvix::Value& id, const morvix::Value& count, std::string_view source);

    // Vitality (goods id 10) through addVit, every other goods id through addGoodsData.
    void grantGoods(std::int64_t goodsId, std::int64_t n);

    /* VITALITY */
    void updateDress();
    void addVit(std::int64_t n);
    void autoCalVit();
    // The level's vitality cost when it may be entered (or has been paid for); nothing when vitality is short.
    std::optional<int> playerGameSubVit(int levelId, bool isQuery = false);

    /* BONUSES AND LEVEL REWARDS */
    void updateAddAttr();
    AddAttr calPlayerLvAttr(std::optional<int> lv = std::nullopt) const;
    AddAttr calDressAttr() const;
    std::optional<FinishAward> calGameFinishAward(int levelId, int stars, int goldShells);
    // Uses up every chosen bonus card: after a win's reward, and after a lost battle.
    void consumeBuffs();
    // The kill ordinals (1 to enemyCount) at which a gold shell drops.
    std::set<int> ProductionOfShells(int levelId, int enemyCount, double bonus);

    /* UNLOCKS AND GATES */
    int unlockTollgateLv(int chapter, bool isQuery = false);
    int unlockTollgateLvByZZ(int chapter, bool isQuery = false);
    // True when the level may be entered; otherwise false and the gate's numbers.
    bool chkCanInToLv(int levelId, HolidayGate* gate = nullptr) const;

    /* MEDALS AND ACHIEVEMENTS */
    void saveMedalData(int chapter);
    std::optional<MedalRow> queryMedalData(int chapter) const;
    std::optional<MedalRow> getMedalAward(int chapter, bool isQuery = false);
    int getAchieveAward(int taskId, bool isQuery = false);

    /* SHOP, DRESSES AND OFFERS */
    int buyGoods(int goodsId, bool isQuery = false);
    // The pearls buyGoods takes for the goods; 0 for goods the table lacks.
    std::int64_t goodsPrice(int goodsId) const;
    int buyReborn();
    int buyDress(int dressId, bool isQuery = false);
    int buyVit(int offerId, bool isQuery = false, std::function<void()> callback = {});
    void buyGem(int offerId, bool isQuery = false, std::function<void()> callback = {});
    // The drawn shell rows, one per opened shell; a roll above the table is printed and opens (takes) nothing.
    // -1 without gold shells, 0 for a query with at least one.
    std::variant<int, std::vector<morvix::Value>> openShell(bool isTen, bool isQuery = false);
    Attendance queryAttendance() const;
    // The day's sign-in row with its day number as `id`, or nil when there is nothing to claim.
    morvix::Value getAttendanceAward();
    // Claims the day's sign-in and grants every goods of its row, as one change: the day is never stored as
    // claimed without its reward. The row as getAttendanceAward gives it.
    morvix::Value claimAttendance();
    // Flags of the top bar's buttons: characters, shop, achievements, shells, handbook.
    std::vector<bool> calRedPoint();

    /* RECORD, READ IN PLACE BY OTHER SCREENS */
    std::unordered_map<std::string, morvix::Value> _kv;
    std::map<int, StarRecord> _xx_num;
    std::map<std::int64_t, std::int64_t> _handbook;
    std::map<std::int64_t, std::int64_t> _achieve;
    std::map<std::int64_t, std::int64_t> _goods;
    std::map<int, MedalRow> _medal;
    int _xxCount = 0;
    int _playerDressMaxn = 0;
    std::set<int> _buffs;  // bonus cards chosen for the coming battle
    std::map<int, double> _buffValue;
    AddAttr _addAttr;

private:
    /* START-UP */
    void createSchemaWhenMissing();
    void loadRecord();
    // Each stored key-value number brought into its key's range (printed when it was not).
    void checkKvRanges();
    void applyStartDefaults();

    /* HELPERS */
    std::int64_t now() const;
    int random(int lo, int hi) const;
    const morvix::Value& gem(std::string_view section) const;
    double goodsData(int goodsId) const;
    // The reward row that applies to the level: its own, else the nearest one below it.
    morvix::Value tollgateAwardRow(int levelId) const;
    void storeStarRecord(int levelId, const StarRecord& record);
    void writeKv(const std::string& key);
    void writeRow(const char* table, std::initializer_list<std::pair<const char*, morvix::Value>> fields);
    void addAchieveRecord(std::int64_t recordNumber, std::int64_t n);
    // The chapter's unlock row; nil (printed) for a chapter the table lacks.
    const morvix::Value& chapterUnlock(int chapter) const;
    void openChapter(int chapter);
    // Every pearl purchase: 0 when the pearls reach the price (then, unless a query, takes them and runs
    // `grant`), -1 otherwise, before anything is written.
    int payPearls(std::int64_t price, bool isQuery, const std::function<void()>& grant);
    std::int64_t signInDay(std::int64_t signInSeconds) const;

    SqliteConn* _conn;
    morvix::Value _gemSystem;
    morvix::Value _playerTable;
    morvix::Value _mainTable;
    std::string _schemaSql;
    const PlayerClock* _clock;
    UniformDraw _random;
    PlayerDataHooks* _hooks;
    // Tables whose reading failed: their rows in memory are partial, and writing them could store counts over the
    // ones that were not read.
    std::set<std::string, std::less<>> _unreadTables;
    int _changeDepth = 0;
    bool _changeOpen = false;
};

inline PlayerDataCenter* g_playerDataCenter = nullptr;
