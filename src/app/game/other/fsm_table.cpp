/*
 * Turns the CSV texts of the state map and the two transition tables into id-indexed tables, and
 * answers lookups on them. The map is parsed first, because its state count sizes each FsmTable
 * and its ids are what TableReader writes with. Lines pass through forEachLine and splitCells to
 * the parsers, which append faults to one shared list and carry on. fsmTables does this once for
 * the game, prints the faults and keeps the result for getFsmTable and getSlotName.
 */
#include "app/game/other/fsm_table.h"

#include <algorithm>

#include "app/game/config/default_values.h"
#include "morvix/data_module.h"
#include "morvix/log.h"

namespace {

constexpr std::string_view kConfigDir = "res/config/";

std::string_view trim(std::string_view text) {
    // The carriage return counts as blank, so files with Windows line ends read the same.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The cells are views into the line, so the file text must outlive them. Empty cells are kept:
// "A,,R" gives three, and a trailing comma adds an empty last one, which keeps cells aligned with
// their columns. There is no quoting; each comma separates.
std::vector<std::string_view> splitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    for (std::size_t start = 0;;) {
        const auto comma = line.find(',', start);
        cells.push_back(
            trim(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos) return cells;
        start = comma + 1;
    }
}

// Walks a table file line by line: comment lines (#) are skipped, a blank line is handed over as no cells.
template <class OnLine>
void forEachLine(std::string_view text, OnLine onLine) {
    int number = 0;
    // The bound includes text.size(), so a text ending in a newline hands over one more blank
    // line, and an empty text exactly one. The loop still ends, as start becomes end + 1 and
    // passes the size.
    for (std::size_t start = 0; start <= text.size();) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = trim(text.substr(start, end - start));
        ++number;
        start = end + 1;
        // Skipped after counting, so reported numbers match the file. Since nothing is handed
        // over, a comment inside a table does not end it as a blank line would.
        if (line.starts_with('#')) continue;
        onLine(number, line.empty() ? std::vector<std::string_view>{} : splitCells(line));
    }
}

std::string quoted(std::string_view name) {
    std::string text("\"");
    text += name;
    text += '"';
    return text;
}

// Letters are case-sensitive and must stand alone in the cell; anything else gives nullopt, which
// row reports.
std::optional<FSMstateType> decisionOf(std::string_view letter) {
    if (letter == "W") return FSMstateType::wait;
    if (letter == "N") return FSMstateType::discardNew;
    if (letter == "R") return FSMstateType::replace;
    if (letter == "C") return FSMstateType::discardCur;
    if (letter == "F") return FSMstateType::refresh;
    return std::nullopt;
}

// Reads one table of a table file: its header names the slot and the running states, its rows the new states.
class TableReader {
public:
    // The reader keeps references to all four arguments, which must outlive it. `_slotSeen` is
    // sized here, so the map must be complete by now.
    TableReader(FsmTable& table, const std::string& file, const StateMap& map, std::vector<FsmProblem>& problems)
        : _table(table), _file(file), _map(map), _problems(problems), _slotSeen(map.slotCount(), false) {}

    // A blank line closes the table and the next filled line is taken as a header. While `_slot`
    // is kNoSlot the rows of a rejected table are passed over silently, so one bad header gives
    // one problem and not one for each row.
    void line(int number, const std::vector<std::string_view>& cells) {
        if (cells.empty()) {
            _inTable = false;
        } else if (!_inTable) {
            header(number, cells);
        } else if (_slot != kNoSlot) {
            row(number, cells);
        }
    }

    void finish() {
        for (int slot = 0; slot < _map.slotCount(); ++slot) {
            if (!_slotSeen[slot])
                report(0, "no table for slot " + quoted(_map.slotName(static_cast<StateSlotId>(slot))));
        }
    }

private:
    void report(int line, std::string what) { _problems.push_back(FsmProblem{_file, line, std::move(what)}); }

