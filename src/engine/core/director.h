// Runs the game: holds the running scene, the frame services (scheduler, actions, events) and the renderer,
// and maps the window onto the 1920 x 1080 design resolution.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/types.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/key_code.h"
#include "engine/core/touch.h"

namespace eng {

class ActionManager;
class AudioEngine;
class Renderer;
class Scene;
class Scheduler;

// How the design resolution is fitted into the window.
enum class ResolutionPolicy {
    // Design width fills the window width; the visible height follows the window's aspect.
    FIXED_WIDTH,
    // Both axes stretched to the window, the aspect ratio is not kept.
    EXACT_FIT,
};

class Director {
public:
    static constexpr Size DESIGN_SIZE{1920.0f, 1080.0f};

    // The one director; it lives to the end of the process, so nodes may keep plain links to its services.
    static Director& getInstance();

    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    /* SERVICES */
    Scheduler& getScheduler() { return *_scheduler; }
    ActionManager& getActionManager() { return *_actionManager; }
    EventDispatcher& getEventDispatcher() { return *_eventDispatcher; }
    Renderer* getRenderer() const { return _renderer.get(); }
    void setRenderer(std::unique_ptr<Renderer> renderer);
    // Music and effects; the director advances its clocks once a frame. Null until the launcher sets one.
    AudioEngine* getAudioEngine() const { return _audio.get(); }
    void setAudioEngine(std::unique_ptr<AudioEngine> audio);

    /* SCENES */
    Scene* getRunningScene() const { return _runningScene.get(); }
    void runWithScene(const std::shared_ptr<Scene>& scene);
    // Takes effect at the start of the next frame; the old scene leaves the stage then.
    void replaceScene(const std::shared_ptr<Scene>& scene);
    // Asks the loop to stop after the current frame; the running scene leaves the stage.
    void end();
    bool isEnded() const { return _ended; }
    // Drops the scene, every action, timer and listener, the renderer and the audio: a freshly made director.
    void reset();

    /* FRAME */
    // One frame: switches to a pending scene, advances time by dt seconds, draws.
    void mainLoop(float dt);
    void drawScene();
    std::uint64_t getTotalFrames() const { return _totalFrames; }
    double getTotalTime() const { return _totalTime; }
    float getDeltaTime() const { return _deltaTime; }
    // How long the last finished frame took on the game-loop thread, for frame-time benchmarks: by the wall clock,
    // and in processor time of that thread alone (its work, without the time the system gave other programs).
    double getLastFrameSeconds() const { return _lastFrameSeconds; }
    double getLastFrameCpuSeconds() const { return _lastFrameCpuSeconds; }
    const Color4B& getClearColor() const { return _clearColor; }
    void setClearColor(const Color4B& color) { _clearColor = color; }

    /* SCREEN */
    // The window size in pixels at start and the fit rule; visible size and origin follow.
    void setFrameSize(const Size& windowPixels);
    // The window was resized while the game runs. Scenes are laid out once, for the area the fit rule gave at
    // start, so that area is kept and shown whole at one scale in the middle of the window, with bars beside it
    // or above and below it.
    void resizeFrame(const Size& windowPixels);
    const Size& getFrameSize() const { return _frameSize; }
    void setResolutionPolicy(ResolutionPolicy policy);
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    // The design-resolution area the window shows (FIXED_WIDTH may show more or less height than 1080).
    const Size& getWinSize() const { return _winSize; }
    const Size& getVisibleSize() const { return _visibleSize; }
    const Vec2& getVisibleOrigin() const { return _visibleOrigin; }
    // The part of the window the visible area is shown in (pixels from the window's top-left): the whole window
    // until a resize.
    const Rect& getViewport() const { return _viewport; }
    // Window pixel (y down from the top-left) to design coordinates (y up), and back.
    Vec2 windowToDesign(const Vec2& pixel) const;
    Vec2 designToWindow(const Vec2& point) const;
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    /* INPUT */
    // Touches and keys as the platform reports them, in design coordinates.
    void handleTouch(EventDispatcher::TouchPhase phase, int id, const Vec2& designPoint);
    void handleKey(KeyCode key, bool pressed);
    // Ends every touch still down (window focus lost, scene switch).
    void cancelAllTouches();

private:
    void applyPendingScene();
    // Takes the scene off stage once end() was asked for; true when it was.
    bool finishIfEnded();
    void updateViewport();

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<AudioEngine> _audio;

    std::shared_ptr<Scene> _runningScene;
    std::shared_ptr<Scene> _nextScene;
    bool _ended = false;

    std::uint64_t _totalFrames = 0;
    double _totalTime = 0.0;
    float _deltaTime = 0.0f;
    double _lastFrameSeconds = 0.0;
    double _lastFrameCpuSeconds = 0.0;
    Color4B _clearColor{0, 0, 0, 255};

    ResolutionPolicy _policy = ResolutionPolicy::FIXED_WIDTH;
    Size _frameSize = DESIGN_SIZE;
    Size _winSize = DESIGN_SIZE;
    Size _visibleSize = DESIGN_SIZE;
    Vec2 _visibleOrigin;
    bool _resized = false;
    Rect _viewport{Vec2{}, DESIGN_SIZE};
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;

    std::vector<std::unique_ptr<Touch>> _touches;
};

}  // namespace eng
