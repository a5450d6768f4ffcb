// The main controller: runs the start-up sequence, owns the one per-frame engine callback and the global update
// slot through which battle receivers get every frame's step.
#pragma once

#include <functional>
#include <memory>

#include "morvix/event_slot.h"

class GlobalVar;
class LangConfig;

class MainCtrl {
public:
    static constexpr const char* kClassName = "MainController";

    MainCtrl();
    ~MainCtrl();
    MainCtrl(const MainCtrl&) = delete;
    MainCtrl& operator=(const MainCtrl&) = delete;

    // Seeds the random generator, creates the singletons and the text tables, registers the frame callback and asks
    // for the first scene.
    void start();
    // Every frame: clears the audio centre's refusal flags, then fires the update slot with dt.
    void update(float dt);

    /* BATTLE */
    // Stores the level, creates the battle singletons and asks for the battle scene through the loading scene.
    // A level whose data fails the data check is refused with the check's lines, and false is returned: the caller
    // stays where it is.
    bool enterGame(int tollgateId, bool isRePlay = false);

    /* UPDATE SLOT */
    // func is called with dt every frame until unscheduleUpdate(target).
    void scheduleUpdate(const void* target, std::function<void(float)> func);
    // The target's own update(dt) is called every frame.
    template <class T>
    void scheduleUpdate(T* target) {
        scheduleUpdate(static_cast<const void*>(target), [target](float dt) { target->update(dt); });
    }
    void unscheduleUpdate(const void* target);

    std::unique_ptr<morvix::EventSlot<float>> _updateSlot;

private:
    std::unique_ptr<GlobalVar> _globals;
    std::unique_ptr<LangConfig> _langConfig;
    bool _frameCallback = false;
};

inline MainCtrl* g_mainCtrl = nullptr;
