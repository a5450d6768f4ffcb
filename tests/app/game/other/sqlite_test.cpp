/*
 * Runs SqliteConn on real database files, each test in its own directory under the temp path. The
 * first tests write rows with updateRow and fetch them again, to pin down how tables, booleans and
 * positional fields survive the trip. The connection reports trouble on stderr, so tests capture
 * that stream around the call in question. The later tests hand it damaged, locked, unusable or
 * oddly named locations and check that old data is kept and that the caller still gets a working
 * record.
 */
#include "app/game/other/sqlite.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "morvix/table.h"

namespace {

namespace fs = std::filesystem;
using morvix::Value;

// Lists are written with explicit positions counted from 1: {{1, 2}, {2, 3}} is a list holding 2
// and 3, not a list of pairs.
Value table(std::initializer_list<std::pair<Value, Value>> entries) {
    Value t = Value::newTable();
    for (const auto& [key, value] : entries) {
        t.set(key, value);
    }
    return t;
}

class SqliteConnTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name in the path keep tests that run at the same time apart.
        dir = fs::temp_directory_path() / ("fz_sqlite_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override {
        // The connection closes before its files are deleted.
        conn.reset();
        fs::remove_all(dir);
    }
    void open() {
        // The new connection is made before the assignment drops the old one, so a test that needs
        // the file released first calls conn.reset() itself.
        conn = SqliteConn::getDefaultConn(dir);
        // IF NOT EXISTS lets a test reopen the same file and find its rows again. Columns a and b
        // have no type, so SQLite applies no conversion to numbers or text.
        ASSERT_TRUE(conn->exec("CREATE TABLE IF NOT EXISTS t (id INTEGER PRIMARY KEY, a, b)"));
    }
    Value readRow(int id) {
        auto cursor = conn->queryRows("SELECT * FROM t WHERE id = ?", {std::int64_t{id}});
        Value row = Value::newTable();
        EXPECT_TRUE(cursor && cursor->fetch(row));
        return row;
    }
    // Matches by prefix, as the rest of the name differs from copy to copy. The order is that of
    // the directory, so callers rely on the count and index only a single hit.
    std::vector<fs::path> damagedFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().filename().string().starts_with("fizzlemoor.db.damaged-")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    fs::path dir;
    std::unique_ptr<SqliteConn> conn;
};

TEST_F(SqliteConnTest, TableValuesReadBackAsTables) {
    open();
    const Value list = table({{1, 2}, {2, 3}});
    conn->updateRow("t", table({{"id", 1}, {"a", table({{"a", 1}, {"b", list}})}}));
    const Value a = readRow(1)["a"];
    ASSERT_TRUE(a.isTable());
    EXPECT_EQ(a["a"].asNumber(), 1);
    EXPECT_EQ(a["b"].length(), 2u);
    EXPECT_EQ(a["b"][2].asNumber(), 3);

    // The same table hangs under x and y, so the stored form has to record the sharing as well as
    // the contents.
    const Value shared = table({{"n", 7}});
    conn->updateRow("t", table({{"id", 2}, {"a", table({{"x", shared}, {"y", shared}})}}));
    const Value twice = readRow(2)["a"];
    ASSERT_TRUE(twice["x"].isTable());
    EXPECT_EQ(twice["x"], twice["y"]) << "one shared table, not two copies";
}

TEST_F(SqliteConnTest, OnlyValidStoredTablesAreParsed) {
    open();
    struct Case {
        const char* stored;
        bool wantTable;
    };
    // "@:" marks a stored table and must be followed by a table literal. The bare mark, a broken
    // literal, a call and a mark with another character in front stay plain text. The call must
    // not be run either: it would end the test process.
    const Case cases[] = {{"@:", false},        {"@:{}", true},          {"@:{[1]=5,name=\"x\"}", true},
                          {"@:{broken", false}, {"@:os.exit(1)", false}, {"@@:{}", false},
                          {"{}", false}};
    int id = 10;
    for (const Case& c : cases) {
        conn->updateRow("t", table({{"id", ++id}, {"a", c.stored}}));
        ::testing::internal::CaptureStderr();
        // The capture begins after the write, so only what reading prints is judged.
        const Value read = readRow(id)["a"];
        const std::string printed = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(read.isTable(), c.wantTable) << c.stored;
        if (!c.wantTable) {
            EXPECT_EQ(read.asString(), c.stored);
        }
        // A warning is due only when the mark is followed by something that is no table, as in
        // "@:{broken" and "@:os.exit(1)". The bare mark and texts without it are read silently.
        const bool damaged = !c.wantTable && std::string_view(c.stored).starts_with("@:") && c.stored[2] != '\0';
        // Ids start at 11, so "@:{broken", the fourth case, must print ", key 14, column a".
        // Comparing with `damaged` also catches a warning where none is due.
        EXPECT_EQ(printed.find(", key " + std::to_string(id) + ", column a") != std::string::npos, damaged)
            << c.stored << ": " << printed;
    }
}

