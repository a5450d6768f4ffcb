/*
 * Stores rows in one array and answers AND queries over them by column value. A query turns each
 * condition into a list of row pointers, taken from the column's index or from a scan, and
 * intersects the lists one after another. This relies on every list being in row order and on the
 * array not growing after construction, since indexes and callers hold row addresses.
 */
#include "morvix/data_table.h"

#include <algorithm>
#include <iterator>

#include "morvix/table.h"

namespace morvix {

namespace {

// Lets the functions below return a reference when nothing matches.
const std::vector<const DataTable::Row*> kNoRows;

}  // namespace

const Value& DataTable::Row::operator[](std::string_view column) const {
    // A row without a table gets position 0, which reads as nil.
    return (*this)[_dataTable != nullptr ? _dataTable->columnPosition(column) : 0];
}

const Value& DataTable::Row::operator[](std::size_t position) const {
    // In a row of three cells, position 3 reads _cells[2], while 0 and 4 give nil. A row shorter
    // than the column list is therefore fine.
    return position >= 1 && position <= _cells.size() ? _cells[position - 1] : kNilValue;
}

DataTable::DataTable(std::vector<std::string> columns) : _columns(std::move(columns)) {
    for (std::size_t i = 0; i < _columns.size(); ++i) {
        // With duplicate names emplace keeps the first position, the same one the scan in
        // columnPosition finds.
        _colIndex.emplace(_columns[i], i + 1);
    }
    _rowIndex.resize(_columns.size());
}

DataTable::DataTable(std::vector<std::string> columns, std::vector<std::vector<Value>> rows)
    : DataTable(std::move(columns)) {
    // Sized once, before any address is taken; growing the array later would leave the indexes and
    // handed-out pointers dangling.
    _rows.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        _rows[i]._cells = std::move(rows[i]);
        _rows[i]._dataTable = this;
    }
    // The indexes come last because they read the filled cells. A column the table lacks has
    // position 0, and index ignores it.
    for (const char* column : {"id", "lv", "name"}) {
        index(column);
    }
}

std::size_t DataTable::columnPosition(std::string_view column) const {
    // A transition table has a score of columns: comparing names beats hashing them.
    if (_columns.size() <= kScanColumns) {
        for (std::size_t i = 0; i < _columns.size(); ++i) {
            if (_columns[i] == column) {
                return i + 1;
            }
        }
        return 0;
    }
    const auto it = _colIndex.find(column);
    return it != _colIndex.end() ? it->second : 0;
}

DataTable& DataTable::index(std::string_view column) {
    return index(columnPosition(column));
}

DataTable& DataTable::index(std::size_t position) {
    if (position < 1 || position > _columns.size()) {
        return *this;
    }
    auto built = std::make_unique<ValueIndex>();
    for (const Row& row : _rows) {
        const Value& cell = row[position];
        // Nil cells can stay out because run never looks up a nil value.
        if (!cell.isNil()) {
            (*built)[cell].push_back(&row);
        }
    }
    // Replaces any earlier index of the column. Its lists are in row order, as the rows were
    // visited in that order.
    _rowIndex[position - 1] = std::move(built);
    return *this;
}

const DataTable::RowList& DataTable::matching(std::size_t position, const Value& value, RowList& scratch) const {
    // The position must be a real column from 1, which run checks before calling.
    if (const ValueIndex* index = _rowIndex[position - 1].get()) {
        const auto it = index->find(value);
        return it != index->end() ? it->second : kNoRows;
    }
    scratch.clear();
    for (const Row& row : _rows) {
        if (row[position] == value) {
            scratch.push_back(&row);
        }
    }
    return scratch;
}

// Rows sit in one array, so row order is address order and the lists intersect by a merge.
const DataTable::RowList& DataTable::run(std::span<const Condition> where, Scratch& scratch) const {
    const RowList* found = nullptr;
    for (const Condition& condition : where) {
        const std::size_t position = columnPosition(condition.column);
        // An unknown column or a nil value does not narrow the result; the condition is dropped.
        if (position == 0 || condition.value.isNil()) {
            continue;
        }
        if (found == nullptr) {
            // A single indexed condition ends here with the index's own list, uncopied.
            found = &matching(position, condition.value, scratch.first);
        } else {
            // This scan has its own buffer because found may still point into the first one.
            const RowList& rows = matching(position, condition.value, scratch.scanned);
            scratch.kept.clear();
            // Rows 2, 5, 9 merged with rows 5, 7, 9 leave 5, 9.
            std::set_intersection(found->begin(), found->end(), rows.begin(), rows.end(),
                                  std::back_inserter(scratch.kept));
            // From the third list on, found is the narrowed buffer itself, so the merge writes to
            // kept and the two are swapped afterwards.
            std::swap(scratch.kept, scratch.narrowed);
            found = &scratch.narrowed;
        }
        if (found->empty()) {
            return kNoRows;
        }
    }
    // Without a usable condition the answer is no rows, not all of them.
    return found != nullptr ? *found : kNoRows;
}

const DataTable::Row* DataTable::query(std::span<const Condition> where) const {
    Scratch scratch;
    // The result may refer to the scratch buffers, so they must outlive it.
    const RowList& found = run(where, scratch);
    return found.empty() ? nullptr : found.front();
}

std::vector<const DataTable::Row*> DataTable::queryAll(std::span<const Condition> where) const {
    Scratch scratch;
    // Returning by value copies the list before the scratch buffers go.
    return run(where, scratch);
}

const DataTable::Row* DataTable::query(const Value& where) const {
    const Table* conditions = where.table();
    if (conditions == nullptr) {
        return nullptr;
    }
    std::vector<Condition> list;
    // The order of the keys does not matter: the intersection, and so its first row, is the same.
    for (const auto& [key, value] : conditions->keyedPart()) {
        if (key.isString()) {
            list.push_back(Condition{key.asString(), value});
        }
    }
    return query(std::span<const Condition>(list));
}

DataTableMap::DataTableMap(Tables tables) : _tables(std::move(tables)) {}

const DataTable* DataTableMap::getTable(std::string_view name) const {
    const auto it = _tables.find(std::string(name));
    return it != _tables.end() ? it->second.get() : nullptr;
}

const DataTable::Row* DataTableMap::query(std::string_view name, std::span<const DataTable::Condition> where) const {
    const DataTable* table = getTable(name);
    return table != nullptr ? table->query(where) : nullptr;
}

const DataTable::Row* DataTableMap::query(const Value& name, const Value& where) const {
    if (name.isNil()) {
        return nullptr;
    }
    // In the loose form, a name table with "walk" as element 1 and lv = 2 queries table "walk" for
    // lv 2; element 1 has no string key, so it adds no condition.
    const bool loose = where.isNil() || (where.isTable() && where.table()->empty());
    const Value& tableName = loose ? name[1] : name;
    const DataTable* table = tableName.isString() ? getTable(tableName.asString()) : nullptr;
    return table != nullptr ? table->query(loose ? name : where) : nullptr;
}

}  // namespace morvix
