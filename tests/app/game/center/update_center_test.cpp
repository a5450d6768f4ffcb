#include "app/game/center/update_center.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/SDK/platform_guard.h"
#include "app/game/center/local_http_server.h"
#include "engine/archive/file_digest.h"
#include "engine/archive/zip_unpacker.h"
#include "engine/core/file_utils.h"
#include "morvix/data_module.h"
#include "support/scratch_path.h"

namespace {

// The rename of the process that kills it (counted down at each rename; 0: none), for updates cut off midway.
std::atomic<int> g_killAtRename{0};

}  // namespace

// Every rename of the process passes here, the standard library's too.
extern "C" int rename(const char* from, const char* to) {
    if (g_killAtRename > 0 && --g_killAtRename == 0) std::raise(SIGKILL);
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string name;
    std::string content;
    bool link = false;
};

void writeFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeZip(const fs::path& path, const std::vector<Entry>& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const Entry& entry : entries) {
        zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << entry.name;
        if (entry.link) {
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             (0120777u) << 16);
        }
    }
    ASSERT_EQ(zip_close(archive), 0);
}

// The updater against a python3 http.server on loopback, with a fresh directory tree per test: "served" is the
// update source, "down" the download directory (not made beforehand) and "packaged" the game's own files.
class UpdaterTest : public ::testing::Test {
protected:
    UpdaterTest() {
        fs::remove_all(root);
        fs::create_directories(served);
        fs::create_directories(packaged);
        morvix::setPathResolver([this](std::string_view name) -> std::optional<std::string> {
            const fs::path path = fs::path(name).is_absolute() ? fs::path(name) : packaged / name;
            return fs::is_regular_file(path) ? std::optional(path.string()) : std::nullopt;
        });
        writeFile(packaged / "src/packinfo.json", R"({"version": 2})");
    }
    ~UpdaterTest() override {
        morvix::setPathResolver({});
        fs::remove_all(root);
    }

    void serveRecord(const std::string& record) { writeZip(served / "curver.zip", {{"curver.json", record}}); }

    // Delivers reports until `done` or a bounded time has passed.
    void runUntil(const bool& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done && std::chrono::steady_clock::now() < deadline) {
            downloader.waitForReport(std::chrono::milliseconds(100));
            center.deliverReports();
        }
        ASSERT_TRUE(done) << "the updater never finished";
    }

    struct Check {
        int result = 99;
        std::optional<std::string> text;
        bool operator==(const Check&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Check& check) {
            return out << check.result << " " << check.text.value_or("(nothing)");
        }
    };
    Check check(const std::string& base) {
        Check got;
        bool done = false;
        EXPECT_TRUE(center.checkUpdate(base, [&](int result, const std::optional<std::string>& text) {
            EXPECT_FALSE(done) << "the result came twice";
            got = {result, text};
            done = true;
        }));
        runUntil(done);
        return got;
    }

    // The last report of each kind, after the package's work has ended.
    struct Download {
        int downloaded = 0;
        std::string downloadText;
        int unpacked = 0;
        std::string unpackText;
    };
    Download download(const std::string& url) {
        Download got;
        bool done = false;
        EXPECT_TRUE(center.downPackage(
            url,
            [&](int percent, const std::string& text) {
                EXPECT_TRUE(percent == -1 || (percent >= 1 && percent <= 100)) << percent;
                got.downloaded = percent;
                got.downloadText = text;
                done = done || percent == -1;
            },
            [&](int percent, const std::string& text) {
                got.unpacked = percent;
                got.unpackText = text;
                done = done || percent == 100 || percent == -1;
            }));
        runUntil(done);
        return got;
    }

    static fs::path freshRoot() {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        return test::scratchPath(std::string("updater_") + test->name());
    }

    fs::path root = freshRoot();
    fs::path served = root / "served";
    fs::path down = root / "down";
    fs::path packaged = root / "packaged";
    eng::FileDownloader downloader;
    UpdateCenter center{down.string(), downloader};
};

