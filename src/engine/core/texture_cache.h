// Loads pictures into textures once and shares them by name. Asynchronous loads decode on worker threads;
// their callbacks run on the game-loop thread when the director drains the cache between frames, exactly
// once per request, with no texture when the file is missing or broken. The game's cache drains itself
// through the director's scheduler (headless, each frame first waits for the decodes asked for, so runs
// repeat exactly); other instances (tools, tests) are drained by their owner.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/image.h"

namespace eng {

class Texture;

class TextureCache {
public:
    using Callback = std::function<void(const std::shared_ptr<Texture>&)>;

    // The game's cache; it lives to the end of the process.
    static TextureCache& getInstance();

    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /* LOADING */
    // Decodes on the calling thread; nothing (and a printed message) when the file is missing or broken.
    std::shared_ptr<Texture> addImage(const std::string& name);
    void addImageAsync(const std::string& name, Callback callback);
    // Runs the callbacks of finished loads, on the game-loop thread.
    void processCompletedLoads();
    // Requests whose callback has not run yet.
    std::size_t getPendingLoadCount() const { return _pendingRequests; }
    // Blocks until the worker has decoded everything asked of it (tools and tests).
    void waitForWorker();

    /* LOOKUP AND REMOVAL */
    std::shared_ptr<Texture> getTextureForKey(const std::string& name) const;
    // The cache lets go; nodes still holding the texture keep it alive.
    void removeTextureForKey(const std::string& name);
    void removeTexture(const Texture* texture);
    void removeAllTextures();
    // Lets go of the textures that nothing but the cache holds (pictures loaded on demand whose nodes are gone).
    void removeUnusedTextures();

    /* MEMORY */
    struct Entry {
        std::string path;
        int width = 0;
        int height = 0;
        // Bytes of pixels in memory (none once a back end holds the only copy).
        std::size_t bytes = 0;
        // Holders besides the cache: nodes, sheets' frames, fonts, skeletons, the assets manager.
        long users = 0;
    };
    // What the cache holds, the largest first.
    std::vector<Entry> describe() const;

    /* FILES */
    // Picture names are found through the resource path resolver.
    static std::string fullPathFor(const std::string& name);

private:
    struct Decoded {
        std::uint64_t order;  // within one drain, callbacks run in the order the files were asked for
        std::string path;
        std::optional<Image> image;
        std::string error;
    };

    void workerLoop();
    void drainEveryFrame();
    std::shared_ptr<Texture> store(const std::string& path, std::optional<Image> image, const std::string& error);

    std::unordered_map<std::string, std::shared_ptr<Texture>> _textures;

    // Requests waiting per file, so a file asked for twice is decoded once and both callbacks run.
    std::unordered_map<std::string, std::vector<Callback>> _waiting;
    // Callbacks for files already in the cache, run at the next drain like every other.
    std::vector<std::pair<std::shared_ptr<Texture>, Callback>> _ready;
    std::size_t _pendingRequests = 0;

    // Shared with the worker thread.
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::pair<std::uint64_t, std::string>> _toDecode;
    std::vector<Decoded> _decoded;
    std::uint64_t _nextOrder = 0;
    int _busyWorkers = 0;
    bool _stopping = false;
    std::vector<std::thread> _workers;
};

}  // namespace eng
