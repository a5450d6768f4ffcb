/*
 * Loads the player's record from the database into in-memory maps at construction, mends unusable
 * values, then answers queries from the maps. Setters change the map first and pass the row to
 * writeRow, which drops it without a connection or when the table was not fully read. Changes of
 * several rows hold a Change, which counts nesting and commits at the outermost end. Vitality
 * lives in the key-value entries vit, vit_max and last_time and grows with elapsed clock time;
 * other goods live in the goods map.
 */
#include "app/game/center/player_data_center.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <exception>
#include <random>

#include "app/game/center/player_clock.h"
#include "app/game/center/player_data_hooks.h"
#include "app/game/center/player_numbered_keys.h"
#include "app/game/center/player_stored_range.h"
#include "app/game/other/sqlite.h"
#include "app/global_var.h"
#include "morvix/log.h"
#include "morvix/table.h"

namespace {

constexpr const char* kTblKv = "tbl_kv";
constexpr const char* kTblTollgate = "tbl_tollgate";
constexpr const char* kTblHandbook = "tbl_handbook";
constexpr const char* kTblAchieve = "tbl_achieve";
constexpr const char* kTblGoods = "tbl_goods";
constexpr const char* kTblMedal = "tbl_medal";
// The schema script runs when at least one of these tables is absent.
constexpr std::array<const char*, 6> kTables{kTblTollgate, kTblKv, kTblHandbook, kTblAchieve, kTblGoods, kTblMedal};

// Stands in when Setup names no clock. Being a function static, it outlives the centre that keeps
// its address, and the constructor never has to leave _clock null.
const PlayerClock& systemClock() {
    static const PlayerClock clock;
    return clock;
}

PlayerDataHooks& silentHooks() {
    static PlayerDataHooks hooks;
    return hooks;
}

PlayerDataCenter::UniformDraw defaultDraw() {
    // The engine sits behind a shared pointer because std::function copies its callable: copies
    // then advance one common sequence, and the non-mutable lambda may still change the engine's
    // state.
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(*engine); };
}

// A stored id column: whole numbers as they are, digit texts as their number.
std::optional<std::int64_t> idOf(const morvix::Value& value) {
    if (value.isNumber()) {
        const double n = value.asNumber();
        // 3.0 passes and 3.5 does not. The bound of 9.0e18 lies just under the largest 64-bit
        // integer, about 9.22e18, so the conversion below cannot overflow; NaN fails the first
        // test because it is unequal to itself.
        if (std::trunc(n) != n || std::abs(n) >= 9.0e18) {
            return std::nullopt;
        }
        return value.asInt();
    }
    return player_keys::parseDigits(value.asString());
}

// What a stored number is read as when it is not what it should be, printed with where it was read: out of its
// range, the nearest number in it; no number at all (a text, a blob), the range's number nearest 0, the record's
// default. Nothing when the value is sound or absent.
std::optional<double> corrected(const morvix::Value& value, stored_range::Range range, const std::string& where) {
    const char* what = "out of range";
    std::optional<double> held = stored_range::outOfRange(value, range);
    if (!held && !value.isNil() && !stored_range::numberOf(value)) {
        what = "not a number";
        // Zero itself may lie outside the range: for a range of 1 to 5 a text is read as 1.
        held = std::clamp(0.0, range.lo, range.hi);
    }
    if (held) {
        morvix::logf("%s: %s holds %s, %s; read as %s", std::string(SqliteConn::kDbFileName).c_str(), where.c_str(),
                     value.toString().c_str(), what, morvix::Value(*held).toString().c_str());
    }
    return held;
}

// Gives the corrected number if there is one, else the stored number, else 0. An absent value
// therefore reads as 0 without a message, even where the range starts above 0.
double checked(const morvix::Value& value, stored_range::Range range, const std::string& where) {
    return corrected(value, range, where).value_or(stored_range::numberOf(value).value_or(0));
}

}  // namespace

