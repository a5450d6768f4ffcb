/*
 * Runs a level's tutorial as a chain in which a started step is followed by number _stage + 1:
 * addWaitGuide queues steps, makeDue arms the next one with its delay, and update counts that down
 * and starts it. A running step ends through over, by its time-out, a touch or a lesson's check,
 * and that end arms the follower if it is already queued. The lessons object decides when to queue
 * and end steps, while this side keeps their pieces, the pause, the saved build marks and the hold
 * on map touches.
 */
#include "app/game/center/novice_guide_center.h"

#include <string>

#include "app/game/center/config_center.h"
#include "app/game/center/novice_guide_lessons.h"
#include "app/game/center/player_interaction_center.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/main_model.h"
#include "app/ui/game_ui/game_hud.h"
#include "app/ui/wdiget/map_cells.h"

NoviceGuideCenter::NoviceGuideCenter() {
    _level = g_mainModel != nullptr ? g_mainModel->_tollgateId : 0;
    _playerBehaviourStatus = _level == 1 ? 1 : 0;
    _lessons = std::make_unique<NoviceGuideLessons>(*this);
}

// Defaulted here, where NoviceGuideLessons is a complete type: the header only declares it, and
// the unique_ptr could not delete it there.
NoviceGuideCenter::~NoviceGuideCenter() = default;

/* WHAT THE BATTLE ASKS */

void NoviceGuideCenter::exec() {
    if (_open) _lessons->exec();
}

void NoviceGuideCenter::update(float dt) {
    if (!_open) return;
    // A step whose record has no positive time never times out; it waits for a touch or a lesson's
    // check.
    if (_isRunning && stepTime() > 0.0) {
        _elapse += dt;
        if (_elapse > stepTime()) over();
    }
    if (!_isRunning && _nextGuide > 0) {
        _delay -= dt;
        // The delay has to fall below zero: 1.2 at frames of 0.5 goes 0.7, 0.2, -0.3 and starts
        // the step in the third frame.
        if (_delay < 0.0) {
            nextGuide();
            // Cleared after the start: while it is non-zero addWaitGuide arms nothing, so a step
            // queued by the start action just waits in the list.
            _nextGuide = 0;
            _delay = 0.0;
        }
    }
    followMap();
    _lessons->update();
}

void NoviceGuideCenter::clear() {
    _nodeList.clear();
    _followed.clear();
    _guideList.clear();
    _elapse = 0.0;
}

void NoviceGuideCenter::forceOver() {
    if (_isRunning && _data["force"].asInt() == 0) over();
}

void NoviceGuideCenter::over(bool noResume) {
    if (!_isRunning) return;
    removeAllNode();
    _isAllowUiOpt = true;
    if (!noResume && g_gameCtrl != nullptr) g_gameCtrl->resume();
    _isRunning = false;
    // The end action is moved out before it runs, with _isRunning already false: a call of over
    // from inside it returns at once, and makeDue can then fill _codeEnd for the next step.
    if (std::function<void()> end = std::exchange(_codeEnd, {})) end();
    if (_guideList.contains(_stage + 1)) makeDue();
}

/* THE CHAIN */

const morvix::Value& NoviceGuideCenter::steps() {
    // Taken at the first use: the battle loads its copy of the text table after making the tutorial. The triggers
    // queue their steps on every frame, so the level's records are looked up once, not by name each time.
    if (!_steps.isTable() && g_configCenter != nullptr) {
        _steps = g_configCenter->_noviceGuide["Lv" + std::to_string(_level)];
    }
    return _steps;
}

bool NoviceGuideCenter::hasGuide(int stage) {
    return steps()[stage].isTable();
}

void NoviceGuideCenter::addWaitGuide(int stage, Step step) {
    if (!hasGuide(stage)) return;
    // Queuing a stage again replaces its entry, so lessons may repeat the call on every frame.
    // Once the step is due its actions have been copied, and a replacement neither restarts the
    // delay nor changes what runs.
    _guideList[stage] = std::move(step);
    if (!_isRunning && _nextGuide == 0 && _guideList.contains(_stage + 1)) makeDue();
}

void NoviceGuideCenter::makeDue() {
    const Step& due = _guideList.at(_stage + 1);
    _delay = due.delay;
    _codeStart = due.codeStart;
    _codeEnd = due.codeEnd;
    _nextGuide = _stage + 1;
}

