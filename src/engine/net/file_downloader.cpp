/*
 * Downloads one URL at a time with libcurl on a worker thread, into a .part file that gets its
 * final name only after success. The worker does not call the callback itself: it queues reports
 * under _mutex, and deliverReports passes them on in the thread that calls it. _abort carries the
 * stop request to the worker, and _finished tells the owner that the outcome is settled. _worker
 * and _callback have no lock, so start, stop, setProgressCallback and deliverReports belong on one
 * thread.
 */
#include "engine/net/file_downloader.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace eng {

namespace {

namespace fs = std::filesystem;

// The last piece of the URL's path, without query or fragment; empty when it names no plain file.
std::string fileNameOf(const std::string& url) {
    // The query goes first, so that a slash inside it is not taken for the path's last one:
    // "a/b.zip?x=c/d" gives "b.zip".
    const std::string path = url.substr(0, url.find_first_of("?#"));
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The name is appended to the target directory, so pieces that mean a directory, or hold a
    // Windows path separator, are refused.
    if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos) return {};
    return name;
}

void initCurlOnce() {
    // A static local is initialised once, even with several downloaders. start calls this before
    // its worker exists, so the global set-up is done before that worker makes a curl handle.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)ready;
}

// The file being written and what it may still take; a write past that ends the download.
struct Sink {
    std::FILE* file;
    std::int64_t room;
    bool tooLarge = false;
};

// Called by curl for each piece received; returning less than was offered makes curl fail the
// transfer. With room for 100 bytes, a first piece of 60 leaves 40 and a second of 60 is refused,
// with tooLarge set to tell this from a failed disk write.
std::size_t writeToFile(char* data, std::size_t size, std::size_t count, void* to) {
    auto& sink = *static_cast<Sink*>(to);
    const auto bytes = static_cast<std::int64_t>(size * count);
    if (bytes > sink.room) {
        sink.tooLarge = true;
        return 0;
    }
    sink.room -= bytes;
    return std::fwrite(data, size, count, sink.file);
}

}  // namespace

FileDownloader::~FileDownloader() {
    stop();
}

bool FileDownloader::start(const std::string& url, const std::string& directory) {
    if (running()) return false;
    std::string name = fileNameOf(url);
    if (name.empty()) return false;
    // A finished worker stays joinable, and assigning to a joinable std::thread would terminate
    // the program. Joining also means that no late report of the old download can follow the
    // clearing below.
    joinWorker();
    initCurlOnce();
    {
        const std::lock_guard lock(_mutex);
        _reports.clear();
    }
    // Both flags are set before the thread starts: the worker must not see an old stop request,
    // and running() must hold as soon as start returns.
    _abort = false;
    _finished = false;
    _worker = std::thread(&FileDownloader::run, this, url, directory, std::move(name));
    return true;
}

void FileDownloader::setProgressCallback(Progress callback) {
    _callback = std::move(callback);
}

void FileDownloader::stop() {
    _abort = true;
    // Blocks until the worker has ended; only then is the queue cleared, as the worker could still
    // add to it before.
    joinWorker();
    {
        const std::lock_guard lock(_mutex);
        _reports.clear();
    }
    _callback = nullptr;
}

void FileDownloader::joinWorker() {
    if (_worker.joinable()) _worker.join();
}

void FileDownloader::deliverReports() {
    // Takes one report a turn and lets go of the lock before the callback, which may then call
    // start or stop without blocking on _mutex.
    for (;;) {
        Report report;
        {
            const std::lock_guard lock(_mutex);
            if (_reports.empty()) return;
            report = std::move(_reports.front());
            _reports.pop_front();
        }
        // A copy: the callback may stop the downloader, which clears it.
        const Progress callback = _callback;
        if (callback) callback(report.percent, report.text);
    }
}

bool FileDownloader::waitForReport(std::chrono::milliseconds timeout) {
    std::unique_lock lock(_mutex);
    // The predicate covers spurious wake-ups and reports queued before the wait. The report stays
    // in the queue for deliverReports.
    return _queued.wait_for(lock, timeout, [this] { return !_reports.empty(); });
}

void FileDownloader::post(int percent, std::string text) {
    {
        const std::lock_guard lock(_mutex);
        _reports.push_back({percent, std::move(text)});
    }
    _queued.notify_all();
}

void FileDownloader::run(std::string url, std::string directory, std::string name) {
    _lastPercent = 0;
    _workerFile = name;
    std::error_code error;
    // A failure here is not looked at, since it shows when the part file cannot be opened.
    fs::create_directories(directory, error);
    const fs::path target = fs::path(directory) / name;
    const fs::path part = fs::path(directory) / (name + ".part");
    std::FILE* out = std::fopen(part.c_str(), "wb");
    if (out == nullptr) {
        finish(-1, "cannot write " + part.string());
        return;
    }
    // Starts empty because curl does not fill it for every error; the failure text below then
    // falls back to curl_easy_strerror.
    char message[CURL_ERROR_SIZE] = "";
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect could send the download to any host: it is not followed, and its answer is no download.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Fails on answers of 400 and above. A redirect's 3xx still counts as success for curl and is
    // caught by the status check after the transfer.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, _limits.lowSpeedBytes);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, _limits.lowSpeedSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, _limits.deadlineSeconds);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    Sink sink{out, _limits.maxBytes};
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeToFile);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(
        curl, CURLOPT_XFERINFOFUNCTION,
        +[](void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) -> int {
            auto& downloader = *static_cast<FileDownloader*>(self);
            if (downloader._abort) return 1;
            // The total is 0 until the size is known, so there is no percentage to give yet.
            if (total <= 0) return 0;
            // Kept within 1 to 99, as 100 and -1 mark the end: 3 of 1000 bytes would be 0 and is
            // reported as 1.
            const int percent = static_cast<int>(std::clamp<curl_off_t>(now * 100 / total, 1, 99));
            if (percent != downloader._lastPercent) {
                downloader._lastPercent = percent;
                downloader.post(percent, downloader._workerFile);
            }
            return 0;
        });
    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    // Closing writes out what is still buffered, so a full disk may show only here. It also comes
    // before the remove or rename, which Windows can refuse for an open file.
    const bool written = std::fclose(out) == 0;
    const bool tooLarge = sink.tooLarge || result == CURLE_FILESIZE_EXCEEDED;
    // Tested first, so a stopped download leaves no report, even if the transfer had just
    // succeeded.
    if (_abort) {
        fs::remove(part, error);
        _finished = true;
    } else if (result != CURLE_OK || !written || status / 100 != 2) {
        fs::remove(part, error);
        // The size limit comes first because curl has an error of its own in that case, which
        // would hide the real reason.
        const std::string why = tooLarge ? "it is larger than " + std::to_string(_limits.maxBytes) + " bytes"
                                : result != CURLE_OK ? std::string(message[0] ? message : curl_easy_strerror(result))
                                : !written
                                    ? "cannot write " + part.string()
                                    : "the source answered " + std::to_string(status) + " (redirects are not followed)";
        finish(-1, "download of " + url + " failed: " + why);
    } else {
        // Both names are in the same directory, so the final name appears with the whole file
        // behind it and replaces an older file of that name.
        fs::rename(part, target, error);
        if (error) {
            finish(-1, "cannot move the download into " + target.string() + ": " + error.message());
        } else {
            finish(100, target.string());
        }
    }
}

void FileDownloader::finish(int percent, std::string text) {
    // Finished before the last report is queued, so its receiver may start the next download at once.
    _finished = true;
    post(percent, std::move(text));
}

}  // namespace eng