PlayerDataCenter::PlayerDataCenter(Setup setup)
    : _conn(setup.conn),
      _gemSystem(std::move(setup.gemSystem)),
      _playerTable(std::move(setup.playerTable)),
      _mainTable(std::move(setup.mainTable)),
      _schemaSql(std::move(setup.schemaSql)),
      _clock(setup.clock != nullptr ? setup.clock : &systemClock()),
      _random(setup.random ? std::move(setup.random) : defaultDraw()),
      _hooks(setup.hooks != nullptr ? setup.hooks : &silentHooks()) {
    if (_gemSystem.isTable() && !_gemSystem["qiandao"].isTable()) {
        morvix::log("res/config/gem_system.json: qiandao is no table of sign-in days; the sign-in grants nothing");
    }
    // Held until the constructor ends, so the schema, the mended goods rows and the vitality
    // regained are committed together. The nested changes below only raise the depth.
    const Change startUp = change();
    createSchemaWhenMissing();
    loadRecord();
    // The order matters: ranges are corrected before the defaults and updateDress read the
    // entries, and updateDress also needs the goods already loaded.
    checkKvRanges();
    applyStartDefaults();
    updateDress();
    // Replaces whatever maximum was stored, and must come before autoCalVit, which stops the
    // regained vitality at this entry.
    saveKVdata("vit_max", normal_vit_max);
    autoCalVit();
    _hooks->setSwitch(kvNumber("music") == 1, kvNumber("sound") == 1);
    _playerDressMaxn = static_cast<int>(_playerTable.length());
    refreshXxCount();
    updateAddAttr();
    _buffValue[goodsNo(GoodsId::goldCard)] = goodsData(goodsNo(GoodsId::goldCard));
    _buffValue[goodsNo(GoodsId::speedCard)] = goodsData(goodsNo(GoodsId::speedCard));
}

/* CHANGES OF SEVERAL ROWS */

PlayerDataCenter::Change::Change(PlayerDataCenter& center) : _center(center), _exceptions(std::uncaught_exceptions()) {
    // Only the outermost change begins a transaction. If begin fails, _changeOpen stays false and
    // the destructor neither commits nor rolls back.
    if (_center._changeDepth++ == 0 && _center._conn != nullptr) {
        _center._changeOpen = _center._conn->begin();
    }
}

PlayerDataCenter::Change::~Change() {
    // An inner change ends here by lowering the depth; whether to commit or roll back is decided
    // by the outermost one alone.
    if (--_center._changeDepth > 0 || !_center._changeOpen) {
        return;
    }
    _center._changeOpen = false;
    SqliteConn& conn = *_center._conn;
    // A change cut off by an error is not stored half made.
    if (std::uncaught_exceptions() > _exceptions) {
        conn.rollback();
    } else if (!conn.commit()) {
        morvix::logf("%s: storing a change failed (%s); it holds for this run only", conn.path().string().c_str(),
                     conn.lastError().c_str());
        // Ends the transaction that could not be committed, so that a later change can begin its
        // own. The maps are not turned back and keep the new values.
        conn.rollback();
    }
}

/* START-UP */

void PlayerDataCenter::createSchemaWhenMissing() {
    // The script only adds what is missing, so a table lost on its own comes back without touching the others.
    if (_conn == nullptr ||
        std::all_of(kTables.begin(), kTables.end(), [this](const char* table) { return _conn->tableExists(table); })) {
        return;
    }
    if (_schemaSql.empty()) {
        morvix::log("shader/fizzlemoor.sql: missing or empty; the player record cannot be created");
        return;
    }
    // Inside the start-up's transaction, so a start killed halfway leaves no half-made schema.
    if (!_conn->exec(_schemaSql)) {
        morvix::logf("shader/fizzlemoor.sql: creating the player record failed: %s", _conn->lastError().c_str());
    }
}

