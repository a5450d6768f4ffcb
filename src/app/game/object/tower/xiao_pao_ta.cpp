/*
 * Builds the cannon and turns its barrel on each curAngle event.
 */
#include "app/game/object/tower/xiao_pao_ta.h"

#include "app/game/object/skin/skin_base.h"
#include "engine/scene/node.h"

namespace {

constexpr float kPictureAim = 45.0f;

}  // namespace

void XiaoPaoTa::init(const morvix::Value& data) {
    TowerBase::init(data);
    _group = Group::Player;
    createSkin("NorTowerSkin", data);
    attachNode(kZorder, data);
    addPedestal(data);
    createSkill("XiaoPaoTaAttack", data);
    statusEvent(StatusSlot::curAngle).connect(this, [this](StatusSlot, const morvix::Value&) { rotate(); });
    if (_skin != nullptr && _skin->_body) {
        eng::Node& body = *_skin->_body;
        const eng::Size size = body.getContentSize();
        // Puts the pivot half a width below the top: a picture of 40 by 100 gets y = 1 - 20 / 100
        // = 0.8. The height check avoids a division by zero.
        if (size.height > 0.0f) body.setAnchorPoint({0.5f, 1.0f - size.width * 0.5f / size.height});
    }
    _isBrick = true;
}

// An aim of 90 gives -45 and an aim of 0 gives 45.
void XiaoPaoTa::rotate() {
    if (_skin == nullptr || !_skin->_body) return;
    _skin->_body->setRotation(kPictureAim - static_cast<float>(getStatus(StatusSlot::curAngle).asNumber(0.0)));
}