    void header(int number, const std::vector<std::string_view>& cells) {
        // Set before the slot is checked, so that the rows under a bad header are not read as
        // headers themselves.
        _inTable = true;
        _slot = _map.findSlot(cells[0]);
        if (_slot == kNoSlot) {
            report(number,
                   "unknown slot " + quoted(cells[0]) + " (a table begins with its slot, then the running states)");
            return;
        }
        if (_slotSeen[_slot]) {
            report(number, "a second table for slot " + quoted(cells[0]));
            // Dropping the slot makes line() skip this table's rows, so the first table for the
            // slot stands.
            _slot = kNoSlot;
            return;
        }
        _slotSeen[_slot] = true;
        _columns.clear();
        _rowsSeen.assign(static_cast<std::size_t>(_map.stateCount()), false);
        // A faulty head still takes its place as kNoState. Leaving it out would shift the later
        // columns and assign their decisions to the wrong running states.
        for (std::size_t i = 1; i < cells.size(); ++i) {
            StateId state = stateOfSlot(number, cells[i]);
            if (state != kNoState && std::find(_columns.begin(), _columns.end(), state) != _columns.end()) {
                report(number, "state " + quoted(cells[i]) + " heads two columns");
                state = kNoState;
            }
            _columns.push_back(state);
        }
    }

    void row(int number, const std::vector<std::string_view>& cells) {
        const StateId next = stateOfSlot(number, cells[0]);
        if (next == kNoState) return;
        // The first row for a state wins; a repeated one is reported and changes nothing.
        if (_rowsSeen[next]) {
            report(number, "a second row for state " + quoted(cells[0]));
            return;
        }
        _rowsSeen[next] = true;
        if (cells.size() > _columns.size() + 1) report(number, "more cells than the header has columns");
        // Cell i belongs to column i - 1, because cell 0 names the new state. With header "S,A,B"
        // and row "B,R,N", R is stored for B arriving while A runs, and N for B arriving while B
        // runs. Surplus cells are ignored, and a short row or an empty cell leaves discardNew in
        // place.
        for (std::size_t i = 1; i < cells.size() && i <= _columns.size(); ++i) {
            if (cells[i].empty() || _columns[i - 1] == kNoState) continue;
            if (const auto decision = decisionOf(cells[i])) {
                _table.set(_columns[i - 1], next, *decision);
            } else {
                report(number, "unknown decision " + quoted(cells[i]) + " (W, N, R, C or F)");
            }
        }
    }

    // The state of a row or column head, which must belong to the table's slot.
    StateId stateOfSlot(int number, std::string_view name) {
        // An unknown name is reported and falls through to return kNoState, the same answer a
        // state of another slot gets, so callers need one test.
        const StateId state = _map.find(name);
        if (state == kNoState) {
            report(number, "unknown state " + quoted(name) + " (not in " + std::string(kStateMapFile) + ")");
        } else if (_map.slotOf(state) != _slot) {
            report(number, "state " + quoted(name) + " belongs to slot " + quoted(_map.slotName(_map.slotOf(state))));
            return kNoState;
        }
        return state;
    }

    FsmTable& _table;
    const std::string& _file;
    const StateMap& _map;
    std::vector<FsmProblem>& _problems;
    std::vector<bool> _slotSeen;
    bool _inTable = false;
    StateSlotId _slot = kNoSlot;
    std::vector<StateId> _columns;  // kNoState for a column whose head is faulty
    std::vector<bool> _rowsSeen;
};

std::optional<std::string> readConfigFile(std::string_view fileName) {
    return morvix::loadText(std::string(kConfigDir) + std::string(fileName));
}

}  // namespace

/* STATE MAP */

StateId StateMap::find(std::string_view stateName) const {
    // A linear search, and the position found is the id; ids therefore follow the order of the map
    // file.
    const auto it = std::find(_states.begin(), _states.end(), stateName);
    return it == _states.end() ? kNoState : static_cast<StateId>(it - _states.begin());
}

StateSlotId StateMap::findSlot(std::string_view slotName) const {
    const auto it = std::find(_slots.begin(), _slots.end(), slotName);
    return it == _slots.end() ? kNoSlot : static_cast<StateSlotId>(it - _slots.begin());
}

bool StateMap::add(std::string_view stateName, std::string_view slotName) {
    if (find(stateName) != kNoState) return false;
    StateSlotId slot = findSlot(slotName);
    if (slot == kNoSlot) {
        // The size before the insertion is the new slot's id.
        slot = static_cast<StateSlotId>(_slots.size());
        _slots.emplace_back(slotName);
    }
    // `_states` and `_slotOf` share the state id as index, so both must grow together.
    _states.emplace_back(stateName);
    _slotOf.push_back(slot);
    return true;
}