void PlayerDataCenter::loadRecord() {
    if (_conn == nullptr) {
        return;
    }
    const std::string db(SqliteConn::kDbFileName);
    // Passes each row of a table to `take`. A table that cannot be opened or breaks off midway
    // keeps the rows read so far in memory and is entered in _unreadTables, which makes writeRow
    // skip it for the rest of the run.
    const auto eachRow = [&](const char* table, const auto& take) {
        auto cursor = _conn->selectAll(table);
        while (cursor && cursor->fetch()) {
            take(*cursor);
        }
        if (!cursor || cursor->failed()) {
            if (cursor) {
                morvix::logf("%s: reading table %s failed part-way: %s", db.c_str(), table, cursor->error().c_str());
            }
            morvix::logf("%s: table %s is not written in this run, so the rows that could not be read are kept",
                         db.c_str(), table);
            _unreadTables.insert(table);
        }
    };
    // Ids of levels and chapters are ints; the others take any whole number.
    const auto eachIdRow = [&](const char* table, const auto& take, bool intIds = false) {
        eachRow(table, [&](const SqliteConn::Cursor& cursor) {
            const morvix::Value id = cursor.getField("id");
            const auto number = idOf(id);
            // The int bounds are tested before the callers narrow the id with static_cast; a
            // larger id would otherwise land on another level's or chapter's entry.
            if (number && (!intIds || (*number >= INT_MIN && *number <= INT_MAX))) {
                take(*number, cursor, std::string("table ") + table + ", id " + id.toString() + ", ");
            } else {
                morvix::logf("%s: table %s has a row with a bad id; row skipped", db.c_str(), table);
            }
        });
    };
    const auto field = [](const SqliteConn::Cursor& c, const char* column, stored_range::Range range,
                          const std::string& where) { return checked(c.getField(column), range, where + column); };
    const auto intField = [&](const SqliteConn::Cursor& c, const char* column, stored_range::Range range,
                              const std::string& where) { return static_cast<int>(field(c, column, range, where)); };
    const auto countField = [&](const SqliteConn::Cursor& c, const char* column, const std::string& where) {
        return static_cast<std::int64_t>(field(c, column, stored_range::kCount, where));
    };
    eachIdRow(
        kTblTollgate,
        [&](std::int64_t id, const SqliteConn::Cursor& c, const std::string& where) {
            // A row whose star column holds no number is kept with no stars at all, which
            // saveXXdata treats as beaten by any win and refreshXxCount adds as 0.
            const bool hasStars = c.getField("xx").isNumber();
            _xx_num[static_cast<int>(id)] = {
                hasStars ? std::optional<int>(intField(c, "xx", stored_range::kStars, where)) : std::nullopt,
                intField(c, "time", stored_range::kWhole, where)};
        },
        true);
    eachRow(kTblKv, [this](const SqliteConn::Cursor& c) {
        // Values are taken as stored, numbers and texts alike; checkKvRanges looks at the known
        // keys afterwards, and kvNumber converts on reading. A row whose key is not a text is
        // passed over.
        const morvix::Value key = c.getField("key");
        if (key.isString()) {
            _kv[std::string(key.asString())] = c.getField("val");
        }
    });
    eachIdRow(kTblHandbook,
              [this](std::int64_t id, const SqliteConn::Cursor&, const std::string&) { _handbook[id] = id; });
    eachIdRow(kTblAchieve, [&](std::int64_t id, const SqliteConn::Cursor& c, const std::string& where) {
        _achieve[id] = countField(c, "val", where);
    });
    // A stock is never below 0; one read otherwise is written back once, so the message is not printed again.
    std::vector<std::int64_t> mendedGoods;
    eachIdRow(kTblGoods, [&](std::int64_t id, const SqliteConn::Cursor& c, const std::string& where) {
        const morvix::Value stored = c.getField("num");
        const std::optional<double> mended = corrected(stored, stored_range::kStock, where + "num");
        _goods[id] = static_cast<std::int64_t>(mended.value_or(stored_range::numberOf(stored).value_or(0)));
        if (mended) mendedGoods.push_back(id);
    });
    // Written only after the cursor has finished. If the reading failed, the table is by now in
    // _unreadTables and writeRow leaves it alone.
    for (const std::int64_t id : mendedGoods) writeRow(kTblGoods, {{"id", id}, {"num", _goods[id]}});
    eachIdRow(
        kTblMedal,
        [&](std::int64_t id, const SqliteConn::Cursor& c, const std::string& where) {
            _medal[static_cast<int>(id)] = {static_cast<std::int64_t>(field(c, "time", stored_range::kTime, where)),
                                            intField(c, "aw_id", stored_range::kWhole, where),
                                            intField(c, "aw_num", stored_range::kWhole, where)};
        },
        true);
}

