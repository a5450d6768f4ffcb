// The rules of the actors' state machines: the state map, which gives every state that can be posted its slot,
// and two sets of transition tables (the enemies' and the hero's), which decide what a new state does to the one
// running in its slot. Designers edit them as tables under res/config/; names become small ids once, at loading.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using StateId = std::uint8_t;      // a state of the state map
using StateSlotId = std::uint8_t;  // a slot of the state map, in the order the map first names it
inline constexpr StateId kNoState = 0xFF;
inline constexpr StateSlotId kNoSlot = 0xFF;

// What a new state does to the running one; the numbers are the ones the rest of the game compares.
enum class FSMstateType : std::uint8_t {
    wait = 1,        // the packet goes back to the end of the queue
    discardNew = 2,  // the packet is dropped and its sender told
    replace = 3,     // the new controller runs; the running one is paused onto the slot's stack, or stopped
    discardCur = 4,  // the running controller is stopped and the packet decided again over what comes back
    refresh = 5,     // the running controller takes the packet's data
};

class StateMap {
public:
    /* LOOKUP, by name at posting and loading, by id everywhere else */
    StateId find(std::string_view stateName) const;
    StateSlotId findSlot(std::string_view slotName) const;
    StateSlotId slotOf(StateId state) const { return _slotOf[state]; }
    std::string_view stateName(StateId state) const { return _states[state]; }
    std::string_view slotName(StateSlotId slot) const { return _slots[slot]; }
    int stateCount() const { return static_cast<int>(_states.size()); }
    int slotCount() const { return static_cast<int>(_slots.size()); }

    // Adds a state to its slot, making the slot on first use; false when the state is there already.
    bool add(std::string_view stateName, std::string_view slotName);

private:
    std::vector<std::string> _states;
    std::vector<StateSlotId> _slotOf;  // by state
    std::vector<std::string> _slots;
};

// One set of transition tables. Rows are new states, columns running states of the same slot; every pair the
// tables do not name reads discardNew.
class FsmTable {
public:
    explicit FsmTable(int stateCount = 0)
        : _stateCount(stateCount),
          _cells(static_cast<std::size_t>(stateCount * stateCount), FSMstateType::discardNew) {}

    FSMstateType query(StateId running, StateId next) const {
        if (running >= _stateCount || next >= _stateCount) return FSMstateType::discardNew;
        return _cells[static_cast<std::size_t>(next * _stateCount + running)];
    }
    void set(StateId running, StateId next, FSMstateType decision) {
        _cells[static_cast<std::size_t>(next * _stateCount + running)] = decision;
    }

private:
    int _stateCount;
    std::vector<FSMstateType> _cells;  // [next * count + running]
};

struct FsmTables {
    StateMap stateNameToInfo;
    FsmTable EnemyFsmTable;
    FsmTable PlayerFsmTable;
};

/* LOADING */
// A fault of a table file; line 0 speaks of the whole file.
struct FsmProblem {
    std::string file;
    int line = 0;
    std::string what;
};
// The text of a file of res/config/ by its bare name, or nothing when it is missing.
using FsmFileReader = std::function<std::optional<std::string>(std::string_view fileName)>;

inline constexpr std::string_view kStateMapFile = "fsm_state_map.csv";
inline constexpr std::string_view kEnemyFsmFile = "fsm_enemy.csv";
inline constexpr std::string_view kHeroFsmFile = "fsm_hero.csv";

StateMap parseStateMap(std::string_view text, const std::string& file, std::vector<FsmProblem>& problems);
FsmTable parseFsmTable(std::string_view text, const std::string& file, const StateMap& map,
                       std::vector<FsmProblem>& problems);
// Every fault is listed and the rest still loads: a bad cell or row reads discardNew.
FsmTables loadFsmTables(const FsmFileReader& read, std::vector<FsmProblem>& problems);

/* THE GAME'S TABLES */
// Read from res/config/ through the data modules' search paths on the first call, which the game makes at start-up so
// that a broken table is printed before any battle; shared by every object afterwards.
const FsmTables& fsmTables();
const FsmTable& getFsmTable(bool isHero);
// The slot of a state, or kNoSlot for a state outside the map.
StateSlotId getSlotName(StateId state);
