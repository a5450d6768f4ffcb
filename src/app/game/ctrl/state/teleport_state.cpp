/*
 * Moves an object to the centre of a target cell after a short delay, with a portal effect at both
 * ends. init() fixes the start and target cells and shows the effects, update() runs the clock and
 * makes the jump, and finish() puzzles enemies around the stored start cell. Control must pass
 * through init() first, as the later steps read the cells and centres it stored.
 */
#include "app/game/ctrl/state/teleport_state.h"

#include "app/game/center/zorder_center.h"
#include "app/game/ctrl/support/battle_cells.h"
#include "app/game/ctrl/support/state_show.h"
#include "app/game/game_ctrl.h"
#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/object/roles/test_player.h"
#include "app/game/other/support_function.h"
#include "engine/action/actions.h"
#include "morvix/assert.h"

namespace {

using morvix::Value;

void showPortalAt(const eng::Vec2& centre) {
    auto effect = state_show::glow("fx_chuansong_%d.png");
    effect->setPosition(centre.x, centre.y + 40.0f);
    // The order is taken from the cell centre's y, not from the raised y of the sprite, so the
    // effect sorts by the ground it stands on.
    g_gameModel->_gameLayer->addChild(effect, g_zorderCenter->getZorder(centre.y, -1.0f));
    effect->runAction(eng::Sequence::create(
        {eng::Animate::create(state_show::animation("fx_chuansong_%d.png", 11, 0.1f)), eng::RemoveSelf::create()}));
}

}  // namespace

void ChuanSongCtrl::init(const Value& data) {
    FZ_ASSERT(_object != nullptr && _object->_isLive, "ChuanSongCtrl:init: obj is error!");
    setState(StateType::ready);
    _type = static_cast<int>(data["type"].asNumber(kItem));
    // The start cell is kept now because by finish() the object normally stands on the target.
    _cNo = battle_cells::cellOf(*_object);
    const Value& pos = data["pos"];
    _tNo =
        g_supFunction->getNoByPoint({static_cast<float>(pos["x"].asNumber()), static_cast<float>(pos["y"].asNumber())});
    _ccpos = g_supFunction->getCenterPointByNo(_cNo);
    _tcpos = g_supFunction->getCenterPointByNo(_tNo);
    _duration = _type == kPortal ? 0.1 : 0.5;
    showPortalAt(_ccpos);
    showPortalAt(_tcpos);
    state_show::sound("sound_chuansong");
}

void ChuanSongCtrl::begin() {
    setState(StateType::running);
}

void ChuanSongCtrl::update(float dt) {
    _elapse += dt;
    // The jump needs more than the full duration: with steps of 0.2 s an item's 0.5 s is passed at
    // the third update (0.6), a portal's 0.1 s at the first.
    if (_elapse > _duration) {
        _object->setStatus(StatusSlot::curBehaviourState, "breath");
        _object->_node->setPosition(_tcpos);
        setState(StateType::finish);
    }
}

// Also a teleport stopped before the hero moved: the enemies near its start are puzzled and the item's use ends in
// the pause all the same.
void ChuanSongCtrl::finish() {
    if (static_cast<const Object*>(g_gameModel->_player) == _object)
        _object->setStatus(StatusSlot::curBehaviourState, false);
    battle_cells::puzzleEnemiesLeftBehind(_cNo, _tNo);
    // A portal lets the battle run on; an item pauses it unless it is paused already.
    if (_type == kItem && !g_gameModel->_gameIsPause) g_gameCtrl->UIPause();
    Control::finish();
}
