#include "native/sqlite_wrap_connect.h"

#include <sqlite3.h>

#include <cctype>

namespace {

constexpr int kBusyTimeoutMs = 2000;

int bindValue(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return sqlite3_bind_double(statement, index, *real);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    }
    return sqlite3_bind_null(statement, index);
}

// A path as the path part of an SQLite URI: everything but unreserved characters and slashes escaped.
std::string uriPath(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : path) {
        if (std::isalnum(c) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// SQLite reads a name beginning with "file:" as a URI whatever the flags say; "./" keeps it a file name.
std::string plainPath(const std::string& path) {
    return path.starts_with("file:") ? "./" + path : path;
}

void appendQuoted(std::string& sql, std::string_view identifier) {
    sql += '"';
    sql += identifier;
    sql += '"';
}

}  // namespace

SqliteWrapConnect::~SqliteWrapConnect() {
    close();
}

bool SqliteWrapConnect::open(const std::string& path, OpenMode mode) {
    close();
    if (mode != OpenMode::ReadOnly) {
        return openFile(plainPath(path), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) &&
               setJournal(mode == OpenMode::Alone);
    }
    if (openFile(plainPath(path), SQLITE_OPEN_READONLY) && exec("SELECT count(*) FROM sqlite_master")) {
        return true;
    }
    if (lastErrorIsDamage()) {
        return false;
    }
    // Without its journal files beside it a WAL file can still be read as the file alone holds it.
    return openFile("file:" + uriPath(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) &&
           exec("SELECT count(*) FROM sqlite_master");
}

bool SqliteWrapConnect::openInMemory() {
    close();
    return openFile(":memory:", SQLITE_OPEN_READWRITE);
}

bool SqliteWrapConnect::openFile(const std::string& path, int flags) {
    close();
    _walRefused = false;
    if (sqlite3_open_v2(path.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        std::string message = _db != nullptr ? sqlite3_errmsg(_db) : "out of memory";
        const int code = _db != nullptr ? sqlite3_extended_errcode(_db) : SQLITE_NOMEM;
        close();
        return fail("cannot open " + path + ": " + message, code);
    }
    sqlite3_busy_timeout(_db, kBusyTimeoutMs);
    return true;
}

bool SqliteWrapConnect::setJournal(bool alone) {
    // WAL keeps the main file consistent when the process dies mid-write; FULL makes each commit durable.
    // Exclusive locking before the first read keeps the WAL index in memory.
    if ((alone && !exec("PRAGMA locking_mode=EXCLUSIVE")) || !exec("PRAGMA synchronous=FULL")) {
        close();
        return false;
    }
    auto mode = query("PRAGMA journal_mode=WAL");
    if (!mode || !mode->fetch()) {
        const std::string message = mode ? std::string(sqlite3_errmsg(_db)) : _lastError;
        const int code = mode ? sqlite3_extended_errcode(_db) : _lastErrorCode;
        mode.reset();
        close();
        return fail(message, code);
    }
    _walRefused = mode->columnValue(0) != SqlValue(std::string("wal"));
    return true;
}

bool SqliteWrapConnect::isReadOnly() const {
    return _db != nullptr && sqlite3_db_readonly(_db, "main") == 1;
}

void SqliteWrapConnect::close() {
    clearStatements();
    if (_db != nullptr) {
        sqlite3_close_v2(_db);
        _db = nullptr;
    }
}

void SqliteWrapConnect::clearStatements() {
    for (auto& entry : _statements) {
        sqlite3_finalize(entry.second);
    }
    _statements.clear();
}

bool SqliteWrapConnect::integrityCheck() {
    auto cursor = query("PRAGMA integrity_check");
    if (!cursor || !cursor->fetch()) {
        return fail("integrity check did not run: " + (cursor ? std::string(sqlite3_errmsg(_db)) : _lastError),
                    cursor ? sqlite3_errcode(_db) : _lastErrorCode);
    }
    const SqlValue verdict = cursor->columnValue(0);
    const auto* text = std::get_if<std::string>(&verdict);
    if (text == nullptr || *text != "ok") {
        return fail("integrity check failed: " + (text != nullptr ? *text : std::string("no verdict")), SQLITE_CORRUPT);
    }
    return true;
}

bool SqliteWrapConnect::tableExists(std::string_view name) {
    auto cursor = query("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?", {std::string(name)});
    return cursor && cursor->fetch();
}

bool SqliteWrapConnect::begin() {
    return exec("BEGIN");
}

bool SqliteWrapConnect::commit() {
    return exec("COMMIT");
}

bool SqliteWrapConnect::rollback() {
    return exec("ROLLBACK");
}

bool SqliteWrapConnect::exec(const std::string& text) {
    if (_db == nullptr) {
        return fail("no database is open");
    }
    char* error = nullptr;
    if (sqlite3_exec(_db, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error != nullptr ? error : sqlite3_errmsg(_db);
        sqlite3_free(error);
        return fail(message, sqlite3_errcode(_db));
    }
    return true;
}

std::unique_ptr<SqliteWrapQuery> SqliteWrapConnect::query(const std::string& sql, const std::vector<SqlValue>& params) {
    if (_db == nullptr) {
        fail("no database is open");
        return nullptr;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_db, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK ||
        statement == nullptr) {
        fail(sqlite3_errmsg(_db), sqlite3_errcode(_db));
        sqlite3_finalize(statement);
        return nullptr;
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (bindValue(statement, static_cast<int>(i + 1), params[i]) != SQLITE_OK) {
            fail(sqlite3_errmsg(_db), sqlite3_errcode(_db));
            sqlite3_finalize(statement);
            return nullptr;
        }
    }
    return std::make_unique<SqliteWrapQuery>(statement);
}

bool SqliteWrapConnect::updateRow(std::string_view tableName, const SqlRow& row) {
    return writeRow("INSERT OR REPLACE INTO ", tableName, row);
}

bool SqliteWrapConnect::insertRow(std::string_view tableName, const SqlRow& row) {
    return writeRow("INSERT INTO ", tableName, row);
}

bool SqliteWrapConnect::writeRow(std::string_view verb, std::string_view tableName, const SqlRow& row) {
    if (_db == nullptr) {
        return fail("no database is open");
    }
    if (row.empty()) {
        return fail("empty row for table " + std::string(tableName));
    }
    if (!isIdentifier(tableName)) {
        return fail("bad table name '" + std::string(tableName) + "'");
    }
    std::string sql(verb);
    appendQuoted(sql, tableName);
    sql += " (";
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (!isIdentifier(row[i].first)) {
            return fail("bad column name '" + row[i].first + "' for table " + std::string(tableName));
        }
        if (i > 0) {
            sql += ',';
        }
        appendQuoted(sql, row[i].first);
    }
    sql += ") VALUES (";
    for (std::size_t i = 0; i < row.size(); ++i) {
        sql += i > 0 ? ",?" : "?";
    }
    sql += ')';

    sqlite3_stmt* statement = cachedStatement(sql);
    if (statement == nullptr) {
        return false;
    }
    for (std::size_t i = 0; i < row.size(); ++i) {
        bindValue(statement, static_cast<int>(i + 1), row[i].second);
    }
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc != SQLITE_DONE) {
        return fail(sqlite3_errmsg(_db), sqlite3_errcode(_db));
    }
    return true;
}

sqlite3_stmt* SqliteWrapConnect::cachedStatement(const std::string& sql) {
    if (const auto found = _statements.find(sql); found != _statements.end()) {
        return found->second;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(_db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr) != SQLITE_OK) {
        fail(sqlite3_errmsg(_db), sqlite3_errcode(_db));
        sqlite3_finalize(statement);
        return nullptr;
    }
    _statements.emplace(sql, statement);
    return statement;
}

bool SqliteWrapConnect::isIdentifier(std::string_view name) {
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) != 0) {
        return false;
    }
    for (const char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_') {
            return false;
        }
    }
    return true;
}

bool SqliteWrapConnect::fail(std::string message, int code) {
    _lastError = std::move(message);
    _lastErrorCode = code;
    return false;
}

bool SqliteWrapConnect::lastErrorIsBusy() const {
    const int primary = _lastErrorCode & 0xff;
    return _lastErrorCode >= 0 && (primary == SQLITE_BUSY || primary == SQLITE_LOCKED);
}

bool SqliteWrapConnect::lastErrorIsDamage() const {
    const int primary = _lastErrorCode & 0xff;
    return _lastErrorCode >= 0 && (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB);
}
