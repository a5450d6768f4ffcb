#include "native/sqlite_wrap_query.h"

#include <sqlite3.h>

SqliteWrapQuery::SqliteWrapQuery(sqlite3_stmt* statement) : _statement(statement) {
    const int count = sqlite3_column_count(_statement);
    _columns.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const char* name = sqlite3_column_name(_statement, i);
        _columns.emplace_back(name != nullptr ? name : "");
    }
}

SqliteWrapQuery::~SqliteWrapQuery() {
    sqlite3_finalize(_statement);
}

bool SqliteWrapQuery::fetch() {
    const int rc = sqlite3_step(_statement);
    _hasRow = rc == SQLITE_ROW;
    _failed = rc != SQLITE_ROW && rc != SQLITE_DONE;
    if (_failed) {
        _error = sqlite3_errmsg(sqlite3_db_handle(_statement));
    }
    return _hasRow;
}

bool SqliteWrapQuery::fetch(SqlRow& row) {
    if (!fetch()) {
        return false;
    }
    getRow(row);
    return true;
}

int SqliteWrapQuery::columnCount() const {
    return static_cast<int>(_columns.size());
}

SqlValue SqliteWrapQuery::columnValue(int index) const {
    if (!_hasRow || index < 0 || index >= columnCount()) {
        return {};
    }
    switch (sqlite3_column_type(_statement, index)) {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_column_int64(_statement, index));
        case SQLITE_FLOAT:
            return sqlite3_column_double(_statement, index);
        case SQLITE_NULL:
            return {};
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, index));
            const int size = sqlite3_column_bytes(_statement, index);
            return std::string(text != nullptr ? text : "", static_cast<std::size_t>(size));
        }
    }
}

SqlValue SqliteWrapQuery::getField(std::string_view column) const {
    for (int i = 0; i < columnCount(); ++i) {
        if (_columns[static_cast<std::size_t>(i)] == column) {
            return columnValue(i);
        }
    }
    return {};
}

void SqliteWrapQuery::getRow(SqlRow& row) const {
    row.clear();
    for (int i = 0; i < columnCount(); ++i) {
        row.emplace_back(_columns[static_cast<std::size_t>(i)], columnValue(i));
    }
}
