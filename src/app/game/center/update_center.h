// The resource updater: checks an update source for a newer version of the game's scripts and resources, and
// downloads and unpacks an update package into its download directory. Start-up makes it; the game's flow never
// calls it. Reports of downloading and unpacking: 1 to 99 while working, 100 done, -1 failed, each with a text.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/file_downloader.h"
#include "morvix/value.h"

// Joins path pieces, touching only the seams: one "/" put between two pieces without a separator there, one of
// two separators meeting at a seam dropped; an empty piece is skipped. Nothing for no pieces.
std::optional<std::string> path_join(std::initializer_list<std::string_view> pieces);

class UpdateCenter {
public:
    using Report = std::function<void(int percent, const std::string& text)>;
    // 1 with the package URL, 0 with nothing, -1 with the reason.
    using CheckResult = std::function<void(int result, const std::optional<std::string>& packageUrl)>;

    static constexpr const char* kPackinfo = "src/packinfo.json";
    static constexpr const char* kRemoteRecord = "curver.json";
    static constexpr const char* kRemotePackage = "curver.zip";
    static constexpr const char* kVersionDownloadFailed = "下载版本信息出错！";
    static constexpr const char* kVersionUnpackFailed = "解压版本信息出错！";
    static constexpr const char* kSourceVersionBad = "更新源版本信息错误！";
    static constexpr const char* kLocalVersionBad = "本地版本信息错误！";

    /* CONSTRUCTION */
    // The download directory under the writable directory: "downtest" on the desktop platforms, so that a test
    // download does not overwrite the code the game runs from; the writable directory itself elsewhere.
    UpdateCenter();
    // Completes a package's unpacking that an earlier run was stopped in.
    UpdateCenter(std::string downdir, eng::FileDownloader& downloader);
    // A download still running is stopped: its reports would reach a centre that is gone.
    ~UpdateCenter();
    UpdateCenter(const UpdateCenter&) = delete;
    UpdateCenter& operator=(const UpdateCenter&) = delete;

    /* OPERATIONS */
    // The download directory's "src/packinfo.json", else the packaged one; nil when neither exists.
    morvix::Value readLocalPackinfo() const;
    // Downloads `url` into the download directory and unpacks it there, all or nothing; false, with nothing
    // started, when the URL names no file. The downloader runs one download at a time: called while one runs,
    // nothing new starts and these functions take the running download's reports in place of its own. A package
    // that the last version record lists with a size or SHA-256 is unpacked only when it matches. A package
    // entry naming the save database is refused with the whole package.
    bool downPackage(const std::string& url, Report cbDownload, Report cbUnzip);
    // Fetches `url` + "curver.zip" and compares its version with the local one; `callback` runs exactly once
    // when the work ends.
    bool checkUpdate(const std::string& url, CheckResult callback);
    void stopDownloader();
    // Hands the downloader's queued reports on; its user calls this once a frame while a download runs.
    void deliverReports();

    /* FIELDS */
    eng::FileDownloader* _downloader;
    std::string _downdir;

private:
    // What the version record lists of a package; either may be missing.
    struct Expected {
        std::optional<double> size;
        std::optional<std::string> sha256;
    };
    void onDownloaded(const std::string& url, const std::string& file, const Report& cbDownload, const Report& cbUnzip);
    std::optional<std::string> mismatch(const std::string& url, const std::string& file) const;
    void rememberListedPackages(const morvix::Value& record, const std::string& url);
    void onVersionUnpacked(const std::string& url, const CheckResult& callback);

    std::map<std::string, Expected> _expected;  // by package URL
};

inline UpdateCenter* g_updaterCenter = nullptr;