/* LOADING */

StateMap parseStateMap(std::string_view text, const std::string& file, std::vector<FsmProblem>& problems) {
    StateMap map;
    bool headerRead = false;
    forEachLine(text, [&](int number, const std::vector<std::string_view>& cells) {
        const auto report = [&](std::string what) { problems.push_back(FsmProblem{file, number, std::move(what)}); };
        if (cells.empty()) return;
        if (!headerRead) {
            // The first filled line is used up as the header even when it is wrong, so a file that
            // lacks one loses its first state, with a report.
            headerRead = true;
            if (cells.size() != 2 || cells[0] != "stateName" || cells[1] != "slotName") {
                report("the first line must be the header stateName,slotName");
            }
            return;
        }
        // The order of the tests matters: cells[1] may be read only after the count is known to be
        // 2, and add comes last because it changes the map.
        if (cells.size() != 2 || cells[0].empty() || cells[1].empty()) {
            report("a row holds a state and its slot");
        } else if (!StatusSlotDefault::slotOf(cells[1])) {
            report("slot " + quoted(cells[1]) + " is no status slot of the actors");
        } else if (map.stateCount() >= kNoState) {
            report("too many states");
        } else if (!map.add(cells[0], cells[1])) {
            report("state " + quoted(cells[0]) + " is mapped twice");
        }
    });
    return map;
}

FsmTable parseFsmTable(std::string_view text, const std::string& file, const StateMap& map,
                       std::vector<FsmProblem>& problems) {
    FsmTable table(map.stateCount());
    TableReader reader(table, file, map, problems);
    forEachLine(text,
                [&reader](int number, const std::vector<std::string_view>& cells) { reader.line(number, cells); });
    // Needed after the walk, as missing tables show only at the end of the text.
    reader.finish();
    return table;
}

FsmTables loadFsmTables(const FsmFileReader& read, std::vector<FsmProblem>& problems) {
    const auto path = [](std::string_view name) { return std::string(kConfigDir) + std::string(name); };
    FsmTables tables;
    const std::optional<std::string> mapText = read(kStateMapFile);
    if (!mapText) {
        // Both tables keep their default size of 0 here, so query answers discardNew for each pair
        // and getSlotName gives kNoSlot.
        problems.push_back(FsmProblem{path(kStateMapFile), 0, "missing: no state can be posted"});
        return tables;
    }
    tables.stateNameToInfo = parseStateMap(*mapText, path(kStateMapFile), problems);
    const auto table = [&](std::string_view name) {
        const std::optional<std::string> text = read(name);
        if (!text) {
            problems.push_back(FsmProblem{path(name), 0, "missing: every new state is dropped"});
            // Sized by the map even without a file, with each cell at its initial discardNew; the
            // other table still loads normally.
            return FsmTable(tables.stateNameToInfo.stateCount());
        }
        return parseFsmTable(*text, path(name), tables.stateNameToInfo, problems);
    };
    tables.EnemyFsmTable = table(kEnemyFsmFile);
    tables.PlayerFsmTable = table(kHeroFsmFile);
    return tables;
}

/* THE GAME'S TABLES */

const FsmTables& fsmTables() {
    // A function-local static: the lambda runs on the first call only, and C++ makes other threads
    // wait until it is done. The tables are const afterwards, so the references handed out stay
    // valid while the program runs.
    static const FsmTables tables = [] {
        std::vector<FsmProblem> problems;
        FsmTables loaded = loadFsmTables(readConfigFile, problems);
        for (const FsmProblem& problem : problems) {
            if (problem.line > 0) {
                morvix::logf("%s:%d: %s", problem.file.c_str(), problem.line, problem.what.c_str());
            } else {
                morvix::logf("%s: %s", problem.file.c_str(), problem.what.c_str());
            }
        }
        return loaded;
    }();
    return tables;
}

const FsmTable& getFsmTable(bool isHero) {
    return isHero ? fsmTables().PlayerFsmTable : fsmTables().EnemyFsmTable;
}

StateSlotId getSlotName(StateId state) {
    const StateMap& map = fsmTables().stateNameToInfo;
    // The bound guards the unchecked index in slotOf. kNoState fails it as well, because the map
    // holds at most 255 states and 255 is not below that.
    return state < map.stateCount() ? map.slotOf(state) : kNoSlot;
}