TEST_F(UpdaterTest, AnUpdateIsFoundDownloadedAndApplied) {
    writeZip(served / "pack2.zip", {{"src/packinfo.json", R"({"version": 3})"}, {"res/", ""}, {"res/a.txt", "new"}});
    const std::string hash = *eng::sha256OfFile((served / "pack2.zip").string());
    serveRecord(R"({"version": 3, "packages": {"pack2.zip": {"size": )" +
                std::to_string(fs::file_size(served / "pack2.zip")) + R"(, "sha256": ")" + hash + R"("}}})");
    test::LocalHttpServer server(served.string());

    const Check found = check(server.baseUrl());
    EXPECT_EQ(found, (Check{1, server.baseUrl() + "pack2.zip"}));
    EXPECT_TRUE(fs::exists(down / "curver.json"));
    EXPECT_FALSE(fs::exists(down / "curver.zip"));

    const Download applied = download(*found.text);
    EXPECT_EQ(applied.downloaded, 100);
    EXPECT_EQ(applied.downloadText, (down / "pack2.zip").string());
    EXPECT_EQ(applied.unpacked, 100);
    EXPECT_EQ(readFile(down / "res/a.txt"), "new");
    EXPECT_FALSE(fs::exists(down / "pack2.zip"));
    EXPECT_FALSE(fs::exists(down / ".unpacking"));
    // The record the package brought now wins over the packaged one.
    EXPECT_EQ(center.readLocalPackinfo()["version"], morvix::Value(3));
    EXPECT_EQ(check(server.baseUrl()), (Check{0, std::nullopt}));
}

TEST_F(UpdaterTest, VersionsCompareByValueAndByNumericParts) {
    test::LocalHttpServer server(served.string());
    struct Row {
        const char* remote;
        const char* local;
        Check expected;
    };
    const std::string base = server.baseUrl();
    const Row rows[] = {
        {"2", "2", {0, std::nullopt}},
        {"1", "2", {0, std::nullopt}},
        {R"("1.10")", R"("1.9")", {1, base + "pack1.9.zip"}},
        {R"("10")", R"("9")", {1, base + "pack9.zip"}},
        {R"("2.0")", R"("2")", {0, std::nullopt}},
        {"3", R"("2")", {-1, UpdateCenter::kSourceVersionBad}},
        {R"("3.x")", R"("2")", {-1, UpdateCenter::kSourceVersionBad}},
        {R"("3")", R"("two")", {-1, UpdateCenter::kSourceVersionBad}},
        {nullptr, "2", {-1, UpdateCenter::kSourceVersionBad}},
        {"3", nullptr, {-1, UpdateCenter::kLocalVersionBad}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.remote ? row.remote : "none") + " over " + (row.local ? row.local : "none"));
        serveRecord(row.remote ? std::string(R"({"version": )") + row.remote + "}" : R"({"name": "x"})");
        writeFile(packaged / "src/packinfo.json", row.local ? std::string(R"({"version": )") + row.local + "}" : "{}");
        EXPECT_EQ(check(base), row.expected);
    }
}

TEST_F(UpdaterTest, TheDownloadDirectorysRecordWinsOverThePackagedOne) {
    EXPECT_EQ(center.readLocalPackinfo()["version"], morvix::Value(2));
    writeFile(down / "src/packinfo.json", R"({"version": 5})");
    EXPECT_EQ(center.readLocalPackinfo()["version"], morvix::Value(5));
    fs::remove(packaged / "src/packinfo.json");
    fs::remove(down / "src/packinfo.json");
    EXPECT_TRUE(center.readLocalPackinfo().isNil());
}

