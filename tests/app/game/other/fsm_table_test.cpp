/*
 * Checks the FSM tables from two sides: the shipped files must load without a reported problem and
 * give the expected decisions, and short inline texts show how the parser treats faults and gaps.
 * The state map comes first, because the decision tables resolve state and slot names through it
 * and queries take the ids it hands out. Faults are collected in a vector of FsmProblem instead of
 * ending the load, so tests inspect that list beside the tables. A row is the requested state and
 * a column the running one, while query takes the running state first.
 */
#include "app/game/other/fsm_table.h"

#include <gtest/gtest.h>

#include <map>

#include "app/game/shipped_fsm_tables.h"

namespace {

using D = FSMstateType;

// One cell: the decision when `next` is asked for while `running` is active. The order matters,
// since the cells are not symmetric: for an enemy, death over a running devour waits, but devour
// over a running death is discardNew.
struct Expectation {
    bool hero;
    const char* running;
    const char* next;
    D decision;
};

// Hand-picked cells: the same state again in both sets, the rows of death and devour, the side slots, and the
// hero's death over a box haul, which ends the haul.
const Expectation kExpected[] = {
    {false, "chase", "chase", D::refresh},
    {false, "goToPos", "goToPos", D::refresh},
    {false, "catapult", "catapult", D::refresh},
    {false, "imprison", "imprison", D::refresh},
    {false, "jump", "jump", D::refresh},
    {false, "runAway", "runAway", D::refresh},
    {false, "seduce", "seduce", D::discardCur},
    {false, "yiWening", "yiWening", D::discardCur},
    {false, "push", "push", D::discardCur},
    {false, "devour", "devour", D::discardNew},
    {false, "slide", "slide", D::discardNew},
    {false, "attack", "attack", D::discardNew},
    {false, "death", "death", D::discardNew},
    {false, "chuanSong", "chuanSong", D::discardNew},
    {false, "pull", "pull", D::discardNew},
    {false, "inSpike", "inSpike", D::discardNew},
    {false, "devour", "death", D::wait},
    {false, "attack", "death", D::discardNew},
    {false, "chase", "death", D::replace},
    {false, "jump", "death", D::discardCur},
    {false, "chase", "devour", D::discardCur},
    {false, "attack", "devour", D::discardCur},
    {false, "death", "devour", D::discardNew},
    {false, "imprison", "seduce", D::refresh},
    {false, "chase", "openBox", D::discardNew},
    {false, "death", "reborn", D::discardNew},
    {true, "goToPos", "goToPos", D::refresh},
    {true, "catapult", "catapult", D::refresh},
    {true, "death", "death", D::discardCur},
    {true, "openBox", "openBox", D::discardCur},
    {true, "chuanSong", "chuanSong", D::discardNew},
    {true, "devour", "devour", D::discardNew},
    {true, "reborn", "reborn", D::discardNew},
    {true, "death", "reborn", D::discardCur},
    {true, "goToPos", "reborn", D::discardNew},
    {true, "catapult", "goToPos", D::wait},
    {true, "chuanSong", "goToPos", D::wait},
    {true, "openBox", "death", D::discardCur},
    {true, "goToPos", "chase", D::discardNew},
};

// These states carry the same name as their slot, so the name serves for both lookups. Both tables
// must give the same decision when such a state is asked for over itself.
const std::pair<const char*, D> kSideSlots[] = {
    {"inGlueFloor", D::discardNew},
    {"tuiJin", D::refresh},
    {"inConveyorFloor", D::discardCur},
    {"speedUp", D::discardCur},
};

TEST(FsmTableTest, ShippedTablesLoadCleanAndDecideAsDesigned) {
    std::vector<FsmProblem> problems;
    // The reader gets a bare file name and adds the directory itself, so the files come from under
    // FZ_SOURCE_DIR and not through the search paths, which the next test covers.
    const FsmTables tables = loadFsmTables(
        [](std::string_view name) { return morvix::loadText(FZ_SOURCE_DIR "/res/config/" + std::string(name)); },
        problems);
    // Non-fatal, so one run lists every problem with its file and line.
    for (const FsmProblem& problem : problems)
        ADD_FAILURE() << problem.file << ":" << problem.line << ": " << problem.what;
    const StateMap& map = tables.stateNameToInfo;
    // A pinned count: adding or dropping a state in the shipped map needs the same change here.
    EXPECT_EQ(map.stateCount(), 22);
    EXPECT_EQ(map.slotName(map.slotOf(map.find("reborn"))), "curJob");
    for (const Expectation& e : kExpected) {
        const FsmTable& set = e.hero ? tables.PlayerFsmTable : tables.EnemyFsmTable;
        EXPECT_EQ(set.query(map.find(e.running), map.find(e.next)), e.decision)
            << (e.hero ? "hero: " : "enemy: ") << e.next << " over " << e.running;
    }
    for (const auto& [state, decision] : kSideSlots) {
        const StateId id = map.find(state);
        EXPECT_EQ(map.slotName(map.slotOf(id)), state);
        EXPECT_EQ(tables.EnemyFsmTable.query(id, id), decision) << state;
        EXPECT_EQ(tables.PlayerFsmTable.query(id, id), decision) << state;
    }
    // With no state running there is no column to read, and the query must answer discardNew
    // instead of using kNoState as an index.
    EXPECT_EQ(tables.EnemyFsmTable.query(kNoState, map.find("chase")), D::discardNew);
}

TEST(FsmTableTest, TheGameReadsTheShippedTablesThroughTheSearchPaths) {
    const FsmTables& tables = shippedFsmTables();
    const StateMap& map = tables.stateNameToInfo;
    EXPECT_EQ(getFsmTable(true).query(map.find("openBox"), map.find("death")), D::discardCur);
    // Despite its name, getSlotName returns a slot id, the kind findSlot gives; the text comes
    // from StateMap::slotName.
    EXPECT_EQ(getSlotName(map.find("speedUp")), map.findSlot("speedUp"));
    EXPECT_EQ(getSlotName(kNoState), kNoSlot);
}

// walk and fall share a slot, so cells between two different states can be tested. glue sits in a
// slot of its own, so a faultless table text needs a second block for it.
constexpr std::string_view kMap =
    "stateName,slotName\n"
    "walk,curJob\n"
    "fall,curJob\n"
    "glue,inGlueFloor\n";

struct BrokenTable {
    const char* text;
    int line;
    const char* what;
};

// Each text holds one fault; the loader names the line and goes on.
const BrokenTable kBroken[] = {
    {"curJob,walk,fly\nwalk,F,N\nfall,R,W\n\ninGlueFloor,glue\nglue,N\n", 1, "unknown state \"fly\""},
    {"curJob,walk,fall\nwalk,F,X\nfall,R,W\n\ninGlueFloor,glue\nglue,N\n", 2, "unknown decision \"X\""},
    {"curJob,walk,fall\nwalk,F,N\n", 0, "no table for slot \"inGlueFloor\""},
    {"curJob,walk,fall\nwalk,F,N\n\ncurjob,walk\n\ninGlueFloor,glue\nglue,N\n", 4, "unknown slot \"curjob\""},
    {"curJob,walk,glue\nwalk,F,N\n\ninGlueFloor,glue\nglue,N\n", 1, "state \"glue\" belongs to slot \"inGlueFloor\""},
    {"# walking\ncurJob,walk,fall\nwalk,F,N\nwalk,F,N\n\ninGlueFloor,glue\nglue,N\n", 4, "a second row for state"},
    {"curJob,walk,fall\nwalk,F,N,R\n\ninGlueFloor,glue\nglue,N\n", 2, "more cells than the header has columns"},
    {"curJob,walk,walk\nwalk,F,N\n\ninGlueFloor,glue\nglue,N\n", 1, "heads two columns"},
    {"curJob,walk\nwalk,F\n\ncurJob,fall\n\ninGlueFloor,glue\nglue,N\n", 4, "a second table for slot \"curJob\""},
};

TEST(FsmTableTest, EachFaultIsNamedWithFileAndLineAndTheRestLoads) {
    std::vector<FsmProblem> mapProblems;
    const StateMap map = parseStateMap(kMap, "map.csv", mapProblems);
    ASSERT_TRUE(mapProblems.empty());
    for (const BrokenTable& broken : kBroken) {
        std::vector<FsmProblem> problems;
        const FsmTable table = parseFsmTable(broken.text, "res/config/t.csv", map, problems);
        // Exactly one, because a fault must not set off follow-up reports. Rows that are merely
        // absent, such as the one for fall in several texts, are no fault either.
        ASSERT_EQ(problems.size(), 1u) << broken.text;
        EXPECT_EQ(problems[0].file, "res/config/t.csv");
        EXPECT_EQ(problems[0].line, broken.line) << broken.text;
        EXPECT_NE(problems[0].what.find(broken.what), std::string::npos) << problems[0].what;
        // Each text gives walk over walk an F, so this shows that the cells around the fault were
        // kept. For the header with walk twice, whose row reads F then N, it also shows that the
        // first column wins.
        EXPECT_EQ(table.query(map.find("walk"), map.find("walk")), D::refresh) << broken.text;
    }
}

TEST(FsmTableTest, EmptyAndMissingCellsReadDiscardNew) {
    std::vector<FsmProblem> problems;
    const StateMap map = parseStateMap(kMap, "map.csv", problems);
    // Blanks around a cell do not count. The walk row has an empty cell, the fall row stops one
    // cell short, and the glue table is a header without rows; none of these is reported.
    const FsmTable table =
        parseFsmTable(" curJob , walk , fall \n walk , , R \nfall,W\n\ninGlueFloor,glue\n", "t.csv", map, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(table.query(map.find("walk"), map.find("walk")), D::discardNew);
    // R stands in row walk, column fall, so it is read with fall running and walk requested. The W
    // in row fall, column walk is the mirrored pair on the next line.
    EXPECT_EQ(table.query(map.find("fall"), map.find("walk")), D::replace);
    EXPECT_EQ(table.query(map.find("walk"), map.find("fall")), D::wait);
    EXPECT_EQ(table.query(map.find("fall"), map.find("fall")), D::discardNew);
    EXPECT_EQ(table.query(map.find("glue"), map.find("glue")), D::discardNew);
}

TEST(FsmTableTest, StateMapFaultsAndMissingFilesAreNamed) {
    std::vector<FsmProblem> problems;
    const StateMap map =
        parseStateMap("stateName,slotName\nwalk,curJob\nwalk,curJob\nfly,curMood\nodd\n", "map.csv", problems);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].line, 3);
    EXPECT_NE(problems[0].what.find("mapped twice"), std::string::npos);
    EXPECT_NE(problems[1].what.find("\"curMood\" is no status slot"), std::string::npos);
    EXPECT_EQ(problems[2].line, 5);
    // The repeated walk, the line with an unknown slot and the line without a slot add no state.
    EXPECT_EQ(map.stateCount(), 1);

