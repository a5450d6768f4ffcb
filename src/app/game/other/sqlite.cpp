/*
 * Keeps script values as rows of a SQLite file and turns them back into script values when they
 * are read. Opening tries the file in one mode after another and settles on that file, a new one
 * in its place, or a record in memory. Writes go through write, which converts each field with
 * toStored; reads go through a Cursor, which converts each column with fromStored, so those two
 * must stay exact counterparts. The flags set while opening matter later: _readOnly makes write
 * drop its row, and both flags decide savesProgress.
 */
#include "app/game/other/sqlite.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <system_error>

#include "morvix/log.h"
#include "morvix/serialize.h"
#include "morvix/table.h"

namespace {

// Marks a text column as a serialized table. Changing it would make the tables in existing files
// read back as plain text.
constexpr std::string_view kStoredTablePrefix = "@:";

// Whole numbers go in as SQLite integers so that ids and counts read back exactly as they were written.
SqlValue storedNumber(double n) {
    // Below 9.0e15 a double still holds each whole number exactly and the cast fits 64 bits. So
    // 3.0 is stored as the integer 3, while 2.5, 1e16, infinity and NaN stay real.
    if (std::trunc(n) == n && std::abs(n) < 9.0e15) {
        return static_cast<std::int64_t>(n);
    }
    return n;
}

// The text has no colons, so it can be part of a file name. It counts whole seconds, so two calls
// within one second give the same text; moveAside adds a number for that case.
std::string utcStamp() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
    return text;
}

// Serves only the message about a failed write. "key" wins over "id", and a row that has neither
// by name, such as a purely positional one, gives "?".
std::string keyOfRow(const morvix::Value& row) {
    for (const char* column : {"key", "id"}) {
        const morvix::Value& key = row[column];
        if (!key.isNil()) {
            return key.toString();
        }
    }
    return "?";
}

}  // namespace

/* CURSOR */

SqliteConn::Cursor::Cursor(std::unique_ptr<SqliteWrapQuery> query, std::string source)
    : _query(std::move(query)), _source(std::move(source)) {}

// False stands for the end of the rows as well as for a failed step, so a loop has to ask failed()
// afterwards to tell them apart.
bool SqliteConn::Cursor::fetch() {
    return _query->fetch();
}

// On false the table keeps what it held before. The result tells only about the step: if the
// argument is no table, the row is still consumed and the answer is true.
bool SqliteConn::Cursor::fetch(const morvix::Value& table) {
    if (!fetch()) {
        return false;
    }
    getRow(table);
    return true;
}

// The lambda runs only when a stored table does not parse, so ordinary reads do not pay for
// building the text. It names the row by its first column, so a query should select the key first
// to get a useful message.
morvix::Value SqliteConn::Cursor::readColumn(int index) const {
    return fromStored(_query->columnValue(index), [&] {
        return _source + ", key " + fromStored(_query->columnValue(0)).toString() + ", column " +
               _query->columnName(index);
    });
}

// An unknown column gives nil, the same answer as a NULL in an existing one. The first of several
// columns with the same name wins.
morvix::Value SqliteConn::Cursor::getField(std::string_view column) const {
    for (int i = 0; i < _query->columnCount(); ++i) {
        if (_query->columnName(i) == column) {
            return readColumn(i);
        }
    }
    return {};
}

void SqliteConn::Cursor::getRow(const morvix::Value& table) const {
    if (!table.isTable()) {
        return;
    }
    // Columns are set in query order, so of two with the same name the later one is set last,
    // whereas getField answers with the first.
    for (int i = 0; i < _query->columnCount(); ++i) {
        table.set(morvix::Value(_query->columnName(i)), readColumn(i));
    }
}

/* OPENING */