TEST_F(SqliteConnTest, FalseAndNilFieldsAreLeftOut) {
    open();
    conn->updateRow("t", table({{"id", 1}, {"a", 5}, {"b", false}}));
    const Value row = readRow(1);
    EXPECT_EQ(row["a"].asNumber(), 5);
    // false has no stored form: toStored gives an empty optional, the column stays NULL and reads
    // back as nil. A reader cannot tell it from a field that was never set.
    EXPECT_TRUE(row["b"].isNil());
    EXPECT_FALSE(SqliteConn::toStored(Value(false)));
    EXPECT_EQ(SqliteConn::toStored(Value(true)), SqlValue(std::int64_t{1}));
    EXPECT_EQ(SqliteConn::toStored(Value(2.5)), SqlValue(2.5));
}

TEST_F(SqliteConnTest, PositionalFieldsTakeTheColumnNames) {
    open();
    const std::vector<std::string> columns{"id", "a", "b"};
    // Key 1 takes columns[0] and so on: 3 becomes the id, "x" goes to a and 9 to b.
    conn->updateRow("t", table({{1, 3}, {2, "x"}, {3, 9}}), columns);
    const Value row = readRow(3);
    EXPECT_EQ(row["a"].asString(), "x");
    EXPECT_EQ(row["b"].asNumber(), 9);
}

TEST_F(SqliteConnTest, FailedWritesArePrintedWithTableAndKey) {
    open();
    ::testing::internal::CaptureStderr();
    // The key in the message is the id field of the row.
    conn->updateRow("missing", table({{"id", 42}}));
    conn->updateRow("t", Value(3));
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("table missing, key 42"), std::string::npos) << printed;
    EXPECT_NE(printed.find("is no table"), std::string::npos) << printed;
}

TEST_F(SqliteConnTest, DamagedFilesAreMovedAsideAndANewRecordStarts) {
    const auto garbage = [](const fs::path& path) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(4096, 'z');
    };
    const auto torn = [](const fs::path& path) {
        // A real database whose pages were overwritten in the middle.
        SqliteWrapConnect db;
        ASSERT_TRUE(db.initWithDbFile(path.string()));
        // With DELETE journaling the closed database is a single file; no write-ahead log beside
        // it could still hold pages.
        ASSERT_TRUE(db.exec("PRAGMA journal_mode=DELETE; CREATE TABLE x (id INTEGER PRIMARY KEY, v TEXT)"));
        // 400 rows of 100 characters come to more than 40000 bytes, so the stretch overwritten
        // below falls well inside the file.
        for (int i = 0; i < 400; ++i) {
            db.updateRow("x", {{"id", std::int64_t{i}}, {"v", std::string(100, 'v')}});
        }
        db.close();
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        // The overwrite runs from byte 4196 to 12196. The first 4096 bytes, which hold the file
        // header, stay intact, so the file still looks like a database and the damage lies further
        // in.
        file.seekp(4096 + 100);
        file << std::string(8000, '\x7f');
    };
    // The two lambdas have different types; std::function gives the list a single one.
    for (const auto& damage :
         {std::function<void(const fs::path&)>(garbage), std::function<void(const fs::path&)>(torn)}) {
        // Without this the second kind of damage would also find the copy left by the first, and
        // the count of one would fail.
        fs::remove_all(dir);
        fs::create_directories(dir);
        damage(dir / "fizzlemoor.db");
        // Measured before opening, because afterwards a new file stands under this name.
        const auto size = fs::file_size(dir / "fizzlemoor.db");

        ::testing::internal::CaptureStderr();
        open();
        const std::string printed = ::testing::internal::GetCapturedStderr();
        const auto moved = damagedFiles();
        ASSERT_EQ(moved.size(), 1u) << printed;
        EXPECT_EQ(fs::file_size(moved[0]), size) << "the damaged record is kept whole";
        EXPECT_NE(printed.find(moved[0].string()), std::string::npos) << printed;

        conn->updateRow("t", table({{"id", 1}, {"a", "fresh"}}));
        EXPECT_EQ(readRow(1)["a"].asString(), "fresh");
        EXPECT_TRUE(conn->integrityCheck());
    }
}

