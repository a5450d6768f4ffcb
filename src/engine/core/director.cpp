/*
 * Drives each frame in a fixed order: a pending scene is switched in, the scheduler (which also
 * runs the actions) and the audio advance, then the scene is drawn. Scene changes and the request
 * to stop are only recorded when asked for and carried out at set points of the frame, so a scene
 * is not torn down in the middle of its own update. Window size, fit rule and resize state all
 * feed one viewport calculation, which the renderer, the running scene and the touch conversions
 * share. Touches are kept by id from their start until they end or are cancelled.
 */
#include "engine/core/director.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/action/action_manager.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/scheduler.h"
#include "engine/core/texture_cache.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_asset.h"

namespace eng {

namespace {

// Counts only time this thread spent on a processor, so waiting and sleeping do not add to it.
double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

Director& Director::getInstance() {
    // Never destroyed: nodes held by statics elsewhere may still unregister from its services at exit.
    static Director* const instance = new Director();
    return *instance;
}

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()),
      _actionManager(std::make_unique<ActionManager>()),
      _eventDispatcher(std::make_unique<EventDispatcher>()) {
    // Actions advance as one scheduler entry at system priority, so the scheduler's update drives
    // them too.
    _scheduler->scheduleUpdate(_actionManager.get(), Scheduler::PRIORITY_SYSTEM,
                               [manager = _actionManager.get()](float dt) { manager->update(dt); });
    updateViewport();
}

Director::~Director() = default;

void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
    _renderer = std::move(renderer);
    updateViewport();
}

void Director::setAudioEngine(std::unique_ptr<AudioEngine> audio) {
    _audio = std::move(audio);
}

/* SCENES */

void Director::runWithScene(const std::shared_ptr<Scene>& scene) {
    // With a scene already on stage this becomes an ordinary replacement at the next frame;
    // otherwise the scene enters at once.
    if (_runningScene) {
        replaceScene(scene);
        return;
    }
    if (!scene) {
        return;
    }
    _ended = false;
    _runningScene = scene;
    _runningScene->onEnter();
}

void Director::replaceScene(const std::shared_ptr<Scene>& scene) {
    // A null scene is ignored, and a second request before the switch overwrites the first.
    if (scene) {
        _nextScene = scene;
    }
}

void Director::applyPendingScene() {
    if (!_nextScene) {
        return;
    }
    // Cancelled while the old scene is still the running one, because the dispatch is handed that
    // scene.
    cancelAllTouches();
    {
        // Held until the new scene is on stage, so the old one cannot vanish while its exit callbacks run.
        const std::shared_ptr<Scene> old = std::move(_runningScene);
        if (old) {
            old->onExit();
            old->cleanup();
        }
        _runningScene = std::move(_nextScene);
        // Cleared before onEnter, so a replacement requested by the entering scene stays pending
        // for the next frame.
        _nextScene = nullptr;
        _runningScene->onEnter();
    }
    // What the old scene loaded for itself alone goes with it; what the new one shows is held by its nodes.
    skel::removeUnusedSkeletonAssets();
    // Runs after the old scene is released at the end of the block above; before that its nodes
    // could still hold their textures.
    TextureCache::getInstance().removeUnusedTextures();
}

void Director::end() {
    _ended = true;
}

void Director::reset() {
    cancelAllTouches();
    if (_runningScene) {
        _runningScene->onExit();
        _runningScene->cleanup();
    }
    _runningScene = nullptr;
    _nextScene = nullptr;
    _actionManager->removeAllActions();
    _scheduler->unscheduleAll();
    _scheduler->setTimeScale(1.0f);
    // unscheduleAll also removed the entry made in the constructor; without this one, actions
    // would stand still after a reset.
    _scheduler->scheduleUpdate(_actionManager.get(), Scheduler::PRIORITY_SYSTEM,
                               [manager = _actionManager.get()](float dt) { manager->update(dt); });
    _eventDispatcher->removeAllEventListeners();
    _eventDispatcher->setEnabled(true);
    _renderer = nullptr;
    _audio = nullptr;
    _ended = false;
    _totalFrames = 0;
    _totalTime = 0.0;
    _deltaTime = 0.0f;
    _lastFrameSeconds = 0.0;
    _lastFrameCpuSeconds = 0.0;
    _clearColor = {0, 0, 0, 255};
    _policy = ResolutionPolicy::FIXED_WIDTH;
    _frameSize = DESIGN_SIZE;
    _resized = false;
    // Comes last because it derives the scales, the visible area and the viewport from the values
    // just restored.
    updateViewport();
}

/* FRAME */

void Director::mainLoop(float dt) {
    // Once ended, further calls do nothing until runWithScene or reset clears the flag.
    if (finishIfEnded()) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = threadCpuSeconds();
    applyPendingScene();
    _deltaTime = dt;
    _totalTime += dt;
    ++_totalFrames;
    _scheduler->update(dt);
    if (_audio) {
        _audio->update(dt);
    }
    // Checked again because an update may have called end(); the scene then leaves without another
    // draw.
    if (!finishIfEnded()) {
        drawScene();
    }
    _lastFrameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    _lastFrameCpuSeconds = threadCpuSeconds() - cpuStart;
}

bool Director::finishIfEnded() {
    if (!_ended) {
        return false;
    }
    cancelAllTouches();
    // Moving the scene out clears the member, so its exit callbacks see no running scene and later
    // calls find nothing left to exit.
    const std::shared_ptr<Scene> last = std::move(_runningScene);
    _nextScene = nullptr;
    if (last) {
        last->onExit();
        last->cleanup();
    }
    return true;
}