TEST_F(UpdaterTest, AFailingSourceGivesItsMessage) {
    {
        test::LocalHttpServer server(served.string());
        EXPECT_EQ(check(server.baseUrl()), (Check{-1, UpdateCenter::kVersionDownloadFailed}));
        writeFile(served / "curver.zip", "not a zip at all");
        EXPECT_EQ(check(server.baseUrl()), (Check{-1, UpdateCenter::kVersionUnpackFailed}));
        EXPECT_FALSE(fs::exists(down / "curver.zip"));
    }
    serveRecord(R"({"version": 3})");
    writeZip(served / "pack2.zip", {{"a.txt", std::string(200000, 'x')}});
    test::LocalHttpServer cut(served.string(), FZ_TEST_FIXTURES "/updater/cut_server.py");
    EXPECT_EQ(check(cut.baseUrl()), (Check{-1, UpdateCenter::kVersionDownloadFailed}));
    EXPECT_EQ(download(cut.baseUrl() + "pack2.zip").downloaded, -1);
    EXPECT_FALSE(fs::exists(down / "pack2.zip"));
    EXPECT_FALSE(fs::exists(down / "pack2.zip.part"));
}

TEST_F(UpdaterTest, ASourceRecordWhoseVersionIsNeitherNumberNorTextIsBad) {
    test::LocalHttpServer server(served.string());
    for (const char* record : {R"({"version": [3]})", R"({"version": true})", R"({"version": {"major": 3}})"}) {
        serveRecord(record);
        EXPECT_EQ(check(server.baseUrl()), (Check{-1, UpdateCenter::kSourceVersionBad})) << record;
    }
}

TEST_F(UpdaterTest, AnUnsafePackageIsRefusedWholeAndWritesNothing) {
    struct Row {
        const char* why;
        std::vector<Entry> entries;
    };
    const Row rows[] = {
        {"a path leaving the directory", {{"a.txt", "1"}, {"../evil.txt", "x"}}},
        {"a hidden climb", {{"a.txt", "1"}, {"res/../../evil.txt", "x"}}},
        {"an absolute path", {{"a.txt", "1"}, {(root / "evil.txt").string(), "x"}}},
        {"a link", {{"a.txt", "1"}, {"evil", "/etc/passwd", true}}},
        {"the save database", {{"a.txt", "1"}, {"fizzlemoor.db", "x"}}},
        {"the database journal", {{"a.txt", "1"}, {"./fizzlemoor.db-journal", "x"}}},
    };
    test::LocalHttpServer server(served.string());
    writeFile(down / "fizzlemoor.db", "progress");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        writeZip(served / "pack2.zip", row.entries);
        const Download refused = download(server.baseUrl() + "pack2.zip");
        EXPECT_EQ(refused.downloaded, 100);
        EXPECT_EQ(refused.unpacked, -1);
        EXPECT_NE(refused.unpackText.find("refused"), std::string::npos) << refused.unpackText;
        EXPECT_FALSE(fs::exists(down / "a.txt"));
        EXPECT_FALSE(fs::exists(root / "evil.txt"));
        EXPECT_FALSE(fs::exists(down / "evil"));
        EXPECT_FALSE(fs::exists(down / "pack2.zip"));
    }
    EXPECT_EQ(readFile(down / "fizzlemoor.db"), "progress");
}

TEST_F(UpdaterTest, APackageUnlikeItsRecordIsNotUnpacked) {
    writeZip(served / "pack2.zip", {{"a.txt", "1"}});
    const std::string size = std::to_string(fs::file_size(served / "pack2.zip"));
    const std::string goodHash = *eng::sha256OfFile((served / "pack2.zip").string());
    test::LocalHttpServer server(served.string());
    const std::string listings[] = {
        R"({"sha256": ")" + std::string(64, '0') + R"("})",
        R"({"size": 1, "sha256": ")" + goodHash + R"("})",
    };
    for (const std::string& listing : listings) {
        SCOPED_TRACE(listing);
        serveRecord(R"({"version": 3, "packages": {"pack2.zip": )" + listing + "}}");
        ASSERT_EQ(check(server.baseUrl()).result, 1);
        const Download refused = download(server.baseUrl() + "pack2.zip");
        EXPECT_EQ(refused.downloaded, -1);
        EXPECT_EQ(refused.unpacked, 0);
        EXPECT_FALSE(fs::exists(down / "a.txt"));
        EXPECT_FALSE(fs::exists(down / "pack2.zip"));
    }
    // Listed right, or not listed at all, it applies.
    serveRecord(R"({"version": 3, "packages": {"pack2.zip": {"size": )" + size + "}}}");
    ASSERT_EQ(check(server.baseUrl()).result, 1);
    EXPECT_EQ(download(server.baseUrl() + "pack2.zip").unpacked, 100);
}