void PlayerDataCenter::checkKvRanges() {
    using namespace stored_range;
    // The upper end is at least 1, so an empty dress table still gives the valid range 1 to 1 and
    // not one whose ends are reversed.
    const Range dresses{1, std::max(1.0, static_cast<double>(_playerTable.length()))};
    const std::pair<const char*, Range> ranges[] = {
        {"vit", kStock},
        {"vit_max", kStock},
        {"last_time", kTime},
        {"free_vit_time", kTime},
        {"level", kWhole},
        {"dress_id", dresses},
        {"music", kFlag},
        {"sound", kFlag},
        {"is_first_run", kFlag},
        {"cur_tollgate", kLevelId},
        {"cur_tollgate_lv", kLevelId},
        {"unlock_act", kFlag},
        {"sheng_dan_lv", kLevelId},
        {"sheng_dan_lv_unlock_act", kFlag},
        {"attend_first_time", kTime},
        {"attend_last_time", kTime},
        {"get_free_pearls_times", kStock},
        {"get_free_pearls_last_time", kTime},
    };
    for (const auto& [key, range] : ranges) {
        const auto found = _kv.find(key);
        if (found != _kv.end() && outOfRange(found->second, range)) {
            // Corrects the map only; the database row keeps its old value until the key is next
            // written.
            found->second = checked(found->second, range, std::string("table tbl_kv, key ") + key);
        }
    }
}

// Fills in entries a new record lacks. These go into the map without a write, and each reaches the
// database when its key is next saved.
void PlayerDataCenter::applyStartDefaults() {
    const auto absent = [this](const char* key) { return _kv.find(key) == _kv.end(); };
    if (absent("last_time") || _kv["last_time"] == morvix::Value("0")) {
        // Starting from the present keeps autoCalVit from counting all the time since the epoch as
        // time waited.
        _kv["last_time"] = now();
    }
    if (absent("sheng_dan_lv")) {
        _kv["sheng_dan_lv"] = kFirstHolidayLevel;
        _kv["sheng_dan_lv_unlock_act"] = 0;
    }
    if (absent("get_free_pearls_times")) {
        _kv["get_free_pearls_times"] = 0;
    }
    if (absent("get_free_pearls_last_time")) {
        _kv["get_free_pearls_last_time"] = 0;
    }
    const auto lastGrant = static_cast<std::int64_t>(kvNumber("get_free_pearls_last_time"));
    // YYYYMMDD numbers sort as dates do, so this holds once a later local day has begun. A last
    // grant of 0 falls on the epoch's date and so also leaves the count at 0.
    if (_clock->localDate(now()) > _clock->localDate(lastGrant)) {
        _kv["get_free_pearls_times"] = 0;
    }
}

/* KEY-VALUE ENTRIES */

void PlayerDataCenter::saveKVdata(const std::string& key, const morvix::Value& value) {
    // The map must be set first, because writeKv takes the value from it.
    _kv[key] = value;
    writeKv(key);
}

// Writes what the map holds at this moment. The key has to be set beforehand, as _kv[key] would
// add an empty entry for an unknown one.
void PlayerDataCenter::writeKv(const std::string& key) {
    writeRow(kTblKv, {{"key", key}, {"val", _kv[key]}});
}

void PlayerDataCenter::writeRow(const char* table,
                                std::initializer_list<std::pair<const char*, morvix::Value>> fields) {
    // The single gate for rows going out: without a connection, or for a partly read table, the
    // change stays in memory. Callers need no check of their own.
    if (_conn == nullptr || _unreadTables.contains(table)) {
        return;
    }
    const morvix::Value stored = morvix::Value::newTable();
    for (const auto& [column, value] : fields) {
        stored.set(morvix::Value(column), value);
    }
    _conn->updateRow(table, stored);
}

