#include "app/game/center/update_center.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "app/SDK/platform_switch.h"
#include "app/game/center/update_version.h"
#include "app/game/other/sqlite.h"
#include "engine/archive/file_digest.h"
#include "engine/archive/zip_unpacker.h"
#include "engine/core/file_utils.h"
#include "morvix/data_module.h"
#include "morvix/log.h"
#include "morvix/table.h"

namespace {

namespace fs = std::filesystem;

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

std::string joinTwo(std::string a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return a;
    const bool aEnds = isSeparator(a.back());
    const bool bBegins = isSeparator(b.front());
    if (aEnds && bBegins) return a.append(b.substr(1));
    if (!aEnds && !bBegins) a += '/';
    return a.append(b);
}

// The save database and its journals are the player's progress: no package replaces them.
bool namesTheDatabase(std::string_view entry) {
    return entry == SqliteConn::kDbFileName || (entry.starts_with(SqliteConn::kDbFileName) &&
                                                entry.substr(SqliteConn::kDbFileName.size()).starts_with("-"));
}

std::string downloadDirectory() {
    const std::string& writable = eng::FileUtils::getInstance().getWritablePath();
    const bool desktop = PlatformSwitch::platformIs(PlatformSwitch::kWindows) || PlatformSwitch::platformIs("mac");
    return desktop ? *path_join({writable, "downtest"}) : writable;
}

eng::FileDownloader& sharedDownloader() {
    static eng::FileDownloader downloader;
    return downloader;
}

// A version is a number or a text; a record with another kind of value there says nothing comparable.
bool hasVersion(const morvix::Value& record) {
    return record.isTable() && (record["version"].isNumber() || record["version"].isString());
}

}  // namespace

std::optional<std::string> path_join(std::initializer_list<std::string_view> pieces) {
    if (pieces.size() == 0) return std::nullopt;
    std::string joined(*pieces.begin());
    for (auto piece = pieces.begin() + 1; piece != pieces.end(); ++piece) joined = joinTwo(std::move(joined), *piece);
    return joined;
}

UpdateCenter::UpdateCenter() : UpdateCenter(downloadDirectory(), sharedDownloader()) {}

UpdateCenter::UpdateCenter(std::string downdir, eng::FileDownloader& downloader)
    : _downloader(&downloader), _downdir(std::move(downdir)) {
    // A package whose unpacking was cut off (the game killed during its moves) is completed before any version
    // is read, so the version record never speaks for files that are not there.
    if (std::string error; !eng::ZipUnpacker::finishInterrupted(_downdir, error)) {
        morvix::logf("updater: the update cut off last time cannot be completed: %s", error.c_str());
    }
}

UpdateCenter::~UpdateCenter() {
    if (_downloader->running()) stopDownloader();
}

morvix::Value UpdateCenter::readLocalPackinfo() const {
    morvix::Value record = morvix::loadJson(*path_join({_downdir, kPackinfo}));
    return record.isNil() ? morvix::loadJson(kPackinfo) : record;
}

void UpdateCenter::stopDownloader() {
    _downloader->stop();
}

void UpdateCenter::deliverReports() {
    _downloader->deliverReports();
}

bool UpdateCenter::downPackage(const std::string& url, Report cbDownload, Report cbUnzip) {
    // The downloader is shared: while it runs, the new callback takes the running download's reports.
    if (!_downloader->running() && !_downloader->start(url, _downdir)) {
        morvix::logf("updater: %s names no file to download", url.c_str());
        return false;
    }
    _downloader->setProgressCallback([this, url, cbDownload = std::move(cbDownload), cbUnzip = std::move(cbUnzip),
                                      unpacking = false](int percent, const std::string& file) mutable {
        if (percent == 100 || percent == -1) stopDownloader();
        if (percent == 100) {
            if (!unpacking) {
                unpacking = true;
                onDownloaded(url, file, cbDownload, cbUnzip);
            }
            return;
        }
        if (cbDownload) cbDownload(percent, file);
    });
    return true;
}

void UpdateCenter::onDownloaded(const std::string& url, const std::string& file, const Report& cbDownload,
                                const Report& cbUnzip) {
    std::error_code ignored;
    if (const std::optional<std::string> wrong = mismatch(url, file)) {
        fs::remove(file, ignored);
        morvix::logf("updater: %s", wrong->c_str());
        if (cbDownload) cbDownload(-1, *wrong);
        return;
    }
    if (cbDownload) cbDownload(100, file);
    eng::ZipUnpacker::unpackAll(file, _downdir, namesTheDatabase, [&](int percent, const std::string& text) {
        if (percent == 100 || percent == -1) fs::remove(file, ignored);
        if (percent == -1) morvix::logf("updater: %s", text.c_str());
        if (cbUnzip) cbUnzip(percent, text);
    });
}

std::optional<std::string> UpdateCenter::mismatch(const std::string& url, const std::string& file) const {
    const auto listed = _expected.find(url);
    if (listed == _expected.end()) return std::nullopt;
    const Expected& expected = listed->second;
    std::error_code error;
    const auto size = static_cast<double>(fs::file_size(file, error));
    if (expected.size && (error || size != *expected.size)) {
        return url + " is not the size its version record lists";
    }
    if (expected.sha256 && eng::sha256OfFile(file) != *expected.sha256) {
        return url + " does not have the SHA-256 its version record lists";
    }
    return std::nullopt;
}

void UpdateCenter::rememberListedPackages(const morvix::Value& record, const std::string& url) {
    _expected.clear();
    const morvix::Table* packages = record["packages"].table();
    if (packages == nullptr) return;
    packages->forEach([&](const morvix::Value& name, const morvix::Value& listing) {
        if (!name.isString() || !listing.isTable()) return;
        Expected expected;
        if (listing["size"].isNumber()) expected.size = listing["size"].asNumber();
        if (listing["sha256"].isString()) expected.sha256 = std::string(listing["sha256"].asString());
        _expected[*path_join({url, name.asString()})] = std::move(expected);
    });
}

bool UpdateCenter::checkUpdate(const std::string& url, CheckResult callback) {
    // A record left by an earlier check must not stand in for one this check failed to bring.
    std::error_code ignored;
    fs::remove(*path_join({_downdir, kRemoteRecord}), ignored);
    return downPackage(
        *path_join({url, kRemotePackage}),
        [callback](int percent, const std::string&) {
            if (percent == -1) callback(-1, kVersionDownloadFailed);
        },
        [this, url, callback](int percent, const std::string&) {
            if (percent == -1) callback(-1, kVersionUnpackFailed);
            if (percent == 100) onVersionUnpacked(url, callback);
        });
}

void UpdateCenter::onVersionUnpacked(const std::string& url, const CheckResult& callback) {
    const morvix::Value remote = morvix::loadJson(*path_join({_downdir, kRemoteRecord}));
    if (!hasVersion(remote)) {
        callback(-1, kSourceVersionBad);
        return;
    }
    const morvix::Value local = readLocalPackinfo();
    if (!hasVersion(local)) {
        callback(-1, kLocalVersionBad);
        return;
    }
    const std::optional<bool> newer = update_version::isNewer(remote["version"], local["version"]);
    if (!newer) {
        morvix::logf("updater: version %s of the source does not compare with the local %s",
                     remote["version"].toString().c_str(), local["version"].toString().c_str());
        callback(-1, kSourceVersionBad);
        return;
    }
    if (!*newer) {
        callback(0, std::nullopt);
        return;
    }
    rememberListedPackages(remote, url);
    callback(1, path_join({url, "pack" + local["version"].toString() + ".zip"}));
}
