/*
 * Runs the updater's whole cycle against real files and a local HTTP server: read the source's
 * version record, compare it with the local one, fetch the package, match it against the record
 * and unpack it. The fixture turns the updater's callbacks into plain return values by pumping
 * reports until a final one arrives, so a test reads as a sequence of check() and download()
 * calls. A check comes before a download where the record matters, because the record it fetches
 * is what the package is later held to. Path joining and the choice of download directory are
 * tested without a server.
 */
#include "app/game/center/update_center.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/SDK/platform_guard.h"
#include "app/game/center/local_http_server.h"
#include "engine/archive/file_digest.h"
#include "engine/core/file_utils.h"
#include "morvix/data_module.h"
#include "support/scratch_path.h"

namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string name;
    std::string content;
    // When set, the entry is stored as a symbolic link and content is the link's target.
    bool link = false;
};

void writeFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    // An existing file is replaced, which lets a test rewrite the same record row after row.
    std::ofstream(path, std::ios::binary) << content;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The ASSERT macros return from this helper only, so after a failure here the calling test still
// carries on.
void writeZip(const fs::path& path, const std::vector<Entry>& entries) {
    int error = 0;
    // ZIP_TRUNCATE discards an archive already at this path; without it, entries of an earlier
    // curver.zip or pack2.zip would still be there.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const Entry& entry : entries) {
        // The last argument 0 leaves the buffer owned by the caller. libzip reads it when the
        // archive is closed, so the entries must stay alive until then.
        zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << entry.name;
        // The upper 16 bits of the external attributes hold the Unix mode, here the link file type
        // with full permissions. Without them the entry would be an ordinary file holding the
        // target's path.
        if (entry.link) {
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             (0120777u) << 16);
        }
    }
    // The archive is written to disk only here, so a caller can take its size or hash once this
    // has returned.
    ASSERT_EQ(zip_close(archive), 0);
}

// The updater against a python3 http.server on loopback, with a fresh directory tree per test: "served" is the
// update source, "down" the download directory (not made beforehand) and "packaged" the game's own files.
class UpdaterTest : public ::testing::Test {
protected:
    // The path members have their values before this body runs. Removing the tree first clears
    // what an interrupted run may have left behind.
    UpdaterTest() {
        fs::remove_all(root);
        fs::create_directories(served);
        fs::create_directories(packaged);
        // A relative name is looked up among the packaged files and an absolute one is taken as it
        // stands. A name that is not a regular file gives nullopt, so a deleted record counts as
        // absent.
        morvix::setPathResolver([this](std::string_view name) -> std::optional<std::string> {
            const fs::path path = fs::path(name).is_absolute() ? fs::path(name) : packaged / name;
            return fs::is_regular_file(path) ? std::optional(path.string()) : std::nullopt;
        });
        writeFile(packaged / "src/packinfo.json", R"({"version": 2})");
    }
    ~UpdaterTest() override {
        // The resolver is global and captures this fixture, so it must be gone before the fixture
        // is.
        morvix::setPathResolver({});
        fs::remove_all(root);
    }

    void serveRecord(const std::string& record) { writeZip(served / "curver.zip", {{"curver.json", record}}); }

    // Delivers reports until `done` or a bounded time has passed.
    void runUntil(const bool& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // done is a reference to the caller's flag, which a callback sets while reports are being
        // delivered. The time limit turns a report that never comes into a failed test instead of
        // a hang.
        while (!done && std::chrono::steady_clock::now() < deadline) {
            downloader.waitForReport(std::chrono::milliseconds(100));
            center.deliverReports();
        }
        ASSERT_TRUE(done) << "the updater never finished";
    }