double PlayerDataCenter::kvNumber(std::string_view key, double fallback) const {
    const auto found = _kv.find(std::string(key));
    if (found == _kv.end()) {
        return fallback;
    }
    if (found->second.isNumber()) {
        return found->second.asNumber();
    }
    // A text of digits such as "12" reads as 12; whatever parseDigits refuses gives the fallback.
    const auto digits = player_keys::parseDigits(found->second.asString());
    return digits ? static_cast<double>(*digits) : fallback;
}

// A switch left without a value keeps its entry. The hook gets both states either way, read back
// from the map, where only exactly 1 counts as on.
void PlayerDataCenter::setMusicSwitch(std::optional<bool> music, std::optional<bool> sound) {
    const Change both = change();
    if (music) {
        saveKVdata("music", *music ? 1 : 0);
    }
    if (sound) {
        saveKVdata("sound", *sound ? 1 : 0);
    }
    _hooks->setSwitch(kvNumber("music") == 1, kvNumber("sound") == 1);
}

/* STARS */

void PlayerDataCenter::saveXXdata(int levelId, const StarRecord& record) {
    if (!record.xx) {
        return;
    }
    const auto old = _xx_num.find(levelId);
    // More stars win whatever the time; equal stars win only with a shorter time. Against a stored
    // 2 stars in 80, both 3 stars in 95 and 2 stars in 70 replace it, while 1 star in 10 does not.
    if (old == _xx_num.end() || !old->second.xx || *record.xx > *old->second.xx) {
        storeStarRecord(levelId, record);
        refreshXxCount();
    } else if (*record.xx == *old->second.xx && record.time < old->second.time) {
        // The star total needs no refresh here, since the number of stars is unchanged.
        storeStarRecord(levelId, record);
    }
}

// The record must have stars, because xx is dereferenced without a test; saveXXdata returns early
// on one that has none.
void PlayerDataCenter::storeStarRecord(int levelId, const StarRecord& record) {
    _xx_num[levelId] = record;
    writeRow(kTblTollgate, {{"id", levelId}, {"xx", *record.xx}, {"time", record.time}});
}

// Sums afresh instead of adding a difference, so it is also right after loading, whatever _xxCount
// held before.
void PlayerDataCenter::refreshXxCount() {
    _xxCount = 0;
    for (const auto& [level, record] : _xx_num) {
        _xxCount += record.xx.value_or(0);
    }
}

/* HANDBOOK, ACHIEVEMENTS, GOODS */

void PlayerDataCenter::saveHandbookData(int kind, std::string_view id) {
    const auto entry = player_keys::join(kind, id);
    if (!entry) {
        morvix::logf("handbook: bad entry id '%.*s'", static_cast<int>(id.size()), id.data());
        return;
    }
    // Kind and id are joined into one number that serves as key and value; saving the same entry
    // again just rewrites it.
    _handbook[*entry] = *entry;
    writeRow(kTblHandbook, {{"id", *entry}, {"val", *entry}});
}

void PlayerDataCenter::markHandbook(const std::vector<std::pair<int, std::int64_t>>& entries) {
    const Change marks = change();
    for (const auto& [kind, id] : entries) {
        if (!queryHandbookData(kind, id)) saveHandbookData(kind, id);
    }
}

std::optional<std::int64_t> PlayerDataCenter::queryHandbookData(int kind, std::string_view id) const {
    const auto entry = player_keys::join(kind, id);
    if (!entry || _handbook.find(*entry) == _handbook.end()) {
        return std::nullopt;
    }
    return *entry;
}

void PlayerDataCenter::addAchieveData(int type, std::int64_t id, std::int64_t n) {
    if (const auto record = player_keys::join(type, id)) {
        addAchieveRecord(*record, n);
    }
}

