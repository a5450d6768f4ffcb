// One connection to a SQLite database file: scripts, queries and the row writes of the player record.
// The file runs in WAL mode with full sync, so a write that has returned survives a killed process or a power cut.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "native/sqlite_wrap_query.h"

struct sqlite3;

class SqliteWrapConnect {
public:
    SqliteWrapConnect() = default;
    virtual ~SqliteWrapConnect();
    SqliteWrapConnect(const SqliteWrapConnect&) = delete;
    SqliteWrapConnect& operator=(const SqliteWrapConnect&) = delete;

    enum class OpenMode {
        // Read-write, created when missing, with the WAL index shared with other processes.
        Shared,
        // As Shared, but the WAL index lives in this process's memory, so no "-shm" file is needed (a full disk
        // or a file-size limit cannot take one); no other process can open the file meanwhile.
        Alone,
        // Reads only; a file whose journal files cannot be made beside it is read as it stands.
        ReadOnly,
    };

    /* OPENING */
    // Opens the file at `path` (always a plain path, never a URI), creating it when it does not exist; closes any
    // file open before.
    bool initWithDbFile(const std::string& path) { return open(path, OpenMode::Shared); }
    bool open(const std::string& path, OpenMode mode);
    // A database in memory only: everything works and nothing reaches a file.
    bool openInMemory();
    void close();
    bool isOpen() const { return _db != nullptr; }
    // The open file takes no writes (SQLite opened it read-only).
    bool isReadOnly() const;
    // The journal mode asked for could not be set (the file runs in the one it had); writes still work.
    bool walRefused() const { return _walRefused; }
    // SQLite's own integrity check of the whole file; false also when the file is no database at all.
    bool integrityCheck();

    /* SCRIPTS AND TRANSACTIONS */
    bool tableExists(std::string_view name);
    bool begin();
    bool commit();
    bool rollback();
    // Runs a text of one or more statements that carry no outside values.
    bool exec(const std::string& text);

    /* QUERIES */
    // Runs `sql` with `params` bound to its placeholders in order; nothing when the statement fails.
    std::unique_ptr<SqliteWrapQuery> query(const std::string& sql, const std::vector<SqlValue>& params = {});

    /* ROW WRITES */
    // Insert-or-replace on the table's primary key. Table and column names must be plain identifiers
    // (letters, digits, underscores); values are always bound, never spliced into the text.
    bool updateRow(std::string_view tableName, const SqlRow& row);
    bool insertRow(std::string_view tableName, const SqlRow& row);

    // What went wrong in the most recent failed call, and SQLite's result code for it (-1 when the refusal was
    // this class's own, such as a bad name).
    const std::string& lastError() const { return _lastError; }
    int lastErrorCode() const { return _lastErrorCode; }
    // The file is held by another connection: nothing is wrong with it.
    bool lastErrorIsBusy() const;
    // The file is no database or is corrupt: the only failures that say the file itself is damaged.
    bool lastErrorIsDamage() const;

    static bool isIdentifier(std::string_view name);

private:
    bool openFile(const std::string& path, int flags);
    bool setJournal(bool alone);
    bool writeRow(std::string_view verb, std::string_view tableName, const SqlRow& row);
    struct sqlite3_stmt* cachedStatement(const std::string& sql);
    bool fail(std::string message, int code = -1);
    void clearStatements();

    sqlite3* _db = nullptr;
    // Prepared once per distinct row shape: the player record writes the same few shapes over and over.
    std::unordered_map<std::string, struct sqlite3_stmt*> _statements;
    std::string _lastError;
    int _lastErrorCode = 0;
    bool _walRefused = false;
};
