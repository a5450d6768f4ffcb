// The scripted tutorial of a battle: a chain of numbered steps of the level's lesson. A running step holds one count
// of the battle's pause and locks the HUD's pause, start, back and restart; it shows pieces that go when it ends.
// The battle director runs it every frame with the raw step, so its delays and time-outs count during a pause.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/vec2.h"
#include "morvix/value.h"

namespace eng {
class Node;
}
class NoviceGuideLessons;

class NoviceGuideCenter {
public:
    // A queued step: the seconds between becoming due and starting, what its start builds and what its end undoes.
    struct Step {
        double delay = 0.0;
        std::function<void()> codeStart;
        std::function<void()> codeEnd;
    };

    // Reads the level chosen in the main model: the first level starts with the hero bound.
    NoviceGuideCenter();
    virtual ~NoviceGuideCenter();
    NoviceGuideCenter(const NoviceGuideCenter&) = delete;
    NoviceGuideCenter& operator=(const NoviceGuideCenter&) = delete;

    /* WHAT THE BATTLE ASKS */
    // When the briefing closes: the first level's opening steps.
    virtual void exec();
    // The time-out of the running step, the start of the due one, then the lessons' checks.
    virtual void update(float dt);
    // Drops the pieces' list and the queue; the battle scene takes the pieces with it.
    virtual void clear();
    // False while a step forbids the HUD's pause, start, back and restart.
    virtual bool isAllowUIOpt() const { return _isAllowUiOpt; }
    // Ends the running step when any touch on the map may end it.
    virtual void forceOver();
    // Ends the running step; noResume keeps its pause count for a later step to give back. Without a running step
    // it does nothing, so a late caller cannot give back a count it never took.
    virtual void over(bool noResume = false);

    /* THE CHAIN */
    // Ignored when the text table of the language has no record for that step of the level.
    void addWaitGuide(int stage, Step step);
    bool hasGuide(int stage = 1);
    void nextGuide();
    // A start action's leave for the HUD's buttons during its step.
    void unlockUi() { _isAllowUiOpt = true; }
    bool isRunning() const { return _isRunning; }
    bool isIdle() const { return !_isRunning; }
    // The level the lessons serve: the battle's.
    int level() const { return _level; }
    // The record of the running step: its caption, "time" and "force".
    const morvix::Value& data() const { return _data; }

    /* SCREEN PIECES: removed, with their actions stopped, when the running step ends */
    void addCtrl(const std::shared_ptr<eng::Node>& node);
    // The same for a piece over a point of the map: it stays over that point as the map scrolls.
    void addMapCtrl(const std::shared_ptr<eng::Node>& node, const eng::Vec2& mapPoint);
    void removeAllNode();
    // Where a point of the map (a cell centre) shows on the HUD, the scroll added.
    static eng::Vec2 mapToHud(const eng::Vec2& mapPoint);

    /* BUILD PLACES: for one step, towers or road traps only on the listed cells */
    void forceSetTowerTar(const std::vector<int>& nos);
    void forceSetTrapTar(const std::vector<int>& nos);
    // Gives back the marks as they were before the first restriction, keeping each change other code made since.
    void resetTabData();

    /* MAP TOUCHES */
    // Switches the battle's map touches off (true) or on again, noting that the tutorial holds them.
    void holdMap(bool hold);
    // The tutorial switched map touches off and they are still off.
    bool holdsMap() const;
    // Switches map touches on again if the tutorial switched them off, leaving other code's switch alone.
    void releaseMap();

    /* STATE, read in place */
    bool _open = true;
    bool _cardBuffNovice = false;
    int _stage = 0;
    bool _firstSpringTeach = false;
    int _playerBehaviourStatus = 0;  // 1 while the hero stands bound

private:
    struct Followed {
        std::weak_ptr<eng::Node> node;
        eng::Vec2 mapPoint;
    };

    void start(int stage);
    void makeDue();
    const morvix::Value& steps();
    void followMap();
    void restrictMarks(int mark, const std::vector<int>& nos);
    double stepTime() const;

    int _level = 0;
    bool _isAllowUiOpt = true;
    bool _isRunning = false;
    bool _holdsMap = false;
    double _elapse = 0.0;
    double _delay = 0.0;
    int _nextGuide = 0;
    std::map<int, Step> _guideList;
    std::function<void()> _codeStart;
    std::function<void()> _codeEnd;
    std::vector<std::shared_ptr<eng::Node>> _nodeList;
    std::vector<Followed> _followed;
    std::vector<int> _oriTabData;
    // The marks as the restrictions left them: a cell that differs at the restore was changed by other code.
    std::vector<int> _restrictedTabData;
    bool _hasSaveTabData = false;
    morvix::Value _data;
    morvix::Value _steps;  // the level's records in the language's text table
    std::unique_ptr<NoviceGuideLessons> _lessons;
};

inline NoviceGuideCenter* g_noviceGuideCenter = nullptr;
