// Faults injected into every SQLite connection the process opens from now on: a kill at a chosen commit (the
// process dies before that transaction lands) and a read that fails after a chosen number of rows of one table.
#pragma once

#include <sqlite3.h>

#include <csignal>
#include <string>
#include <string_view>

namespace sqlite_faults {

struct Plan {
    int killAtCommit = 0;      // counts down at each commit; the one that brings it to 0 kills the process
    std::string failingTable;  // "select * from " this table fails after `rowsBeforeFailure` rows, once
    int rowsBeforeFailure = 0;
};

inline Plan& plan() {
    static Plan current;
    return current;
}

namespace detail {

inline sqlite3_stmt* reading = nullptr;
inline int rowsRead = 0;

inline int onCommit(void*) {
    if (plan().killAtCommit > 0 && --plan().killAtCommit == 0) {
        std::raise(SIGKILL);
    }
    return 0;
}

inline int onTrace(unsigned type, void*, void* statement, void*) {
    auto* const stmt = static_cast<sqlite3_stmt*>(statement);
    Plan& p = plan();
    if (type == SQLITE_TRACE_STMT && !p.failingTable.empty()) {
        const char* sql = sqlite3_sql(stmt);
        if (sql != nullptr && std::string_view(sql) == "select * from " + p.failingTable) {
            reading = stmt;
            rowsRead = 0;
        }
    } else if (type == SQLITE_TRACE_ROW && stmt == reading && ++rowsRead >= p.rowsBeforeFailure) {
        sqlite3_interrupt(sqlite3_db_handle(stmt));
        reading = nullptr;
        p.failingTable.clear();
    }
    return 0;
}

inline int install(sqlite3* db, const char**, const sqlite3_api_routines*) {
    sqlite3_commit_hook(db, onCommit, nullptr);
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, onTrace, nullptr);
    return SQLITE_OK;
}

}  // namespace detail

// Every connection opened after this call carries the faults of plan(); none is armed until plan() says so.
inline void installOnEveryConnection() {
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(detail::install));
}

}  // namespace sqlite_faults
