/*
 * Builds the fan from a skin, a pedestal and a blade that spins without end. The blade is a child
 * of the skin's picture, so turning the picture to the facing carries the blade along.
 */
#include "app/game/object/tower/dian_feng_shan.h"

#include "app/game/object/skin/skin_base.h"
#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

namespace {

constexpr eng::Vec2 kBladeAt{37.0f, 60.0f};
constexpr float kTurnTime = 0.4f;

}  // namespace

void DianFengShan::init(const morvix::Value& data) {
    DirectedTower::init(data);
    _group = Group::Player;
    createSkin("NorTowerSkin", data);
    attachNode(kZorder, data);
    createSkill("TuiJinAttack", data);
    addPedestal(data);
    _blade = morvix::pFactory::spriteCreate("tower_dianfengshan_1_component.png");
    _blade->setPosition(kBladeAt);
    // One full turn in 0.4 seconds, or 2.5 turns a second.
    _blade->runAction(eng::RepeatForever::create(eng::RotateBy::create(kTurnTime, 360.0f)));
    if (eng::Node* picture = turnedNode()) picture->addChild(_blade);
    // A fan the player builds keeps its picture unturned, blowing left, until the chooser turns it.
    _dir = Direction::Left;
    if (data["tiledData"].isTable()) {
        // False leaves the skill's working switch untouched; only the facing is taken, and setDir
        // then passes it on.
        takeMapFacing(data, false);
        setDir(_dir);
    }
}

// Null without a skin or a picture; setDir then turns nothing.
eng::Node* DianFengShan::turnedNode() const {
    return _skin != nullptr ? _skin->_sprite.get() : nullptr;
}

void DianFengShan::destroy() {
    _blade.reset();
    DirectedTower::destroy();
}