void NoviceGuideCenter::nextGuide() {
    const auto entry = _guideList.find(_nextGuide);
    if (entry == _guideList.end()) return;
    // start moves _stage on to the due step, so the erase after it removes the entry just started.
    start(_stage + 1);
    _guideList.erase(_stage);
}

void NoviceGuideCenter::start(int stage) {
    _elapse = 0.0;
    _stage = stage;
    _data = steps()[stage];
    _isAllowUiOpt = false;
    if (g_gameCtrl != nullptr) g_gameCtrl->pause();
    // Runs after the lock and the pause, so the action can lift the lock with unlockUi, and before
    // _isRunning is set, so an over called inside it does nothing.
    if (std::function<void()> begin = std::exchange(_codeStart, {})) begin();
    _isRunning = true;
}

double NoviceGuideCenter::stepTime() const {
    return _data["time"].asNumber();
}

/* SCREEN PIECES */

void NoviceGuideCenter::addCtrl(const std::shared_ptr<eng::Node>& node) {
    if (node) _nodeList.push_back(node);
}

void NoviceGuideCenter::addMapCtrl(const std::shared_ptr<eng::Node>& node, const eng::Vec2& mapPoint, Put put) {
    if (!node) return;
    if (!put) put = [](eng::Node& piece, const eng::Vec2& at) { piece.setPosition(at); };
    put(*node, mapToHud(mapPoint));
    addCtrl(node);
    _followed.push_back({node, mapPoint, std::move(put)});
}

void NoviceGuideCenter::removeAllNode() {
    // Stopped first: a piece's own sequence may end the step, and must not fire once the piece has gone.
    for (const std::shared_ptr<eng::Node>& node : std::exchange(_nodeList, {})) {
        node->stopAllActions();
        node->removeFromParent();
    }
    _followed.clear();
}

eng::Vec2 NoviceGuideCenter::mapToHud(const eng::Vec2& mapPoint) {
    const GameModel* model = g_gameModel;
    // Without a battle layer the map point comes back unchanged; without a HUD the result stays in
    // world coordinates.
    if (model == nullptr || model->_gameLayer == nullptr) return mapPoint;
    const eng::Vec2 screen = model->_gameLayer->convertToWorldSpace(mapPoint);
    return model->_gameUILayer != nullptr ? model->_gameUILayer->convertToNodeSpace(screen) : screen;
}

void NoviceGuideCenter::followMap() {
    for (const Followed& piece : _followed) {
        if (const std::shared_ptr<eng::Node> node = piece.node.lock()) piece.put(*node, mapToHud(piece.mapPoint));
    }
}

/* BUILD PLACES */

void NoviceGuideCenter::restrictMarks(int mark, const std::vector<int>& nos) {
    std::vector<int>& marks = g_gameModel->_tabData;
    // Only the first restriction saves the marks; a second one before the reset would otherwise
    // save restricted marks as the originals.
    if (!_hasSaveTabData) {
        _oriTabData = marks;
        _hasSaveTabData = true;
    }
    for (int& cell : marks) {
        if (cell == mark) cell = 0;
    }
    for (const int no : nos) g_gameModel->setMarkAt(no, mark);
    _restrictedTabData = marks;
}

void NoviceGuideCenter::forceSetTowerTar(const std::vector<int>& nos) {
    restrictMarks(map_cells::kTowerPlace, nos);
}

void NoviceGuideCenter::forceSetTrapTar(const std::vector<int>& nos) {
    restrictMarks(map_cells::kTrapPlace, nos);
}

void NoviceGuideCenter::resetTabData() {
    if (!_hasSaveTabData) return;
    std::vector<int>& marks = g_gameModel->_tabData;
    for (std::size_t i = 0; i < marks.size() && i < _oriTabData.size(); ++i) {
        // A place mark blanked to 0 by the restriction and still 0 gets its old value back; one
        // that other code has since set to 3 stays 3.
        if (marks[i] == _restrictedTabData[i]) marks[i] = _oriTabData[i];
    }
    _hasSaveTabData = false;
}

/* MAP TOUCHES */

void NoviceGuideCenter::holdMap(bool hold) {
    _holdsMap = hold;
    if (g_playerInteraction != nullptr) g_playerInteraction->setInter(!hold);
}

bool NoviceGuideCenter::holdsMap() const {
    return _holdsMap && g_playerInteraction != nullptr && !g_playerInteraction->_enableInter;
}

void NoviceGuideCenter::releaseMap() {
    if (_holdsMap) holdMap(false);
}
