// The built game run on a save it cannot write as usual: a full disk, a file-size limit, a read-only folder and a
// data folder that cannot be one. The save is never moved aside, the game plays on with what it read, and nothing
// is written anywhere else.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "native/sqlite_wrap_connect.h"
#include "scenario/game_process.h"

namespace {

namespace fs = std::filesystem;

// With the English build a save past its first run starts on the title screen: proof that the save was read.
constexpr const char* kReadTheSave = "frames 2\nexpect-scene start_scene\n";
constexpr std::int64_t kVit = 7;
constexpr std::int64_t kPearls = 1234;

class SaveDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(scenario::gameFolder());
        healthy = scenario::gameFolder() / "healthy";
        const scenario::RunResult first = run(healthy, "frames 2\n");
        ASSERT_EQ(first.code, 0) << first.output;
        SqliteWrapConnect db;
        ASSERT_TRUE(db.initWithDbFile((healthy / "fizzlemoor.db").string()));
        ASSERT_TRUE(
            db.exec("UPDATE tbl_kv SET val = 0 WHERE key = 'is_first_run';"
                    "UPDATE tbl_kv SET val = " +
                    std::to_string(kVit) +
                    " WHERE key = 'vit';"
                    "INSERT OR REPLACE INTO tbl_goods VALUES (1, " +
                    std::to_string(kPearls) + ")"));
    }
    void TearDown() override {
        if (mounted) umount2(small.c_str(), MNT_DETACH);
        fs::remove_all(scenario::gameFolder());
    }

    static scenario::RunResult run(const fs::path& dataDir, const std::string& script) {
        return scenario::runGame("--headless --lang 2 --data-dir " + dataDir.string(), script);
    }
    // A tmpfs of `kilobytes` holding a copy of the healthy save; false when this machine cannot mount one.
    bool mountSmall(int kilobytes) {
        small = scenario::gameFolder() / "small";
        fs::create_directories(small);
        const std::string size = "size=" + std::to_string(kilobytes) + "k";
        mounted = mount("tmpfs", small.c_str(), "tmpfs", 0, size.c_str()) == 0;
        if (mounted) fs::copy_file(healthy / "fizzlemoor.db", small / "fizzlemoor.db");
        return mounted;
    }
    // The save is where it was, sound, and holds the player's vitality and pearls.
    static void expectSaveKept(const fs::path& dataDir, const std::string& output) {
        for (const auto& entry : fs::directory_iterator(dataDir)) {
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << output;
        }
        SqliteWrapConnect db;
        ASSERT_TRUE(db.open((dataDir / "fizzlemoor.db").string(), SqliteWrapConnect::OpenMode::ReadOnly));
        EXPECT_TRUE(db.integrityCheck()) << db.lastError();
        auto vit = db.query("SELECT val FROM tbl_kv WHERE key = 'vit'");
        ASSERT_TRUE(vit && vit->fetch());
        EXPECT_EQ(vit->columnValue(0), SqlValue(kVit));
        auto pearls = db.query("SELECT num FROM tbl_goods WHERE id = 1");
        ASSERT_TRUE(pearls && pearls->fetch());
        EXPECT_EQ(pearls->columnValue(0), SqlValue(kPearls));
    }
    static std::size_t linesNaming(const std::string& output, const std::string& text) {
        std::size_t count = 0;
        for (std::size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + 1)) ++count;
        return count;
    }

    fs::path healthy;
    fs::path small;
    bool mounted = false;
};

TEST_F(SaveDiskTest, AFullDiskKeepsTheSaveAndPlaysOn) {
    if (!mountSmall(40)) GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
    // Whatever room is left goes to a filler, so the game's first write finds the disk full.
    std::ofstream(small / "filler", std::ios::binary) << std::string(64 * 1024, 'f');
    const scenario::RunResult full = run(small, kReadTheSave);
    EXPECT_EQ(full.code, 0) << full.output;
    EXPECT_EQ(linesNaming(full.output, (small / "fizzlemoor.db").string() + ": disk I/O error"), 1u) << full.output;
    expectSaveKept(small, full.output);
}

TEST_F(SaveDiskTest, AFileSizeLimitKeepsTheSaveAndPlaysOn) {
    struct rlimit before {};
    getrlimit(RLIMIT_FSIZE, &before);
    // The game's own file is 32 KB; the limit lets nothing grow past 16 KB. The limit and the ignored signal
    // pass to the game, started while they hold.
    const struct rlimit limit { 16 * 1024, before.rlim_max };
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    const scenario::RunResult limited = run(healthy, kReadTheSave);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(limited.code, 0) << limited.output;
    EXPECT_EQ(linesNaming(limited.output, "fizzlemoor.db: disk I/O error"), 1u) << limited.output;
    expectSaveKept(healthy, limited.output);
}

TEST_F(SaveDiskTest, AReadOnlyFolderIsReadAndSaidOnceNotToSave) {
    if (!mountSmall(1024)) GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
    ASSERT_EQ(mount(nullptr, small.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    // A sign-in claim writes, and must say nothing more.
    const scenario::RunResult readOnly = run(small, std::string(kReadTheSave) + "wait 9\ntap 1500 380\nwait 2\n");
    EXPECT_EQ(readOnly.code, 0) << readOnly.output;
    EXPECT_EQ(linesNaming(readOnly.output, "progress of this run will not be saved"), 1u) << readOnly.output;
    EXPECT_EQ(linesNaming(readOnly.output, "fizzlemoor.db"), 1u) << readOnly.output;
    expectSaveKept(small, readOnly.output);
}

TEST_F(SaveDiskTest, AnUnusableDataFolderIsNamedAndNothingIsWrittenElsewhere) {
    fs::remove("fizzlemoor.db");
    const std::string tooLong = (scenario::gameFolder() / std::string(300, 'n')).string();
    for (const std::string& dataDir :
         {std::string("/dev/null"), (healthy / "fizzlemoor.db" / "sub").string(), tooLong}) {
        const scenario::RunResult unusable = run(dataDir, "frames 2\nexpect-scene opening_scene\n");
        EXPECT_EQ(unusable.code, 0) << unusable.output;
        EXPECT_NE(unusable.output.find("data directory " + dataDir), std::string::npos) << unusable.output;
        EXPECT_FALSE(fs::exists("fizzlemoor.db")) << "written into the working directory by --data-dir " << dataDir;
    }
}

}  // namespace
