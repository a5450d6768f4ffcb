#include "app/game/object/tower/chuan_ci_ta.h"

#include "app/game/center/zorder_center.h"

namespace {

// Stands over its neighbours at the same height, so a spike leaving it is drawn under it.
constexpr float kHeight = 5.0f;

}  // namespace

void ChuanCiTa::init(const morvix::Value& data) {
    DirectedTower::init(data);
    _group = Group::Player;
    createSkin("ChuanciTaSkin", data);
    _h = kHeight;
    attachNode(g_zorderCenter->getZorder(posOf(data).y, kHeight), data);
    createSkill("ChuanCiAttack", data);
    faceAsPlaced(data);
    _isBrick = true;
}
