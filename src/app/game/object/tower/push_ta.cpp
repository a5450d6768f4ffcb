#include "app/game/object/tower/push_ta.h"

namespace {

// Re-sorted from its first update; it starts just above the floor.
constexpr int kAttachZOrder = 1;

}  // namespace

void PushTa::init(const morvix::Value& data) {
    DirectedTower::init(data);
    _group = Group::Player;
    createSkin("PushTaSkin", data);
    attachNode(kAttachZOrder, data);
    createSkill("PushAttack", data);
    faceAsPlaced(data);
}