TEST_F(SqliteConnTest, EveryDamagedCopyIsKept) {
    fs::create_directories(dir);
    for (int damage = 1; damage <= 2; ++damage) {
        conn.reset();
        std::ofstream(dir / "fizzlemoor.db", std::ios::binary | std::ios::trunc) << std::string(4096, 'a' + damage);
        ::testing::internal::CaptureStderr();
        open();
        ::testing::internal::GetCapturedStderr();
        // The second move must choose a name the first has not taken, or only one copy would
        // remain.
        EXPECT_EQ(damagedFiles().size(), static_cast<std::size_t>(damage));
    }
}

TEST_F(SqliteConnTest, AnUnusableDataDirectoryIsNamedAndNothingIsWrittenElsewhere) {
    fs::create_directories(dir / "cwd");
    std::ofstream(dir / "file") << "not a directory";
    // A plain file, a path below a file, a device, and a name of 300 characters, beyond the usual
    // limit of 255.
    const fs::path unusable[] = {dir / "file", dir / "file" / "sub", "/dev/null", dir / std::string(300, 'n')};
    const fs::path before = fs::current_path();
    // From an empty working directory, any file created through a relative path shows up in the
    // check at the end.
    fs::current_path(dir / "cwd");
    for (const fs::path& dataDir : unusable) {
        ::testing::internal::CaptureStderr();
        auto inMemory = SqliteConn::getDefaultConn(dataDir);
        const std::string printed = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(printed.find(dataDir.string() + ": cannot be used as the data directory"), std::string::npos)
            << printed;
        EXPECT_FALSE(inMemory->savesProgress());
        // The game plays on: the record works, in memory only.
        ASSERT_TRUE(inMemory->exec("CREATE TABLE t (id INTEGER PRIMARY KEY, a)"));
        inMemory->updateRow("t", table({{"id", 1}, {"a", "kept"}}));
        auto cursor = inMemory->selectAll("t");
        ASSERT_TRUE(cursor && cursor->fetch());
        EXPECT_EQ(cursor->getField("a").asString(), "kept");
    }
    EXPECT_TRUE(fs::is_empty(dir / "cwd")) << "nothing is written into the working directory";
    // Leaves the directory before TearDown deletes it.
    fs::current_path(before);
}

TEST_F(SqliteConnTest, ADataDirectoryNamedLikeAUriIsAPlainPath) {
    const fs::path before = fs::current_path();
    fs::create_directories(dir);
    fs::current_path(dir);
    {
        // SQLite can read a name that starts with "file:" as a URI, and mode=memory would then
        // keep nothing on disk. An absolute path would hide the prefix, hence the relative name.
        // The inner scope closes the connection before the file is looked for.
        auto uriLike = SqliteConn::getDefaultConn("file:record?mode=memory");
        ASSERT_TRUE(uriLike->exec("CREATE TABLE t (id INTEGER PRIMARY KEY, a)"));
        uriLike->updateRow("t", table({{"id", 1}, {"a", "on disk"}}));
        EXPECT_TRUE(uriLike->savesProgress());
    }
    EXPECT_TRUE(fs::exists(dir / "file:record?mode=memory" / "fizzlemoor.db"));
    fs::current_path(before);
}

TEST_F(SqliteConnTest, AFileHeldByAnotherProcessIsNotMovedAside) {
    open();
    conn->updateRow("t", table({{"id", 1}, {"a", "mine"}}));
    conn.reset();
    SqliteWrapConnect holder;
    ASSERT_TRUE(holder.initWithDbFile((dir / "fizzlemoor.db").string()));
    // In this locking mode the lock outlives the COMMIT and is held until the holder closes. A
    // second connection in the same process is enough, since SQLite locks between connections too.
    ASSERT_TRUE(holder.exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT * FROM t; COMMIT"));

    ::testing::internal::CaptureStderr();
    auto second = SqliteConn::getDefaultConn(dir);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    // Locked is not damaged: moving the file would pull the record away from whoever is using it.
    EXPECT_TRUE(damagedFiles().empty()) << printed;
    EXPECT_NE(printed.find("in use by another process"), std::string::npos) << printed;

    // Both connections go first so that open() finds the file released. Reading the first row
    // again shows that the file was not replaced.
    second.reset();
    holder.close();
    open();
    EXPECT_EQ(readRow(1)["a"].asString(), "mine");
}

}  // namespace
