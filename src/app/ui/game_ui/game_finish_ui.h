// The end-of-level screen: settles the battle's outcome into the player's progress, shows the result with the
// level's three tasks, and offers replay and continue. It stays until a button tears the battle down.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "app/ui/game_ui/finish_record.h"
#include "engine/scene/layer.h"
#include "morvix/value.h"

namespace eng {
class FiniteTimeAction;
class Label;
class SkeletonAnimation;
class Touch;
}  // namespace eng
namespace eng::ui {
class Button;
}

class GameFinishUi : public eng::Layer {
public:
    static constexpr float kActFinishDelay = 0.1f;
    static constexpr float kShowTaskDelay = 0.5f;
    static constexpr float kButtonsTouchableAfter = 0.23f;
    static constexpr int kDialogZ = 1000;

    // Reads the battle singletons, which live until a button tears the battle down; the battle stays paused.
    GameFinishUi();
    std::string_view getClassName() const override { return "GameFinishUi"; }

    // Once, right after construction: decides the result and writes it.
    void setIsWin(bool isWin);
    void rePlayBack();
    void returnBack();
    // Every touch-down no button takes: a tap on an arrow switches between the award view and the task view.
    void changeTips(const eng::Touch& touch);

    bool _isWin = true;
    bool _valid = true;  // cleared by the first accepted press
    int _xxNum = 0;
    std::set<int> _taskFinis;
    morvix::Value _taskIds;
    morvix::Value _taskDatas;
    std::shared_ptr<eng::ui::Button> _replayBtn;
    std::shared_ptr<eng::ui::Button> _continueBtn;
    std::shared_ptr<eng::Node> _taskNode;
    std::shared_ptr<eng::SkeletonAnimation> _spine;        // the result
    std::shared_ptr<eng::SkeletonAnimation> _spinePlayer;  // the hero in the current dress
    // What the battle came to in the player's record; nothing without a record.
    std::optional<FinishRecord> _record;

    /* THE AWARD VIEW of a win */
    std::shared_ptr<eng::Node> _awardNode;
    bool _isShowAward = false;         // the award view is the one shown
    std::optional<eng::Vec2> _larpos;  // the arrows' centres, once they have faded in
    std::optional<eng::Vec2> _rarpos;
    std::shared_ptr<eng::Label> _pearlLabel;
    std::shared_ptr<eng::Label> _goldShellLabel;
    std::function<void()> _goldShellLightActFunc;  // starts the light behind a won gold shell; cleared once used
    int _pearlTotal = 0;
    bool _switchLocked = false;  // for a moment after each switch of views

private:
    void createButtons();
    void createSkeletons();
    // The skeletons, the music and, after a win with two or three stars, the fireworks.
    void playOutcome();
    void yanhuaParticle();
    void firework();
    void actFinish();
    void showTask();
    void awardAct();
    // Adds a bonus amount to the pearl total as it arrives.
    void countUp(int pearls);
    // The bonus cards that multiply pearls fly into the pearl total; gives when the gold shell may rise.
    float flyPearlCards(eng::Vec2 pearlIcon);
    void flyFirstThreeStarPearl(eng::Vec2 pearlIcon);
    void riseGoldShell(float after);
    void showArrows(float after);
    // Stops the effects and plays the button sound, as both buttons do first.
    static void pressSound();
    // A step of the screen run after a delay; it ends with the screen.
    static std::shared_ptr<eng::FiniteTimeAction> after(float seconds, std::function<void()> step);
};
