// A forward-only cursor over the rows of one SQLite query, made by SqliteWrapConnect::query.
// Values keep their storage class: an integer column reads back as an integer, a text as a text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3_stmt;

// One column value as SQLite stores it: NULL, INTEGER, REAL or TEXT (blobs are read as text).
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

// A row as column name and value pairs, in column order.
using SqlRow = std::vector<std::pair<std::string, SqlValue>>;

class SqliteWrapQuery {
public:
    // Takes ownership of a prepared statement; the connection that prepared it must outlive the cursor.
    explicit SqliteWrapQuery(sqlite3_stmt* statement);
    ~SqliteWrapQuery();
    SqliteWrapQuery(const SqliteWrapQuery&) = delete;
    SqliteWrapQuery& operator=(const SqliteWrapQuery&) = delete;

    /* STEPPING */
    // Steps to the next row: true while a row is current, false after the last one or on an error.
    bool fetch();
    // Steps and, when a row is current, fills `row` with it.
    bool fetch(SqlRow& row);
    // The step failed (as opposed to reaching the end).
    bool failed() const { return _failed; }
    // What the failed step reported.
    const std::string& error() const { return _error; }

    /* READING THE CURRENT ROW */
    // The named column's value; NULL when there is no current row or no such column.
    SqlValue getField(std::string_view column) const;
    // Replaces the content of `row` with the current row.
    void getRow(SqlRow& row) const;
    int columnCount() const;
    const std::string& columnName(int index) const { return _columns[static_cast<std::size_t>(index)]; }
    SqlValue columnValue(int index) const;

private:
    sqlite3_stmt* _statement = nullptr;
    std::vector<std::string> _columns;
    bool _hasRow = false;
    bool _failed = false;
    std::string _error;
};
