/*
 * Keeps one shared texture per resolved path and loads pictures either at once or through worker
 * threads. An asynchronous request travels from _waiting and _toDecode to a worker, comes back in
 * _decoded, and becomes a texture and a callback in processCompletedLoads. Requests that need no
 * decoding go through _ready to the same drain. _mutex guards what the workers touch: _toDecode,
 * _decoded, _busyWorkers and _stopping. The texture map, the callback lists and the request count
 * have no lock and belong to the game-loop thread.
 */
#include "engine/core/texture_cache.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/render/renderer.h"
#include "engine/render/resource_path.h"
#include "engine/render/texture.h"

namespace eng {

namespace {

// Two decoders keep the loading screen's pictures coming at twice one core's pace without taking the
// machine; the game-loop thread only moves finished pictures into textures.
constexpr std::size_t kWorkers = 2;

}  // namespace

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() = default;

TextureCache::~TextureCache() {
    {
        // Setting the flag under the lock keeps a worker from missing the wake-up between testing
        // its condition and going to sleep. A decode already under way is finished before join
        // returns; files still queued are dropped.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& worker : _workers) worker.join();
}

std::string TextureCache::fullPathFor(const std::string& name) {
    return resolveResourcePath(name);
}

std::shared_ptr<Texture> TextureCache::store(const std::string& path, std::optional<Image> image,
                                             const std::string& error) {
    if (!image) {
        std::fprintf(stderr, "texture cache: cannot load %s: %s\n", path.c_str(), error.c_str());
        return nullptr;
    }
    // The slot may already be filled, for instance when addImage loaded the file while a worker
    // was decoding it. The first texture then stays and the new pixels are thrown away, so all
    // holders share one texture.
    auto& slot = _textures[path];
    if (!slot) slot = Texture::fromFile(std::move(*image), path);
    return slot;
}

std::shared_ptr<Texture> TextureCache::addImage(const std::string& name) {
    const std::string path = fullPathFor(name);
    if (path.empty()) {
        std::fprintf(stderr, "texture cache: cannot load %s: no such file\n", name.c_str());
        return nullptr;
    }
    if (auto found = _textures.find(path); found != _textures.end()) return found->second;
    std::string error;
    auto image = decodeImageFile(path, error);
    return store(path, std::move(image), error);
}

void TextureCache::drainEveryFrame() {
    // Other instances have no entry in the scheduler, so their owners must call
    // processCompletedLoads themselves.
    if (this != &getInstance()) return;
    Scheduler& scheduler = Director::getInstance().getScheduler();
    // Right after the actions, so a callback's new nodes take part in the same frame's updates.
    if (!scheduler.isUpdateScheduled(this)) {
        scheduler.scheduleUpdate(this, Scheduler::PRIORITY_SYSTEM + 1, [this](float) {
            // Headless runs simulate their frames, so each frame waits for the pictures asked for so far: their
            // callbacks then come in the same frame on every run, whatever the machine.
            const Renderer* renderer = Director::getInstance().getRenderer();
            // Without a renderer, or with one that does not present in real time, the frame blocks
            // here until the queue is empty and no worker is busy.
            if (renderer == nullptr || !renderer->presentsInRealTime()) waitForWorker();
            processCompletedLoads();
        });
    }
}

void TextureCache::addImageAsync(const std::string& name, Callback callback) {
    drainEveryFrame();
    // Counted before the paths part, because each of them stores the callback exactly once and the
    // drain takes one off per callback.
    ++_pendingRequests;
    std::string path = fullPathFor(name);
    if (path.empty()) {
        std::fprintf(stderr, "texture cache: cannot load %s: no such file\n", name.c_str());
        // Even a failed lookup is answered at the next drain, so a callback never runs inside the
        // call that asked for it.
        _ready.emplace_back(nullptr, std::move(callback));
        return;
    }
    if (auto found = _textures.find(path); found != _textures.end()) {
        _ready.emplace_back(found->second, std::move(callback));
        return;
    }
    auto& waiting = _waiting[path];
    waiting.push_back(std::move(callback));
    // The first request for a file makes the list one long and queues the decode; a second makes
    // it two and only waits. The list stays until the drain takes it, so requests made after the
    // decode but before the drain join it as well.
    if (waiting.size() > 1) return;
    {
        // Threads are started with the first file that needs decoding, so a cache that is never
        // asked for one has none. The path is moved away only after _waiting has made its own key
        // from it.
        std::lock_guard lock(_mutex);
        _toDecode.emplace_back(_nextOrder++, std::move(path));
        while (_workers.size() < kWorkers) _workers.emplace_back([this] { workerLoop(); });
    }
    _wake.notify_one();
}

void TextureCache::workerLoop() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_toDecode.empty(); });
        // Stopping is tested before the queue, so shutdown does not wait for files nobody has
        // begun.
        if (_stopping) {
            releaseDecoderThreadState();
            return;
        }
        auto [order, path] = std::move(_toDecode.front());
        _toDecode.pop_front();
        // Raised under the same lock that takes the file off the queue. Otherwise waitForWorker
        // could see an empty queue and no busy worker while this file was still being decoded.
        ++_busyWorkers;
        // Decoding runs unlocked, so the other worker and the game-loop thread can use the queues
        // meanwhile.
        lock.unlock();
        Decoded done{order, std::move(path), std::nullopt, {}};
        done.image = decodeImageFile(done.path, done.error);
        lock.lock();
        _decoded.push_back(std::move(done));
        --_busyWorkers;
        // An empty queue alone is not enough, as the other worker may still be decoding; the last
        // one to finish sends the signal.
        if (_toDecode.empty() && _busyWorkers == 0) _idle.notify_all();
    }
}