    const std::map<std::string, std::string, std::less<>> files{{"fsm_state_map.csv", std::string(kMap)},
                                                                {"fsm_enemy.csv", "curJob,walk\nwalk,F\n"}};
    problems.clear();
    const FsmTables tables = loadFsmTables(
        [&files](std::string_view name) -> std::optional<std::string> {
            const auto it = files.find(name);
            return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
        },
        problems);
    // The enemy text has a curJob table only, and the hero file is not in the map at all. An
    // absent file counts as one problem, without a further one for each slot.
    ASSERT_EQ(problems.size(), 2u);
    // Problems carry the res/config/ prefix, although the reader is asked for the bare name.
    EXPECT_EQ(problems[0].file, "res/config/fsm_enemy.csv");
    EXPECT_NE(problems[0].what.find("no table for slot \"inGlueFloor\""), std::string::npos);
    EXPECT_EQ(problems[1].file, "res/config/fsm_hero.csv");
    EXPECT_NE(problems[1].what.find("missing"), std::string::npos);
    // Id 0 is walk, the first state of the map, so this is the F of the enemy text. The hero's
    // table has no file and still answers, with discardNew.
    EXPECT_EQ(tables.EnemyFsmTable.query(0, 0), D::refresh);
    EXPECT_EQ(tables.PlayerFsmTable.query(0, 0), D::discardNew);
}

}  // namespace
