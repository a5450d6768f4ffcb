/*
 * Runs the part of a drag that towers and traps share. The constructor makes the highlight and
 * pauses the game; the derived constructor then has to call makeGhost, since the later steps use
 * _ghost unchecked. updateTargetNo follows the ghost, and remove() ends the drag by calling the
 * derived build() and tearDown() before the game resumes.
 */
#include "app/ui/wdiget/build_wdiget.h"

#include "app/game/game_ctrl.h"
#include "app/game/game_model.h"
#include "app/game/other/enum.h"
#include "app/ui/game_ui/game_hud.h"
#include "app/ui/wdiget/map_cells.h"
#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

namespace {

constexpr int kGhostZ = -10;
constexpr float kResumeDelay = 0.02f;
constexpr eng::Color3B kGreen{0, 187, 0};

bool isLuckLevel() {
    return g_gameModel->_lvType == static_cast<int>(LvType::LuckLv);
}

}  // namespace

BuildWdiget::BuildWdiget(int tid, int highlightZ) : _tid(tid) {
    GameHud* hud = g_gameModel->_gameUILayer;
    _targetBrick = morvix::pFactory::spriteCreate("add_icon.png");
    if (_targetBrick && hud != nullptr) {
        _targetBrick->setVisible(false);
        _targetBrick->setScale(2.2f);
        _targetBrick->setColor(kGreen);
        _targetBrick->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::ScaleTo::create(0.5f, 2.25f), eng::ScaleTo::create(0.5f, 2.2f)})));
        hud->addChild(_targetBrick, highlightZ);
    }
    // _canResume records that this drag did the pausing, so a pause that was already there is left
    // alone.
    if (!g_gameModel->_gameIsPause && !isLuckLevel()) {
        _canResume = true;
        g_gameCtrl->UIPause();
    }
}

// Covers a drag dropped without remove(); it builds nothing.
BuildWdiget::~BuildWdiget() {
    if (_ghost) _ghost->removeFromParent();
    if (_targetBrick) _targetBrick->removeFromParent();
}

void BuildWdiget::makeGhost(const morvix::Value& properties) {
    GameHud* hud = g_gameModel->_gameUILayer;
    _ghost = morvix::pFactory::spriteCreate(std::string(properties["name"].asString()) + "_icon.png");
    // An empty sprite stands in for a missing picture, so _ghost is never null afterwards.
    if (!_ghost) _ghost = eng::Node::create<eng::Sprite>();
    if (hud != nullptr) hud->addChild(_ghost, kGhostZ);
}

// _endPos is in HUD space and cells are in map space: (500, 300) with an origin of (100, 60) looks
// up (400, 240).
std::optional<int> BuildWdiget::targetCell() const {
    return map_cells::cellAt(_endPos - map_cells::origin());
}

void BuildWdiget::updateTargetNo() {
    _endPos = _ghost->getPosition();
    std::optional<int> cell = targetCell();
    // A forbidden cell is treated like no cell, for the highlight and for targetChanged alike.
    if (cell && !checkCanBuild(*cell)) cell.reset();
    if (_targetBrick) {
        _targetBrick->setVisible(cell.has_value());
        if (cell) _targetBrick->setPosition(map_cells::centreOf(*cell) + map_cells::origin());
    }
    targetChanged(cell);
}

void BuildWdiget::remove() {
    // A second call must not build or pay again.
    if (_finished) return;
    _finished = true;
    // build() works from _endPos, so the last position is read before the ghost goes.
    _endPos = _ghost->getPosition();
    _ghost->removeFromParent();
    if (_targetBrick) _targetBrick->removeFromParent();
    build();
    tearDown();
    if (!_canResume || !g_gameModel->_gameIsPause || isLuckLevel()) return;
    GameHud* hud = g_gameModel->_gameUILayer;
    if (hud == nullptr) {
        g_gameCtrl->UIResume();
        return;
    }
    // On the HUD, whose actions a battle pause never freezes.
    hud->runAction(eng::Sequence::create({eng::DelayTime::create(kResumeDelay), eng::CallFunc::create([] {
                                              if (g_gameCtrl != nullptr) g_gameCtrl->UIResume();
                                          })}));
}