TEST_F(UpdaterTest, ASecondDownloadTakesTheRunningOnesReportsAndOneAfterAStopStarts) {
    writeZip(served / "pack2.zip", {{"a.txt", "1"}});
    test::LocalHttpServer server(served.string(), FZ_TEST_FIXTURES "/updater/misbehaving_server.py");
    bool firstReported = false;
    ASSERT_TRUE(center.downPackage(
        server.baseUrl() + "trickle.zip", [&](int, const std::string&) { firstReported = true; }, nullptr));
    int secondPercent = 0;
    ASSERT_TRUE(center.downPackage(
        server.baseUrl() + "pack2.zip", [&](int percent, const std::string&) { secondPercent = percent; }, nullptr));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (secondPercent == 0 && std::chrono::steady_clock::now() < until) {
        downloader.waitForReport(std::chrono::milliseconds(100));
        center.deliverReports();
    }
    EXPECT_FALSE(firstReported) << "the running download's reports reach the newer callback";
    EXPECT_GE(secondPercent, 1) << "the trickle goes on, reported to the newer callback";
    EXPECT_FALSE(fs::exists(down / "a.txt")) << "nothing new started while one ran";
    center.stopDownloader();
    EXPECT_EQ(download(server.baseUrl() + "pack2.zip").unpacked, 100) << "a stopped downloader starts again";
    EXPECT_EQ(readFile(down / "a.txt"), "1");
}

