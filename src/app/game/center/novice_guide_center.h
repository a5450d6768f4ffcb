// What the battle director and the battle interface ask of the tutorial: run every frame with the raw step (it
// counts time while the battle is paused), drop its steps at the end, gate the HUD's buttons, end a step that any
// touch may end, and say whether it holds the hero.
#pragma once

class NoviceGuideCenter {
public:
    virtual ~NoviceGuideCenter() = default;
    virtual void update(float dt) = 0;
    virtual void clear() = 0;
    // False while a step forbids the HUD's pause, start, back and restart.
    virtual bool isAllowUIOpt() const = 0;
    // Ends the running step when any touch may end it.
    virtual void forceOver() = 0;
    // Called once when the briefing panels before a battle have closed: the level's lesson may begin.
    virtual void exec() {}
    // Ends the running step and gives back the pause it took.
    virtual void over() {}

    int _playerBehaviourStatus = 0;  // 1 while a step holds the hero
    bool _cardBuffNovice = false;    // true while the bonus-card lesson is on screen over the start panel
};

inline NoviceGuideCenter* g_noviceGuideCenter = nullptr;