void TextureCache::waitForWorker() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _toDecode.empty() && _busyWorkers == 0; });
}

void TextureCache::processCompletedLoads() {
    std::vector<Decoded> decoded;
    {
        std::lock_guard lock(_mutex);
        decoded.swap(_decoded);
    }
    // Two workers can finish out of turn: if file 0 is large and file 1 small, _decoded holds 1
    // before 0. Sorting by request number restores the order.
    std::sort(decoded.begin(), decoded.end(), [](const Decoded& a, const Decoded& b) { return a.order < b.order; });
    // Callbacks may ask for more pictures, so the lists are taken before any callback runs.
    auto ready = std::move(_ready);
    _ready.clear();
    std::vector<std::pair<std::shared_ptr<Texture>, std::vector<Callback>>> finished;
    // All textures are stored and their waiting lists taken out before any callback runs. A
    // callback that asks for one of these files again therefore finds it in the cache and is
    // answered at the next drain.
    for (Decoded& done : decoded) {
        auto texture = store(done.path, std::move(done.image), done.error);
        auto waiting = _waiting.extract(done.path);
        if (!waiting.empty()) finished.emplace_back(std::move(texture), std::move(waiting.mapped()));
    }
    for (auto& [texture, callback] : ready) {
        // Taken off before the call, so a callback that reads the pending count no longer finds
        // itself in it.
        --_pendingRequests;
        if (callback) callback(texture);
    }
    for (auto& [texture, callbacks] : finished) {
        for (auto& callback : callbacks) {
            --_pendingRequests;
            if (callback) callback(texture);
        }
    }
}

std::shared_ptr<Texture> TextureCache::getTextureForKey(const std::string& name) const {
    auto found = _textures.find(name);
    // Keys are resolved paths, so a full path matches at once and a short name needs resolving
    // first.
    if (found == _textures.end()) found = _textures.find(fullPathFor(name));
    return found != _textures.end() ? found->second : nullptr;
}

void TextureCache::removeTextureForKey(const std::string& name) {
    if (_textures.erase(name) == 0) _textures.erase(fullPathFor(name));
}

void TextureCache::removeTexture(const Texture* texture) {
    // The pointer is only compared, never followed, and every path that leads to this texture is
    // dropped.
    std::erase_if(_textures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeAllTextures() {
    _textures.clear();
}

void TextureCache::removeUnusedTextures() {
    // A count of one is the map's own reference. Textures waiting in _ready with their callbacks
    // have a second one and stay.
    std::erase_if(_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::vector<TextureCache::Entry> TextureCache::describe() const {
    std::vector<Entry> entries;
    for (const auto& [path, texture] : _textures) {
        // One is subtracted for the cache's own reference, which leaves the outside holders.
        entries.push_back({path, texture->getPixelsWide(), texture->getPixelsHigh(), texture->getMemoryBytes(),
                           texture.use_count() - 1});
    }
    // Equal sizes are ordered by path, since the map's own order is arbitrary and would make
    // listings differ.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.bytes != b.bytes ? a.bytes > b.bytes : a.path < b.path; });
    return entries;
}

}  // namespace eng
