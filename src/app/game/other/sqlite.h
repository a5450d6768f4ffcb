// The game's connection to its database file "fizzlemoor.db": the native connection plus the stored form of
// table values ("@:" and their literal text), applied on every write and undone on every read.
// One instance lives for the process (g_sqlConn); the player data centre is its only user.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "morvix/value.h"
#include "native/sqlite_wrap_connect.h"

class SqliteConn : public SqliteWrapConnect {
public:
    static constexpr std::string_view kDbFileName = "fizzlemoor.db";

    // A cursor whose values have passed the read conversion. The connection must outlive it.
    class Cursor {
    public:
        Cursor(std::unique_ptr<SqliteWrapQuery> query, std::string source);

        bool fetch();
        // The last step failed, as opposed to reaching the end.
        bool failed() const { return _query->failed(); }
        const std::string& error() const { return _query->error(); }
        // Steps and fills `table` with the new current row.
        bool fetch(const morvix::Value& table);
        morvix::Value getField(std::string_view column) const;
        // Fills `table` with the current row, column name to value.
        void getRow(const morvix::Value& table) const;

    private:
        morvix::Value readColumn(int index) const;

        std::unique_ptr<SqliteWrapQuery> _query;
        std::string _source;  // "table ..." or "query ...", for messages
    };

    /* OPENING */
    // Opens "fizzlemoor.db" in the writable directory, creating both when missing. Only a file SQLite finds to be
    // no database or corrupt is moved aside, as "fizzlemoor.db.damaged-<UTC time>" (printed), for a new one to
    // start; a damaged record is kept for rescue instead of being written over. Any other failure leaves the file
    // as it is and prints one line: a file that cannot be shared is kept for this process alone, one that cannot
    // be written is read and never written, one that cannot be read at all is left for a record in memory. An
    // unusable directory (printed) or an empty one (the caller has said why) also gives a record in memory.
    static std::unique_ptr<SqliteConn> getDefaultConn(const std::filesystem::path& dataDir);
    const std::filesystem::path& path() const { return _path; }
    // Writes reach the file: false for a file that takes no writes and for a record in memory.
    bool savesProgress() const { return !_readOnly && !_inMemory; }

    /* ROWS (a failed write is printed with its table and key) */
    // `row` maps column names to values; positional fields take their names from `columns`. Fields that are false
    // or nil are left out; tables are stored as "@:" and their literal text.
    void updateRow(std::string_view tableName, const morvix::Value& row, std::span<const std::string> columns = {});
    void insertRow(std::string_view tableName, const morvix::Value& row, std::span<const std::string> columns = {});

    /* READING */
    // "select * from " the table; nothing (printed) when the query fails.
    std::unique_ptr<Cursor> selectAll(std::string_view tableName);
    // Any query, with `params` bound to its placeholders.
    std::unique_ptr<Cursor> queryRows(const std::string& sql, const std::vector<SqlValue>& params = {});

    // The stored form of one value (nothing for nil, false and a table the notation cannot carry), and the value a
    // stored column stands for. `where` names the place for the message printed when a stored table text does not
    // parse (the text is then kept as it is).
    static std::optional<SqlValue> toStored(const morvix::Value& value);
    static morvix::Value fromStored(const SqlValue& stored, const std::function<std::string()>& where = {});

private:
    enum class WriteKind { Replace, Insert };
    void write(WriteKind kind, std::string_view tableName, const morvix::Value& row,
               std::span<const std::string> columns);
    enum class Outcome { Opened, Damaged, Failed };
    Outcome openChecked(OpenMode mode);
    void openRecordFile();
    // Reports how the file was opened after `failure` (empty when the first way worked).
    void reportOpened(OpenMode mode, const std::string& failure);
    void replaceDamaged();
    void keepInMemory();
    // Renames the file and its journal aside; false when that failed and the file must be left alone.
    bool moveAside(const std::string& reason);

    std::filesystem::path _path;
    bool _readOnly = false;
    bool _inMemory = false;
};

inline SqliteConn* g_sqlConn = nullptr;
