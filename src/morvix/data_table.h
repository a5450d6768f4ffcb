// A read-only table of rows given as column names plus row arrays, with value indexes and an AND query: the actors'
// state-transition tables and the state-name map are built from these. Rows keep their address for the table's
// life, so queries hand out plain row pointers.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "morvix/value.h"

namespace morvix {

class DataTable {
public:
    class Row {
    public:
        // The cell of that column; nil for a name that is no column.
        const Value& operator[](std::string_view column) const;
        // The cell at that position, counted from 1; nil outside the row.
        const Value& operator[](std::size_t position) const;
        const std::vector<Value>& cells() const { return _cells; }

        // The table this row belongs to, which turns cell positions into column names.
        const DataTable* _dataTable = nullptr;

    private:
        friend class DataTable;
        std::vector<Value> _cells;
    };

    // One condition of a query: the named column must hold the value.
    struct Condition {
        std::string_view column;
        Value value;
    };

    /* CONSTRUCTION: the rows are adopted; with rows, the columns "id", "lv" and "name" are indexed where present */
    DataTable() = default;
    explicit DataTable(std::vector<std::string> columns);
    DataTable(std::vector<std::string> columns, std::vector<std::vector<Value>> rows);
    DataTable(const DataTable&) = delete;
    DataTable& operator=(const DataTable&) = delete;

    /* INDEXES */
    // Builds the value index of a column given by name or by position from 1; an unknown column changes nothing.
    DataTable& index(std::string_view column);
    DataTable& index(std::size_t position);

    /* QUERIES: every condition must hold; conditions on columns that do not exist are ignored. Nothing when no
       condition is usable or no row matches. Indexed conditions find their rows without scanning. */
    const Row* query(std::span<const Condition> where) const;
    const Row* query(std::initializer_list<Condition> where) const {
        return query(std::span(where.begin(), where.size()));
    }
    // Every matching row in row order (what the query with multiRow gives); empty for nothing.
    std::vector<const Row*> queryAll(std::span<const Condition> where) const;
    std::vector<const Row*> queryAll(std::initializer_list<Condition> where) const {
        return queryAll(std::span(where.begin(), where.size()));
    }
    // Conditions given as a table: each string key that names a column is one condition; other keys are ignored.
    const Row* query(const Value& where) const;

    /* SHAPE */
    const std::vector<std::string>& columns() const { return _columns; }
    // The position from 1 of a column, 0 when there is none.
    std::size_t columnPosition(std::string_view column) const;
    const std::vector<Row>& rows() const { return _rows; }

private:
    using RowList = std::vector<const Row*>;
    using ValueIndex = std::unordered_map<Value, RowList, ValueHash>;
    struct ColumnHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    // Buffers of one query; they stay unallocated when every condition is answered by an index alone.
    struct Scratch {
        RowList first, scanned, kept, narrowed;
    };

    // The rows matching every usable condition, in row order: an index's list or one of the scratch buffers.
    const RowList& run(std::span<const Condition> where, Scratch& scratch) const;
    // The rows whose cell at position equals value: the index's list, or scanned into scratch.
    const RowList& matching(std::size_t position, const Value& value, RowList& scratch) const;

    static constexpr std::size_t kScanColumns = 24;

    std::vector<std::string> _columns;
    std::unordered_map<std::string, std::size_t, ColumnHash, std::equal_to<>> _colIndex;
    std::vector<Row> _rows;
    // One slot per column position (from 0); null where the column has no index.
    std::vector<std::unique_ptr<ValueIndex>> _rowIndex;
};

// Named data tables, such as one transition table per state slot.
class DataTableMap {
public:
    using Tables = std::unordered_map<std::string, std::unique_ptr<DataTable>>;

    explicit DataTableMap(Tables tables);

    // The table of that name, or null.
    const DataTable* getTable(std::string_view name) const;
    // The first row of the named table that matches, or null (also for a table the map does not hold).
    const DataTable::Row* query(std::string_view name, std::span<const DataTable::Condition> where) const;
    const DataTable::Row* query(std::string_view name, std::initializer_list<DataTable::Condition> where) const {
        return query(name, std::span(where.begin(), where.size()));
    }
    // The loose form: with where nil or empty, name is itself the condition set and holds the table name as
    // element 1.
    const DataTable::Row* query(const Value& name, const Value& where = Value()) const;

private:
    Tables _tables;
};

}  // namespace morvix