    struct Check {
        // A value outside the expected results 1, 0 and -1, so a check that never answered cannot
        // match an expectation.
        int result = 99;
        std::optional<std::string> text;
        bool operator==(const Check&) const = default;
        // Lets a failed comparison print the result and its text.
        friend std::ostream& operator<<(std::ostream& out, const Check& check) {
            return out << check.result << " " << check.text.value_or("(nothing)");
        }
    };
    Check check(const std::string& base) {
        Check got;
        bool done = false;
        EXPECT_TRUE(center.checkUpdate(base, [&](int result, const std::optional<std::string>& text) {
            // A second answer is noticed only if it arrives before the pumping stops.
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
    // A finished transfer does not end the wait, because unpacking follows it. The wait ends when
    // the transfer fails with -1, or when unpacking reports 100 or -1.
    Download download(const std::string& url) {
        Download got;
        bool done = false;
        EXPECT_TRUE(center.downPackage(
            url,
            [&](int percent, const std::string& text) {
                // A transfer never reports 0, so a downloaded value of 0 in the result means that
                // no transfer report came.
                EXPECT_TRUE(percent == -1 || (percent >= 1 && percent <= 100)) << percent;
                got.downloaded = percent;
                got.downloadText = text;
                // Keeps done set once it is true, so that a later report cannot clear it.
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

    // Static because it runs while the members are still being initialised. The test's name gives
    // each test a directory of its own.
    static fs::path freshRoot() {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        return test::scratchPath(std::string("updater_") + test->name());
    }

    // Declaration order matters from here on: the other paths are built from root, and center
    // takes the downloader, which therefore has to be constructed first and destroyed last.
    fs::path root = freshRoot();
    fs::path served = root / "served";
    fs::path down = root / "down";
    fs::path packaged = root / "packaged";
    eng::FileDownloader downloader;
    UpdateCenter center{down.string(), downloader};
};

TEST_F(UpdaterTest, AnUpdateIsFoundDownloadedAndApplied) {
    // The package is named after the local version it updates, 2, not after the version 3 it
    // brings. The "res/" entry is a bare directory.
    writeZip(served / "pack2.zip", {{"src/packinfo.json", R"({"version": 3})"}, {"res/", ""}, {"res/a.txt", "new"}});
    const std::string hash = *eng::sha256OfFile((served / "pack2.zip").string());
    serveRecord(R"({"version": 3, "packages": {"pack2.zip": {"size": )" +
                std::to_string(fs::file_size(served / "pack2.zip")) + R"(, "sha256": ")" + hash + R"("}}})");
    test::LocalHttpServer server(served.string());

    const Check found = check(server.baseUrl());
    EXPECT_EQ(found, (Check{1, server.baseUrl() + "pack2.zip"}));
    // The unpacked record stays in the download directory; only the archive it came in is removed.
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
    // With 3 on both sides there is nothing to fetch, so the answer is 0 with no text.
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
    // The raw strings are JSON values, so 2 is a number and "2" in quotes a string. Strings
    // compare part by part as numbers: 1.10 is newer than 1.9 because 10 > 9, and 2.0 equals 2. A
    // number against a string, or a part that is not a number, is an error, as is a version
    // missing on either side. An older source gives 0, the same as an equal one.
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
        // A null remote still serves a valid record, just one without a version, so the error
        // comes from the comparison and not from the download.
        serveRecord(row.remote ? std::string(R"({"version": )") + row.remote + "}" : R"({"name": "x"})");
        writeFile(packaged / "src/packinfo.json", row.local ? std::string(R"({"version": )") + row.local + "}" : "{}");
        EXPECT_EQ(check(base), row.expected);
    }
}

TEST_F(UpdaterTest, TheDownloadDirectorysRecordWinsOverThePackagedOne) {
    EXPECT_EQ(center.readLocalPackinfo()["version"], morvix::Value(2));
    writeFile(down / "src/packinfo.json", R"({"version": 5})");
    EXPECT_EQ(center.readLocalPackinfo()["version"], morvix::Value(5));
    // With both records gone the result is nil, not an empty table.
    fs::remove(packaged / "src/packinfo.json");
    fs::remove(down / "src/packinfo.json");
    EXPECT_TRUE(center.readLocalPackinfo().isNil());
}

TEST_F(UpdaterTest, AFailingSourceGivesItsMessage) {
    {
        test::LocalHttpServer server(served.string());
        // Nothing has been served yet, so the request for curver.zip itself fails.
        EXPECT_EQ(check(server.baseUrl()), (Check{-1, UpdateCenter::kVersionDownloadFailed}));
        // This file downloads correctly but cannot be opened as an archive, which has to give the
        // unpacking message instead of the download one.
        writeFile(served / "curver.zip", "not a zip at all");
        EXPECT_EQ(check(server.baseUrl()), (Check{-1, UpdateCenter::kVersionUnpackFailed}));
        EXPECT_FALSE(fs::exists(down / "curver.zip"));
    }
    serveRecord(R"({"version": 3})");
    writeZip(served / "pack2.zip", {{"a.txt", std::string(200000, 'x')}});
    // The record and the package served here are both valid, so the failures come from the
    // transfer. Neither the package nor its .part file may remain.
    test::LocalHttpServer cut(served.string(), FZ_TEST_FIXTURES "/updater/cut_server.py");
    EXPECT_EQ(check(cut.baseUrl()), (Check{-1, UpdateCenter::kVersionDownloadFailed}));
    EXPECT_EQ(download(cut.baseUrl() + "pack2.zip").downloaded, -1);
    EXPECT_FALSE(fs::exists(down / "pack2.zip"));
    EXPECT_FALSE(fs::exists(down / "pack2.zip.part"));
}

TEST_F(UpdaterTest, AnUnsafePackageIsRefusedWholeAndWritesNothing) {
    struct Row {
        const char* why;
        std::vector<Entry> entries;
    };
    // Each package begins with a harmless a.txt. If entries were judged one at a time while
    // unpacking, a.txt would already be on disk when the bad one was reached; its absence shows
    // that the whole list is judged first.
    const Row rows[] = {
        {"a path leaving the directory", {{"a.txt", "1"}, {"../evil.txt", "x"}}},
        {"a hidden climb", {{"a.txt", "1"}, {"res/../../evil.txt", "x"}}},
        {"an absolute path", {{"a.txt", "1"}, {(root / "evil.txt").string(), "x"}}},
        {"a link", {{"a.txt", "1"}, {"evil", "/etc/passwd", true}}},
        {"the save database", {{"a.txt", "1"}, {"fizzlemoor.db", "x"}}},
        {"the database journal", {{"a.txt", "1"}, {"./fizzlemoor.db-journal", "x"}}},
    };
    test::LocalHttpServer server(served.string());
    // Gives the save database known content, so that the last line of the test can tell whether a
    // package replaced it.
    writeFile(down / "fizzlemoor.db", "progress");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        writeZip(served / "pack2.zip", row.entries);
        const Download refused = download(server.baseUrl() + "pack2.zip");
        // The transfer itself succeeds, so the refusal is reported through the unpacking callback.
        // No check has run in this test, so it cannot come from a size or hash in a record.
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
    // The first listing has a hash that is not the package's. The second has the right hash but a
    // wrong size, so a matching hash alone is not enough.
    const std::string listings[] = {
        R"({"sha256": ")" + std::string(64, '0') + R"("})",
        R"({"size": 1, "sha256": ")" + goodHash + R"("})",
    };
    for (const std::string& listing : listings) {
        SCOPED_TRACE(listing);
        serveRecord(R"({"version": 3, "packages": {"pack2.zip": )" + listing + "}}");
        // The check has to come first: it brings in the record that the next download is compared
        // with.
        ASSERT_EQ(check(server.baseUrl()).result, 1);
        const Download refused = download(server.baseUrl() + "pack2.zip");
        EXPECT_EQ(refused.downloaded, -1);
        // A mismatch counts as a failed download, so unpacking is never reported and this keeps
        // its initial 0. A refused entry list gives 100 and -1 instead.
        EXPECT_EQ(refused.unpacked, 0);
        EXPECT_FALSE(fs::exists(down / "a.txt"));
        EXPECT_FALSE(fs::exists(down / "pack2.zip"));
    }
    // Listed right, or not listed at all, it applies.
    serveRecord(R"({"version": 3, "packages": {"pack2.zip": {"size": )" + size + "}}}");
    // This listing has a size and no hash; a field that is not listed is not compared.
    ASSERT_EQ(check(server.baseUrl()).result, 1);
    EXPECT_EQ(download(server.baseUrl() + "pack2.zip").unpacked, 100);
}

TEST_F(UpdaterTest, ASecondDownloadIsRefusedWhileOneRuns) {
    writeZip(served / "pack2.zip", {{"a.txt", "1"}});
    test::LocalHttpServer server(served.string());
    bool done = false;
    // Null callbacks are accepted. Only success sets done here, so a failed unpacking would show
    // up as a timeout in runUntil.
    ASSERT_TRUE(center.downPackage(server.baseUrl() + "pack2.zip", nullptr,
                                   [&done](int percent, const std::string&) { done = percent == 100; }));
    // No reports are delivered between these calls, so the first package still counts as running.
    // A running package blocks version checks too, and a refusal is told by the return value
    // alone, without calling back.
    EXPECT_FALSE(center.downPackage(server.baseUrl() + "full.zip", nullptr, nullptr));
    EXPECT_FALSE(center.checkUpdate(
        server.baseUrl(), [](int, const std::optional<std::string>&) { ADD_FAILURE() << "a refused check answered"; }));
    runUntil(done);
    EXPECT_EQ(readFile(down / "a.txt"), "1");
    // Once the first package has ended, a new one is accepted. It is stopped straight away, as
    // only the acceptance matters.
    EXPECT_TRUE(center.downPackage(server.baseUrl() + "pack2.zip", nullptr, nullptr));
    center.stopDownloader();
}

TEST(PathJoin, TouchesOnlyTheSeams) {
    struct Row {
        std::vector<std::string_view> pieces;
        std::optional<std::string> joined;
    };
    // A seam gets exactly one separator when neither or both sides bring one, and further ones
    // stay: "a//" and "/b" give "a//b". A trailing backslash counts as a separator, an empty piece
    // adds none, and slashes at the outer ends are kept.
    const Row rows[] = {
        {{"a/", "/b"}, "a/b"},   {{"a", "b"}, "a/b"},    {{"a", "b", "c"}, "a/b/c"}, {{"", "b"}, "b"}, {{"a", ""}, "a"},
        {{"a//", "/b"}, "a//b"}, {{"a\\", "b"}, "a\\b"}, {{"/a", "b/"}, "/a/b/"},    {{"a"}, "a"},
    };
    for (const Row& row : rows) {
        std::optional<std::string> joined;
        // The braced argument has a length fixed in the source, so each number of pieces needs its
        // own call.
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
    // No pieces at all is nullopt, which differs from joining to an empty string.
    EXPECT_EQ(path_join({}), std::nullopt);
}

TEST(UpdateCenter, DownloadsUnderDowntestOnTheDesktopOnly) {
    const std::string writable = eng::FileUtils::getInstance().getWritablePath();
    EXPECT_EQ(UpdateCenter()._downdir, *path_join({writable, "downtest"}));
    // The guard must be in place before the next center is constructed, since each expectation
    // builds its own.
    test::PlatformGuard phone("ios");
    EXPECT_EQ(UpdateCenter()._downdir, writable);
}

}  // namespace
