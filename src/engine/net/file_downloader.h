// The platform's file downloader: fetches one URL at a time over HTTP(S) into a directory on a worker thread, and
// hands its progress reports to one callback on the thread that delivers them (the game loop), never from inside
// the start call. Reports: 1 to 99 while working with the file's name, 100 with the downloaded file's path, -1
// with the error.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace eng {

class FileDownloader {
public:
    using Progress = std::function<void(int percent, const std::string& text)>;

    // What a download may take before it is given up; far above the game's update packages.
    struct Limits {
        long lowSpeedBytes = 1024;  // bytes a second below which, for lowSpeedSeconds, the source counts as dead
        long lowSpeedSeconds = 30;
        long deadlineSeconds = 600;                       // the whole download
        std::int64_t maxBytes = std::int64_t{256} << 20;  // the file's size
    };

    FileDownloader() = default;
    explicit FileDownloader(Limits limits) : _limits(limits) {}
    ~FileDownloader();
    FileDownloader(const FileDownloader&) = delete;
    FileDownloader& operator=(const FileDownloader&) = delete;

    // Downloads `url` into `directory` (created when missing) under the URL's last path piece. False, with
    // nothing started, while a download runs or when the URL names no usable file. Redirects are not followed:
    // only a source's own answer of success is a download, and one beyond the limits fails.
    bool start(const std::string& url, const std::string& directory);
    void setProgressCallback(Progress callback);
    // Ends a running download (its part file is deleted), forgets reports not yet delivered and clears the
    // callback. Safe from inside a report.
    void stop();
    bool running() const { return _worker.joinable() && !_finished; }

    // Hands every queued report to the callback, on the calling thread.
    void deliverReports();
    // For callers without a frame loop: waits until a report is queued or the time is up; false on time-out.
    bool waitForReport(std::chrono::milliseconds timeout);

private:
    struct Report {
        int percent;
        std::string text;
    };
    void run(std::string url, std::string directory, std::string name);
    void post(int percent, std::string text);
    void finish(int percent, std::string text);
    void joinWorker();

    const Limits _limits{};
    Progress _callback;
    std::thread _worker;
    std::atomic<bool> _abort{false};
    std::atomic<bool> _finished{true};
    std::mutex _mutex;
    std::condition_variable _queued;
    std::deque<Report> _reports;
    int _lastPercent = 0;     // worker thread only
    std::string _workerFile;  // worker thread only
};

}  // namespace eng