void PlayerDataCenter::addAchieveData2(std::int64_t recordNumber, std::int64_t n) {
    addAchieveRecord(recordNumber, n);
}

void PlayerDataCenter::addAchieveData2(std::string_view recordNumber, std::int64_t n) {
    if (const auto record = player_keys::parseDigits(recordNumber)) {
        addAchieveRecord(*record, n);
    } else {
        morvix::logf("achievements: bad record number '%.*s'", static_cast<int>(recordNumber.size()),
                     recordNumber.data());
    }
}

void PlayerDataCenter::addAchieveRecord(std::int64_t recordNumber, std::int64_t n) {
    // A record not seen before starts at 0 through operator[]. The row stores the new total, not
    // the step: 3 and then 2 more writes 5.
    const std::int64_t count = (_achieve[recordNumber] = stored_range::addCounts(_achieve[recordNumber], n));
    writeRow(kTblAchieve, {{"id", recordNumber}, {"val", count}});
}

std::optional<std::int64_t> PlayerDataCenter::queryAchieveData(int type, std::int64_t id) const {
    const auto record = player_keys::join(type, id);
    const auto found = record ? _achieve.find(*record) : _achieve.end();
    // No record gives nothing, which callers can tell apart from a record whose count is 0.
    if (found == _achieve.end()) {
        return std::nullopt;
    }
    return found->second;
}

void PlayerDataCenter::addGoodsData(std::int64_t id, std::int64_t n) {
    // Changes the stock by n and writes the resulting total. The map already holds that total when
    // the pearl hook runs.
    const std::int64_t stock = (_goods[id] = stored_range::addCounts(_goods[id], n));
    writeRow(kTblGoods, {{"id", id}, {"num", stock}});
    if (id == goodsNo(GoodsId::pearl)) {
        _hooks->updateZhenZhu();
    }
}

void PlayerDataCenter::addGoodsData(std::string_view id, std::int64_t n) {
    if (const auto number = player_keys::parseDigits(id)) {
        addGoodsData(*number, n);
    } else {
        morvix::logf("goods: bad goods id '%.*s'", static_cast<int>(id.size()), id.data());
    }
}

bool PlayerDataCenter::grantAward(const morvix::Value& id, const morvix::Value& count, std::string_view source) {
    // A count that is no number becomes -1 and so fails the range test. That test is written as a
    // negated "inside" so that NaN is refused too; 3 passes, 2.5 fails at the floor comparison.
    const double n = count.asNumber(-1);
    if (!id.isNumber() || !gem("goods")[id].isTable() || !(n >= 1 && n <= kMaxAwardCount) || n != std::floor(n)) {
        morvix::logf(
            "res/config/gem_system: %.*s awards goods %s x %s, which the goods table does not allow; not "
            "granted",
            static_cast<int>(source.size()), source.data(), id.toString().c_str(), count.toString().c_str());
        return false;
    }
    grantGoods(id.asInt(), count.asInt());
    return true;
}

std::int64_t PlayerDataCenter::queryGoodsData(std::int64_t id) const {
    // Uses find, not operator[], so asking about goods the player never had adds no entry; they
    // count as 0.
    const auto found = _goods.find(id);
    return found != _goods.end() ? found->second : 0;
}

std::int64_t PlayerDataCenter::queryGoodsData(std::string_view id) const {
    const auto number = player_keys::parseDigits(id);
    return number ? queryGoodsData(*number) : 0;
}

/* VITALITY */

void PlayerDataCenter::updateDress() {
    const auto dress = static_cast<int>(kvNumber("dress_id", 1));
    // A dress counts as owned while the stock of its goods id is above 0. A chosen dress that is
    // not owned falls back to dress 1.
    if (queryGoodsData(dressGoodsId(dress)) <= 0) {
        saveKVdata("dress_id", 1);
    }
}

// Vitality is the key-value entry vit, not a goods stock. Granting it through addGoodsData would
// store a row that the vitality methods never read.
void PlayerDataCenter::grantGoods(std::int64_t goodsId, std::int64_t n) {
    if (goodsId == goodsNo(GoodsId::vitality)) {
        addVit(n);
    } else {
        addGoodsData(goodsId, n);
    }
}