// A source that trickles, never ends, sends too much or points elsewhere is given up, and what it sent is gone.
TEST_F(UpdaterTest, ASlowEndlessOversizedOrRedirectedDownloadFails) {
    writeFile(served / "big.zip", std::string(5000, 'b'));
    test::LocalHttpServer server(served.string(), FZ_TEST_FIXTURES "/updater/misbehaving_server.py");
    struct Case {
        const char* file;
        eng::FileDownloader::Limits limits;
        const char* failure;
    };
    const Case cases[] = {
        {"trickle.zip", {.lowSpeedBytes = 100, .lowSpeedSeconds = 1}, "failed: "},
        {"trickle.zip", {.lowSpeedBytes = 1, .lowSpeedSeconds = 30, .deadlineSeconds = 2}, "failed: "},
        {"endless.zip", {.maxBytes = 1 << 20}, "it is larger than 1048576 bytes"},
        {"big.zip", {.maxBytes = 1000}, "it is larger than 1000 bytes"},
        {"moved.zip", {}, "the source answered 302 (redirects are not followed)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        eng::FileDownloader limited(c.limits);
        UpdateCenter updater(down.string(), limited);
        int percent = 0;
        std::string text;
        const auto started = std::chrono::steady_clock::now();
        ASSERT_TRUE(updater.downPackage(
            server.baseUrl() + c.file,
            [&](int p, const std::string& t) {
                percent = p;
                text = t;
            },
            nullptr));
        while (percent != -1 && percent != 100 &&
               std::chrono::steady_clock::now() - started < std::chrono::seconds(20)) {
            limited.waitForReport(std::chrono::milliseconds(100));
            updater.deliverReports();
        }
        EXPECT_EQ(percent, -1) << text;
        EXPECT_NE(text.find(c.failure), std::string::npos) << text;
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
        EXPECT_FALSE(fs::exists(down / c.file));
        EXPECT_FALSE(fs::exists(down / (std::string(c.file) + ".part")));
    }
}

TEST_F(UpdaterTest, AnArchiveUnpackingBeyondItsLimitIsRefusedBeforeAnythingIsWritten) {
    const fs::path zip = root / "pack2.zip";
    writeZip(zip, {{"small.txt", "1"}, {"big.txt", std::string(100000, '0')}});
    std::string failure;
    EXPECT_FALSE(eng::ZipUnpacker::unpackAll(
        zip.string(), down.string(), nullptr,
        [&](int percent, const std::string& text) {
            if (percent == -1) failure = text;
        },
        10000));
    EXPECT_NE(failure.find("it unpacks to more than 10000 bytes"), std::string::npos) << failure;
    EXPECT_FALSE(fs::exists(down / "small.txt"));
    EXPECT_TRUE(eng::ZipUnpacker::unpackAll(zip.string(), down.string(), nullptr, nullptr));
    EXPECT_EQ(readFile(down / "small.txt"), "1");
}

TEST_F(UpdaterTest, AnUpdateKilledAtAnyRenameIsWholeOrAbsentOnceTheNextStartHasFinishedIt) {
    constexpr int kFiles = 60;
    std::vector<Entry> package;
    for (int i = 0; i < kFiles; ++i) package.push_back({"data/" + std::to_string(i) + ".txt", "new"});
    package.push_back({"src/packinfo.json", R"({"version": 3})"});
    const fs::path zip = root / "pack2.zip";
    writeZip(zip, package);
    int kills = 0;
    for (int killAt = 1;; ++killAt) {
        fs::remove_all(down);
        for (int i = 0; i < kFiles; ++i) writeFile(down / ("data/" + std::to_string(i) + ".txt"), "old");
        writeFile(down / "src/packinfo.json", R"({"version": 2})");
        const pid_t child = fork();
        if (child == 0) {
            g_killAtRename = killAt;
            eng::ZipUnpacker::unpackAll(zip.string(), down.string(), nullptr, nullptr);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        const bool killed = WIFSIGNALED(status);
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
        // The next start of the game.
        const UpdateCenter next(down.string(), downloader);
        int fresh = 0;
        for (int i = 0; i < kFiles; ++i) fresh += readFile(down / ("data/" + std::to_string(i) + ".txt")) == "new";
        const bool updated = next.readLocalPackinfo()["version"].asInt() == 3;
        EXPECT_TRUE(fresh == (updated ? kFiles : 0)) << "killed at rename " << killAt << ": " << fresh << " new files";
        EXPECT_FALSE(fs::exists(down / eng::ZipUnpacker::kStagingName)) << killAt;
        if (!killed) break;
        ++kills;
    }
    EXPECT_GT(kills, kFiles) << "a kill at each move, and at the journal";
}

TEST(PathJoin, TouchesOnlyTheSeams) {
    struct Row {
        std::vector<std::string_view> pieces;
        std::optional<std::string> joined;
    };
    const Row rows[] = {
        {{"a/", "/b"}, "a/b"},   {{"a", "b"}, "a/b"},    {{"a", "b", "c"}, "a/b/c"}, {{"", "b"}, "b"}, {{"a", ""}, "a"},
        {{"a//", "/b"}, "a//b"}, {{"a\\", "b"}, "a\\b"}, {{"/a", "b/"}, "/a/b/"},    {{"a"}, "a"},
    };
    for (const Row& row : rows) {
        std::optional<std::string> joined;
        switch (row.pieces.size()) {
            case 1:
                joined = path_join({row.pieces[0]});
                break;
            case 2:
                joined = path_join({row.pieces[0], row.pieces[1]});
                break;
            default:
                joined = path_join({row.pieces[0], row.pieces[1], row.pieces[2]});
                break;
        }
        EXPECT_EQ(joined, row.joined);
    }
    EXPECT_EQ(path_join({}), std::nullopt);
}

TEST(UpdateCenter, DownloadsUnderDowntestOnTheDesktopOnly) {
    const std::string writable = eng::FileUtils::getInstance().getWritablePath();
    EXPECT_EQ(UpdateCenter()._downdir, *path_join({writable, "downtest"}));
    test::PlatformGuard phone("ios");
    EXPECT_EQ(UpdateCenter()._downdir, writable);
}

}  // namespace
