/*
 * Builds the player data center from the data files of the source tree, and checks where the
 * schema script may be read from. Each test gets its own writable directory and points the file
 * search at the source tree; loadPlayerDataSetup() then gathers the setup that a center is
 * constructed from. The search paths, resource roots and module cache belong to the process, so
 * SetUp sets them afresh before every test.
 */
#include "app/game/center/player_data_setup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/game/other/sqlite.h"
#include "engine/core/file_utils.h"
#include "morvix/data_module.h"

namespace {

namespace fs = std::filesystem;

class PlayerDataSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run side by side out of each other's
        // directory; anything left there under the same name is removed first.
        dir = fs::temp_directory_path() / ("fz_setup_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        eng::FileUtils& files = eng::FileUtils::getInstance();
        // The checkout as a second root lets the module names that begin with "res/" resolve as well.
        files.setResourceRoots({std::string(FZ_SOURCE_DIR) + "/res", FZ_SOURCE_DIR});
        files.setSearchPaths({"res/"});
        files.setWritablePath(dir.string());
        // Comes after the paths are set, so that modules loaded from here on are looked up through
        // them and not taken from an earlier test.
        morvix::clearDataModuleCache();
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

TEST_F(PlayerDataSetupTest, ShippedDataStartsANewPlayer) {
    auto conn = SqliteConn::getDefaultConn(dir);
    PlayerDataCenter center(loadPlayerDataSetup(conn.get()));
    EXPECT_EQ(center.kvNumber("vit"), 10);
    EXPECT_EQ(center.kvNumber("is_first_run"), 1);
    EXPECT_GE(center._playerDressMaxn, 1);
    EXPECT_EQ(center._buffValue.at(11), 500);
    EXPECT_EQ(center._buffValue.at(12), 15);
    EXPECT_TRUE(center.playerGameSubVit(1, true).has_value());
    EXPECT_EQ(center.buyGoods(4, true), -1);
    EXPECT_EQ(center.unlockTollgateLv(1, true), 0);
}

TEST_F(PlayerDataSetupTest, SchemaComesOnlyFromTheShippedResources) {
    fs::create_directories(dir / "shader");
    // A decoy with a single table, placed in the writable directory, which the next lines put
    // first in the search paths. An ordinary search would find it before the shipped script.
    std::ofstream(dir / "shader" / "fizzlemoor.sql") << "CREATE TABLE tbl_kv (key TEXT PRIMARY KEY, val);";
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.setSearchPaths({dir.string(), "res/"});
    const std::string shipped = std::string(FZ_SOURCE_DIR) + "/res/shader/fizzlemoor.sql";
    std::ifstream in(shipped);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Compares the whole text, so the decoy cannot pass. The null connection shows that the
    // setup's schema text can be read without a database.
    EXPECT_EQ(loadPlayerDataSetup(nullptr).schemaSql, text);

    // The decoy's directory is now the sole resource root, so the file does exist at the expected
    // place. It is still refused because that root is the writable directory itself: the schema
    // text stays empty and the message names the script.
    files.setResourceRoots({dir.string()});
    ::testing::internal::CaptureStderr();
    const auto setup = loadPlayerDataSetup(nullptr);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(setup.schemaSql.empty()) << "the writable directory as a resource root is refused";
    EXPECT_NE(printed.find("shader/fizzlemoor.sql"), std::string::npos) << printed;
}

TEST_F(PlayerDataSetupTest, AResourceTreeInsideTheDataDirectoryStillGivesTheSave) {
    fs::create_directories(dir / "res" / "shader");
    fs::copy_file(std::string(FZ_SOURCE_DIR) + "/res/shader/fizzlemoor.sql", dir / "res" / "shader" / "fizzlemoor.sql");
    // This root lies below the writable directory but is not the same directory, and that is
    // enough for its schema to be accepted.
    eng::FileUtils::getInstance().setResourceRoots({(dir / "res").string(), FZ_SOURCE_DIR});
    auto conn = SqliteConn::getDefaultConn(dir);
    PlayerDataCenter center(loadPlayerDataSetup(conn.get()));
    center.addGoodsData(1, 30);
    // Closing and reopening stands in for a restart. From here on use `again`: `center` was built
    // on the connection that is closed here.
    conn->close();
    conn = SqliteConn::getDefaultConn(dir);
    PlayerDataCenter again(loadPlayerDataSetup(conn.get()));
    EXPECT_EQ(again.queryGoodsData(1), 30);
    EXPECT_EQ(again.kvNumber("vit"), 10);
}

}  // namespace