void PlayerDataCenter::addVit(std::int64_t n) {
    if (n == 0) {
        return;
    }
    const Change vitAndTime = change();
    const double vit = kvNumber("vit");
    // Regaining starts when vitality leaves its maximum, so the waiting time counts from this
    // spend: 10 of 10 less 3 sets last_time to now. A further spend from 7 leaves last_time alone,
    // keeping the seconds already waited.
    if (n < 0 && vit >= kvNumber("vit_max", normal_vit_max)) {
        saveKVdata("last_time", now());
    }
    // The upper limit is that of a stock, not vit_max, so grants can lift vitality above the
    // maximum. A spend larger than what is left ends at 0.
    saveKVdata("vit", std::clamp(vit + static_cast<double>(n), 0.0, stored_range::kStock.hi));
    _hooks->updateVit();
}

void PlayerDataCenter::autoCalVit() {
    const double lastTime = kvNumber("last_time", static_cast<double>(now()));
    const double elapsed = static_cast<double>(now()) - lastTime;
    // Also returns when last_time lies ahead of the clock, since elapsed is then negative.
    if (elapsed < g_timePerVit) {
        return;
    }
    const Change vitAndTime = change();
    // Whole points only: the seconds already spent toward the next point carry over in last_time.
    const auto points = static_cast<std::int64_t>(elapsed / g_timePerVit);
    // If a point took 300 seconds and 700 had passed, 2 points would be due and last_time would
    // move on by 600, leaving 100 toward the next. It moves even at full vitality, so time spent
    // full is not saved up.
    _kv["last_time"] = lastTime + static_cast<double>(points * g_timePerVit);
    const double vit = kvNumber("vit");
    const double vitMax = kvNumber("vit_max", normal_vit_max);
    // At 8 of 10 with 5 points due the gain is 2. Vitality already above the maximum gains 0; the
    // plain difference would be negative and take some away.
    const double gain = vit >= vitMax ? 0 : std::min(static_cast<double>(points), vitMax - vit);
    addVit(static_cast<std::int64_t>(gain));
    // Needed because the entry was set straight in the map, and addVit does not write last_time
    // for a gain; with a gain of 0 it writes nothing at all.
    writeKv("last_time");
}

std::optional<int> PlayerDataCenter::playerGameSubVit(int levelId, bool isQuery) {
    const morvix::Value& level = _mainTable[levelId];
    if (!level.isTable()) {
        morvix::logf("res/config/main: no level %d; it costs no vitality", levelId);
    }
    const int cost = static_cast<int>(level["vit"].asInt());
    const double freeUntil = kvNumber("free_vit_time");
    if (freeUntil != 0) {
        // During a free period the cost is returned but not taken, and the stock is not even
        // tested. The period is over in the very second it names, and an entry of 0 means there is
        // none.
        if (freeUntil > static_cast<double>(now())) {
            return cost;
        }
        // An expired period is cleared by the take, not by a query: a query changes nothing.
        if (!isQuery) {
            saveKVdata("free_vit_time", 0);
        }
    }
    // Query and take share this test, so a query answers as a take would at the same moment:
    // nothing when short, the cost when exactly enough is left.
    if (kvNumber("vit") < cost) {
        return std::nullopt;
    }
    if (!isQuery) {
        addVit(-cost);
    }
    return cost;
}

/* HELPERS */

std::int64_t PlayerDataCenter::now() const {
    return _clock->now();
}

int PlayerDataCenter::random(int lo, int hi) const {
    // An empty or one-number span gives lo without a draw, because std::uniform_int_distribution
    // requires lo not to exceed hi.
    return lo >= hi ? lo : _random(lo, hi);
}

const morvix::Value& PlayerDataCenter::gem(std::string_view section) const {
    return _gemSystem[section];
}

double PlayerDataCenter::goodsData(int goodsId) const {
    return gem("goods")[goodsId]["data"].asNumber();
}
