/*
 * Runs the SQLite wrapper against a real database file. The fixture gives each test a fresh
 * directory and an open connection with two tables, then closes the connection and deletes the
 * directory. Failures are expected as false or empty results, with the reason in lastError. The
 * last test uses a connection that was never opened, so it does without the fixture.
 */
#include "native/sqlite_wrap_connect.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class SqliteWrapConnectTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests running at the same time out of each other's
        // files.
        dir = fs::temp_directory_path() / ("fz_native_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "t.db").string();
        ASSERT_TRUE(db.initWithDbFile(path)) << db.lastError();
        // The val column has no declared type, so SQLite converts nothing stored in it: the text
        // "0" stays text and does not become the integer 0.
        ASSERT_TRUE(
            db.exec("CREATE TABLE kv (key TEXT PRIMARY KEY, val); CREATE TABLE n (id INTEGER PRIMARY KEY, a, b)"));
    }
    void TearDown() override {
        db.close();
        fs::remove_all(dir);
    }

    // A missing row fails the test here; a null cursor still yields an empty value, so the
    // caller's comparison can run.
    SqlValue readVal(const std::string& key) {
        auto cursor = db.query("SELECT val FROM kv WHERE key = ?", {key});
        EXPECT_TRUE(cursor && cursor->fetch());
        return cursor ? cursor->getField("val") : SqlValue{};
    }

    fs::path dir;
    std::string path;
    SqliteWrapConnect db;
};

TEST_F(SqliteWrapConnectTest, OpensInWalModeAndFindsTables) {
    auto mode = db.query("PRAGMA journal_mode");
    ASSERT_TRUE(mode && mode->fetch());
    EXPECT_EQ(std::get<std::string>(mode->columnValue(0)), "wal");
    EXPECT_TRUE(db.tableExists("kv"));
    EXPECT_FALSE(db.tableExists("missing"));
    EXPECT_TRUE(db.integrityCheck());
}

TEST_F(SqliteWrapConnectTest, ValuesKeepTheirStorageClass) {
    // The text with quotes and a DROP TABLE must come back unchanged as data; the table check
    // after the loop shows that it was not run as SQL.
    const SqlValue values[] = {std::int64_t{7}, 2.5, std::string("0"), std::string("it's \"quoted\"; DROP TABLE kv"),
                               SqlValue{}};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        const std::string key = "k" + std::to_string(i);
        ASSERT_TRUE(db.updateRow("kv", {{"key", key}, {"val", values[i]}})) << db.lastError();
        // The comparison covers the held type as well as the value, so an integer 7 returned as
        // 7.0 would fail.
        EXPECT_EQ(readVal(key), values[i]) << key;
    }
    EXPECT_TRUE(db.tableExists("kv"));
}

TEST_F(SqliteWrapConnectTest, UpdateRowReplacesOnThePrimaryKeyAndInsertRowDoesNot) {
    ASSERT_TRUE(db.updateRow("n", {{"id", std::int64_t{1}}, {"a", std::int64_t{10}}, {"b", std::int64_t{20}}}));
    // The whole row is replaced, not merged: b is left out here, so it reads back as null instead
    // of 20.
    ASSERT_TRUE(db.updateRow("n", {{"id", std::int64_t{1}}, {"a", std::int64_t{11}}}));
    EXPECT_FALSE(db.insertRow("n", {{"id", std::int64_t{1}}, {"a", std::int64_t{12}}}));
    EXPECT_FALSE(db.lastError().empty());

    auto cursor = db.query("SELECT * FROM n");
    ASSERT_TRUE(cursor);
    SqlRow row;
    ASSERT_TRUE(cursor->fetch(row));
    const SqlRow expected = {{"id", std::int64_t{1}}, {"a", std::int64_t{11}}, {"b", SqlValue{}}};
    EXPECT_EQ(row, expected);
    EXPECT_FALSE(cursor->fetch());
    // A false fetch can mean the end of the rows or an error; failed() tells the two apart.
    EXPECT_FALSE(cursor->failed());
    EXPECT_EQ(cursor->getField("a"), SqlValue{});
}

TEST_F(SqliteWrapConnectTest, RefusesNamesThatAreNotPlainIdentifiers) {
    const char* bad[] = {"", "1kv", "kv; DROP TABLE n", "k\"v", "k v"};
    for (const char* name : bad) {
        // Each name is tried as a table and then as a column, since SQL cannot bind either as a
        // parameter.
        EXPECT_FALSE(db.updateRow(name, {{"key", std::string("a")}})) << name;
        EXPECT_FALSE(db.updateRow("kv", {{name, std::string("a")}})) << name;
    }
    EXPECT_FALSE(db.updateRow("kv", {}));
    EXPECT_TRUE(db.tableExists("n"));
}

TEST_F(SqliteWrapConnectTest, FailuresAreReportedNotThrown) {
    EXPECT_FALSE(db.exec("CREATE TABLE broken ("));
    EXPECT_FALSE(db.query("SELECT * FROM nowhere"));
    EXPECT_FALSE(db.updateRow("nowhere", {{"id", std::int64_t{1}}}));
    EXPECT_NE(db.lastError().find("nowhere"), std::string::npos);
}

TEST_F(SqliteWrapConnectTest, RolledBackTransactionLeavesNothing) {
    ASSERT_TRUE(db.begin());
    ASSERT_TRUE(db.updateRow("kv", {{"key", std::string("a")}, {"val", std::int64_t{1}}}));
    // The write succeeded, so the empty result below is due to the rollback.
    ASSERT_TRUE(db.rollback());
    auto cursor = db.query("SELECT * FROM kv");
    ASSERT_TRUE(cursor);
    EXPECT_FALSE(cursor->fetch());
}

TEST_F(SqliteWrapConnectTest, GarbageFileFailsTheIntegrityCheck) {
    // The connection must let go of the file before it is overwritten.
    db.close();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << std::string(8192, 'x');
    }
    // A write-ahead log left beside the file could be replayed over the garbage and hide the
    // damage.
    fs::remove(path + "-wal");
    fs::remove(path + "-shm");
    // The result is not checked: whether or not opening succeeds, the integrity check must fail
    // and leave an error text.
    db.initWithDbFile(path);
    EXPECT_FALSE(db.integrityCheck());
    EXPECT_FALSE(db.lastError().empty());
}

TEST(SqliteWrapConnectClosed, EveryCallFailsQuietly) {
    SqliteWrapConnect db;
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(db.exec("SELECT 1"));
    EXPECT_FALSE(db.query("SELECT 1"));
    EXPECT_FALSE(db.updateRow("kv", {{"key", std::string("a")}}));
    EXPECT_FALSE(db.tableExists("kv"));
    EXPECT_FALSE(db.initWithDbFile("/proc/no/such/dir/x.db"));
}

}  // namespace