void Director::drawScene() {
    if (!_renderer || !_runningScene) {
        return;
    }
    _renderer->beginFrame(_clearColor);
    _runningScene->visit(*_renderer, AffineTransform::identity());
    _renderer->endFrame();
}

/* SCREEN */

void Director::setFrameSize(const Size& windowPixels) {
    if (windowPixels.width <= 0.0f || windowPixels.height <= 0.0f) {
        return;
    }
    _frameSize = windowPixels;
    _resized = false;
    updateViewport();
}

void Director::resizeFrame(const Size& windowPixels) {
    // An unchanged size is skipped, so repeating the current size does not switch to the resized
    // layout.
    if (windowPixels.width <= 0.0f || windowPixels.height <= 0.0f || windowPixels == _frameSize) {
        return;
    }
    _frameSize = windowPixels;
    _resized = true;
    updateViewport();
}

void Director::setResolutionPolicy(ResolutionPolicy policy) {
    _policy = policy;
    _resized = false;
    updateViewport();
}

void Director::updateViewport() {
    // After a resize _visibleSize is an input, kept from the last layout. The smaller ratio makes
    // all of it fit: 1920 x 1080 shown in a 1920 x 1200 window gives scale 1 and bars of 60 pixels
    // above and below.
    if (_resized) {
        const float scale = std::min(_frameSize.width / _visibleSize.width, _frameSize.height / _visibleSize.height);
        _scaleX = scale;
        _scaleY = scale;
        const Size shown{_visibleSize.width * scale, _visibleSize.height * scale};
        _viewport = {(_frameSize.width - shown.width) / 2.0f, (_frameSize.height - shown.height) / 2.0f, shown.width,
                     shown.height};
    } else {
        _scaleX = _frameSize.width / DESIGN_SIZE.width;
        // A 1280 x 800 window gives a scale of 2/3 on both axes and a visible height of 800 /
        // (2/3) = 1200.
        if (_policy == ResolutionPolicy::FIXED_WIDTH) {
            _scaleY = _scaleX;
            _winSize = {DESIGN_SIZE.width, _frameSize.height / _scaleY};
        } else {
            _scaleY = _frameSize.height / DESIGN_SIZE.height;
            _winSize = DESIGN_SIZE;
        }
        _visibleSize = _winSize;
        _visibleOrigin = {};
        _viewport = {Vec2{}, _frameSize};
    }
    // The renderer gets the viewport as fractions of the window, not as pixels. The null check
    // matters because the constructor comes through here before a renderer is set.
    if (_renderer) {
        _renderer->setView({_visibleOrigin, _visibleSize},
                           {_viewport.origin.x / _frameSize.width, _viewport.origin.y / _frameSize.height,
                            _viewport.size.width / _frameSize.width, _viewport.size.height / _frameSize.height});
    }
    if (_runningScene) {
        _runningScene->setContentSize(_winSize);
    }
}

// Measuring up from the viewport's lower edge flips the y axis. With 60 pixel bars around 1080
// rows, pixel y 60 gives (1140 - 60) / 1 = 1080, the top of the design area. Pixels in the bars
// give points outside the visible area.
Vec2 Director::windowToDesign(const Vec2& pixel) const {
    return {(pixel.x - _viewport.origin.x) / _scaleX + _visibleOrigin.x,
            (_viewport.getMaxY() - pixel.y) / _scaleY + _visibleOrigin.y};
}

Vec2 Director::designToWindow(const Vec2& point) const {
    return {(point.x - _visibleOrigin.x) * _scaleX + _viewport.origin.x,
            _viewport.getMaxY() - (point.y - _visibleOrigin.y) * _scaleY};
}

/* INPUT */

void Director::handleTouch(EventDispatcher::TouchPhase phase, int id, const Vec2& designPoint) {
    const auto it =
        std::find_if(_touches.begin(), _touches.end(), [id](const auto& touch) { return touch->getId() == id; });
    Touch* touch = nullptr;
    if (phase == EventDispatcher::TouchPhase::Began) {
        // A second start for an id still down is dropped, as is a move or end for an unknown id
        // below.
        if (it != _touches.end()) {
            return;
        }
        touch = _touches.emplace_back(std::make_unique<Touch>(id, designPoint)).get();
    } else {
        if (it == _touches.end()) {
            return;
        }
        touch = it->get();
        // Moved before the dispatch, so listeners see the touch at its newest point, also when it
        // ends.
        touch->moveTo(designPoint);
    }
    // Kept alive through the dispatch even though an ended touch leaves the list.
    std::unique_ptr<Touch> ending;
    // The touch leaves the list before listeners run, so its id can start anew even from within a
    // callback.
    if (phase == EventDispatcher::TouchPhase::Ended || phase == EventDispatcher::TouchPhase::Cancelled) {
        ending = std::move(*it);
        _touches.erase(it);
    }
    _eventDispatcher->dispatchTouch(phase, *touch, _runningScene.get());
}

void Director::handleKey(KeyCode key, bool pressed) {
    _eventDispatcher->dispatchKey(key, pressed, _runningScene.get());
}

// The list is emptied before the dispatch: a late end event for one of these touches finds no id
// and is ignored. The local vector owns them until the listeners have returned.
void Director::cancelAllTouches() {
    std::vector<std::unique_ptr<Touch>> touches = std::move(_touches);
    _touches.clear();
    std::vector<Touch*> raw;
    for (const auto& touch : touches) {
        raw.push_back(touch.get());
    }
    _eventDispatcher->dispatchTouches(EventDispatcher::TouchPhase::Cancelled, raw, _runningScene.get());
}

}  // namespace eng
