// The battle director: builds the battle in a fixed order, runs each frame (what runs with the battle's scaled
// clock, what runs only while paused, what runs always), keeps the counted and the forced pause apart, and decides
// and ends the battle: win, loss with its one revival, exit and restart.
#pragma once

#include <string_view>

#include "morvix/value.h"

class GameCtrl {
public:
    // Nodes tagged this or above keep their actions running while the battle is paused.
    static constexpr int ThresholdTag = 100000;

    // What a battle came to, for the driver's state line.
    enum class Result { running, won, lost };

    GameCtrl();

    /* BATTLE */
    // Once per battle, when the world layer enters the stage.
    void start();
    // One frame; dt is the raw step in seconds.
    void update(float dt);
    void setTimeScale(double scale);
    // Releases the stage runner.
    void clear();

    /* PAUSE */
    // Counted: every resume answers one pause; the battle runs again when the count is back at 0.
    void pause(int tag = 0);
    void resume();
    // The full-screen bomb's freeze, apart from the count and the HUD: a counted resume ends it too, while its own
    // resume leaves a counted pause standing.
    void forcePause();
    void forceResume();
    // The HUD's pause and start handlers, as if their buttons were released, without the button sound.
    void UIPause();
    void UIResume();
    void PauseAllAction();
    void ResumeAllAction();

    /* WORLD BUILDING */
    void createAward(const morvix::Value& objects);
    void createAwardByStage(int stage);
    void createEnvDev(const morvix::Value& objects);
    void createTower(const morvix::Value& objects);
    void createTrap(const morvix::Value& objects);
    void createPlayer();

    /* BATTLE END */
    void gameWin();
    void gameOver();
    void reborn();
    // Ends the battle's modules; the caller changes the scene or enters the next level.
    void exitGame();
    // Ends the battle's modules and enters the same level again as a replay. Destroys this director.
    void restart();

    Result result() const { return _gameIsFinish ? _result : Result::running; }
    // The scaled step of the most recent unpaused frame, kept across battles.
    static double lastScaledStep();

    bool _gameIsFinish = false;
    bool _isLuckLv = false;

private:
    void runningFrame(float dt);
    void idleSwitch(double step);
    void pathWarningTimer(double step);
    // The world's actions and the skeletons of the hero and the live enemies.
    void freeze(bool paused);
    void setPaused(bool paused);
    // Award-layer objects passing the selection, made into boxes and their sealed contents.
    void buildAwards(const morvix::Value& objects, bool (*selected)(int stage, int wanted), int wanted, bool flyIn);
    void createLayerObjects(const morvix::Value& objects, std::string_view layer, std::string_view table);
    void endAfterDelay(bool isWin);

    Result _result = Result::running;
    // The prevPos mark the frame wipes every enemy's to; one shared record that nothing changes.
    morvix::Value _clearedPrevPos;
};

inline GameCtrl* g_gameCtrl = nullptr;