std::unique_ptr<SqliteConn> SqliteConn::getDefaultConn(const std::filesystem::path& dataDir) {
    auto conn = std::make_unique<SqliteConn>();
    if (dataDir.empty()) {
        conn->keepInMemory();
        return conn;
    }
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    // The path may exist as something other than a directory, so this is checked separately. A
    // check that itself fails is reported as "not a directory" too.
    if (!error && !std::filesystem::is_directory(dataDir, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        morvix::logf("%s: cannot be used as the data directory (%s); progress of this run will not be saved",
                     dataDir.string().c_str(), error.message().c_str());
        conn->keepInMemory();
        return conn;
    }
    // Made absolute so that a later change of the working directory does not redirect the
    // reopening or the renames. In the two memory exits above _path stays empty; a fallback to
    // memory from here on keeps it.
    conn->_path = std::filesystem::absolute(dataDir, error) / kDbFileName;
    conn->openRecordFile();
    return conn;
}

// A file counts as opened only when it also passes the integrity check; otherwise the connection
// is closed again, ready for the next mode.
SqliteConn::Outcome SqliteConn::openChecked(OpenMode mode) {
    if (open(_path.string(), mode) && integrityCheck()) {
        return Outcome::Opened;
    }
    close();
    // The error is asked for after close(), here and in the callers, so this code relies on
    // close() leaving the last error in place.
    return lastErrorIsDamage() ? Outcome::Damaged : Outcome::Failed;
}

void SqliteConn::openRecordFile() {
    std::string failure;
    // The modes run from the most to the least capable, and the first that works is kept. Damage
    // or a busy file ends the loop at once; any other failure moves on. If Shared fails and Alone
    // works, reportOpened gets Alone together with the error from Shared.
    for (const OpenMode mode : {OpenMode::Shared, OpenMode::Alone, OpenMode::ReadOnly}) {
        const Outcome outcome = openChecked(mode);
        if (outcome == Outcome::Opened) {
            reportOpened(mode, failure);
            return;
        }
        if (outcome == Outcome::Damaged) {
            replaceDamaged();
            return;
        }
        if (lastErrorIsBusy()) {
            // Another running copy of the game holds the file: it is sound, and must not be moved away under it.
            morvix::logf("%s is in use by another process (%s); progress of this run will not be saved",
                         _path.string().c_str(), lastError().c_str());
            keepInMemory();
            return;
        }
        // The first error is kept because it tells why normal opening failed; errors of the later
        // modes would hide that.
        if (failure.empty()) {
            failure = lastError();
        }
    }
    morvix::logf("%s cannot be read (%s); it is left as it is, and progress of this run will not be saved",
                 _path.string().c_str(), failure.c_str());
    keepInMemory();
}

// Does more than print: it sets _readOnly, on which write and savesProgress depend, so it has to
// run after each successful opening in openRecordFile.
void SqliteConn::reportOpened(OpenMode mode, const std::string& failure) {
    const std::string path = _path.string();
    const char* file = path.c_str();
    // SQLite can open a file in Shared mode and still find it read-only. No attempt has failed
    // then, so failure is empty and the message below uses its own reason.
    _readOnly = mode == OpenMode::ReadOnly || isReadOnly();
    if (_readOnly) {
        morvix::logf(
            "%s cannot be written (%s); the record is read from it, and progress of this run will not be "
            "saved",
            file, failure.empty() ? "the file is read-only" : failure.c_str());
    } else if (mode == OpenMode::Alone) {
        morvix::logf(
            "%s: %s; the file is kept as it is and opened for this run alone, and progress is saved as far "
            "as the disk allows",
            file, failure.c_str());
    } else if (walRefused()) {
        morvix::logf(
            "%s: the write-ahead journal cannot be set up; the file keeps its own journal, and a write cut "
            "off by a crash may be lost",
            file);
    }
}

// With the damaged file out of the way, Shared mode can start a new one under the same path. This
// is tried once: a second failure, even damage, leads to memory and not to another move.
void SqliteConn::replaceDamaged() {
    if (!moveAside(lastError())) {
        keepInMemory();
    } else if (openChecked(OpenMode::Shared) != Outcome::Opened) {
        morvix::logf("%s: %s; progress of this run will not be saved", _path.string().c_str(), lastError().c_str());
        keepInMemory();
    }
}

void SqliteConn::keepInMemory() {
    _inMemory = openInMemory();
}

bool SqliteConn::moveAside(const std::string& reason) {
    close();
    std::error_code error;
    // With no file in place there is nothing to keep, and true lets the caller start a new one.
    if (!std::filesystem::exists(_path, error)) {
        return true;
    }
    // Never over an earlier damaged copy: rename would replace it.
    std::filesystem::path damaged = _path.string() + ".damaged-" + utcStamp();
    // If the name is taken, the loop tries the endings "-2", "-3" and so on, with a fresh time
    // stamp on each turn, until a name is free.
    for (int n = 2; std::filesystem::exists(damaged, error); ++n) {
        damaged = _path.string() + ".damaged-" + utcStamp() + "-" + std::to_string(n);
    }
    // The main file goes first: if it cannot be moved, its journal files have not been touched and
    // still lie beside it.
    std::filesystem::rename(_path, damaged, error);
    if (error) {
        // Writing on would bury what is left of the record: this run keeps its progress in memory only.
        morvix::logf("%s is damaged (%s) and cannot be moved aside (%s); progress of this run will not be saved",
                     _path.string().c_str(), reason.c_str(), error.message().c_str());
        return false;
    }
    // The journal files belong to the damaged file; left behind they could be replayed into the new one.
    for (const char* suffix : {"-wal", "-shm"}) {
        // SQLite finds journal files by the database name plus suffix, so they take the new name
        // with the suffix at its end and still belong to the moved copy.
        const std::filesystem::path side = _path.string() + suffix;
        if (std::filesystem::exists(side, error)) {
            std::filesystem::rename(side, damaged.string() + suffix, error);
        }
    }
    morvix::logf("%s is damaged (%s); moved aside as %s, and a new record is started", _path.string().c_str(),
                 reason.c_str(), damaged.string().c_str());
    return true;
}

/* ROWS */

void SqliteConn::updateRow(std::string_view tableName, const morvix::Value& row, std::span<const std::string> columns) {
    write(WriteKind::Replace, tableName, row, columns);
}

void SqliteConn::insertRow(std::string_view tableName, const morvix::Value& row, std::span<const std::string> columns) {
    write(WriteKind::Insert, tableName, row, columns);
}

// Collects the convertible fields first and passes them on in one call, so one bad field does not
// lose the rest of the row. A record in memory takes the same path; only _readOnly holds a write
// back.
void SqliteConn::write(WriteKind kind, std::string_view tableName, const morvix::Value& row,
                       std::span<const std::string> columns) {
    const morvix::Table* table = row.table();
    if (table == nullptr) {
        morvix::logf("%s: row for table %.*s is no table; nothing written", _path.string().c_str(),
                     static_cast<int>(tableName.size()), tableName.data());
        return;
    }
    SqlRow stored;
    table->forEach([&](const morvix::Value& key, const morvix::Value& value) {
        // Skipped before the conversion, because toStored returns nothing for false and nil and
        // they would be reported below as fields that cannot be stored.
        if (!value.truthy()) {
            return;
        }
        std::string column;
        if (key.isString()) {
            // Positions count from 1: with three columns, key 1 takes columns[0], key 3 takes
            // columns[2], and key 4 finds no name and is reported. The lower bound keeps key 0
            // from indexing before the first name.
            column = key.asString();
        } else if (key.isNumber() && key.asInt() >= 1 && static_cast<std::size_t>(key.asInt()) <= columns.size()) {
            column = columns[static_cast<std::size_t>(key.asInt() - 1)];
        }
        auto storedValue = toStored(value);
        if (column.empty() || !storedValue) {
            morvix::logf("%s: field %s of a row for table %.*s cannot be stored; field left out",
                         _path.string().c_str(), key.toString().c_str(), static_cast<int>(tableName.size()),
                         tableName.data());
            return;
        }
        stored.emplace_back(std::move(column), std::move(*storedValue));
    });
    // Checked after the conversion, so fields that cannot be stored are reported even in a run
    // that writes nothing.
    if (_readOnly) {
        // Said once when the file was opened.
        return;
    }
    // The class name is needed because this class has methods of the same names, which hide those
    // of the base.
    const bool written = kind == WriteKind::Replace ? SqliteWrapConnect::updateRow(tableName, stored)
                                                    : SqliteWrapConnect::insertRow(tableName, stored);
    if (!written) {
        morvix::logf("%s: writing table %.*s, key %s failed: %s", _path.string().c_str(),
                     static_cast<int>(tableName.size()), tableName.data(), keyOfRow(row).c_str(), lastError().c_str());
    }
}

/* READING */

std::unique_ptr<SqliteConn::Cursor> SqliteConn::selectAll(std::string_view tableName) {
    // A table name cannot be bound as a parameter and is joined into the SQL text, so it must pass
    // this check first. Callers have to expect a null cursor.
    if (!isIdentifier(tableName)) {
        morvix::logf("%s: bad table name '%.*s'", _path.string().c_str(), static_cast<int>(tableName.size()),
                     tableName.data());
        return nullptr;
    }
    auto query = SqliteWrapConnect::query("select * from " + std::string(tableName));
    if (!query) {
        morvix::logf("%s: reading table %.*s failed: %s", _path.string().c_str(), static_cast<int>(tableName.size()),
                     tableName.data(), lastError().c_str());
        return nullptr;
    }
    return std::make_unique<Cursor>(std::move(query), "table " + std::string(tableName));
}

std::unique_ptr<SqliteConn::Cursor> SqliteConn::queryRows(const std::string& sql, const std::vector<SqlValue>& params) {
    // The parameters are bound as given, without conversion. To match a value that write stored,
    // pass it through toStored first.
    auto query = SqliteWrapConnect::query(sql, params);
    if (!query) {
        morvix::logf("%s: query failed: %s", _path.string().c_str(), lastError().c_str());
        return nullptr;
    }
    return std::make_unique<Cursor>(std::move(query), "query \"" + sql + "\"");
}

/* STORED FORM */

std::optional<SqlValue> SqliteConn::toStored(const morvix::Value& value) {
    switch (value.kind()) {
        case morvix::Value::Kind::Boolean:
            // True becomes the integer 1 and is read back as the number 1, not as a boolean.
            return value.asBool() ? std::optional<SqlValue>(std::int64_t{1}) : std::nullopt;
        case morvix::Value::Kind::Number:
            return storedNumber(value.asNumber());
        case morvix::Value::Kind::String:
            return std::string(value.asString());
        case morvix::Value::Kind::Table:
            // A table that cannot be serialized falls through to the empty result, which write
            // reports as a field left out.
            if (auto text = morvix::serialize(value)) {
                return std::string(kStoredTablePrefix) + *text;
            }
            break;
        case morvix::Value::Kind::Nil:
            break;
    }
    return std::nullopt;
}

morvix::Value SqliteConn::fromStored(const SqlValue& stored, const std::function<std::string()>& where) {
    if (const auto* integer = std::get_if<std::int64_t>(&stored)) {
        return morvix::Value(*integer);
    }
    if (const auto* real = std::get_if<double>(&stored)) {
        return morvix::Value(*real);
    }
    const auto* text = std::get_if<std::string>(&stored);
    // Whatever is neither a number nor text, such as NULL, is read back as nil.
    if (text == nullptr) {
        return {};
    }
    // The text must be longer than the prefix, so a bare "@:" remains an ordinary string.
    if (text->size() > kStoredTablePrefix.size() && text->starts_with(kStoredTablePrefix)) {
        if (auto table = morvix::deserialize(std::string_view(*text).substr(kStoredTablePrefix.size()))) {
            return *table;
        }
        morvix::logf("%s: %s holds a stored table that does not parse; kept as text", std::string(kDbFileName).c_str(),
                     where ? where().c_str() : "a value");
    }
    return morvix::Value(*text);
}
