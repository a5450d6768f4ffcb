/*
 * Moves award pictures with engine actions. flyInto brings a pickup in from the screen centre and
 * holds _inFlyAct true until it lands; floatUp sends up a separate sprite that removes itself.
 */
#include "app/game/object/environment_device/award_pickup.h"

#include "app/game/game_layer.h"
#include "app/game/game_model.h"
#include "app/game/object/object.h"
#include "engine/action/actions.h"
#include "engine/core/director.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

namespace {

constexpr double kFlyLift = 1000.0;  // draw-order height term while flying
constexpr float kFloatTime = 0.5f;
constexpr float kFloatRise = 250.0f;
constexpr std::uint8_t kFloatOpacity = 20;

}  // namespace

void AwardPickup::flyInto(Object& self, const eng::Vec2& place) {
    _inFlyAct = true;
    // The callback takes off the same amount, so a height of 32 goes to 1032 and back to 32.
    self._h += kFlyLift;
    const eng::Director& director = eng::Director::getInstance();
    const eng::Vec2 centre = director.getVisibleOrigin() +
                             eng::Vec2{director.getVisibleSize().width / 2.0f, director.getVisibleSize().height / 2.0f};
    eng::Node& node = *self._node;
    // The centre is in world coordinates while a node's position is relative to its parent, hence
    // the conversion.
    node.setPosition(node.getParent() != nullptr ? node.getParent()->convertToNodeSpace(centre) : centre);
    node.runAction(eng::Sequence::create({eng::MoveTo::create(kFlyTime, place), eng::CallFunc::create([this, &self] {
                                              self._h -= kFlyLift;
                                              _inFlyAct = false;
                                          })}));
}

void AwardPickup::floatUp(const Object& self, const std::string& image, float scale) {
    GameLayer* world = g_gameModel->_gameLayer;
    auto sprite = morvix::pFactory::spriteCreate(image);
    if (world == nullptr || !sprite) return;
    sprite->setScale(scale);
    sprite->setPosition(self.getPosition());
    world->addChild(sprite, self._node->getLocalZOrder() + 1);
    // Fade and rise run side by side for half a second, then the sprite leaves. It is a child of
    // the world, so it does not depend on the pickup's node staying.
    sprite->runAction(eng::Sequence::create({eng::Spawn::create({eng::FadeTo::create(kFloatTime, kFloatOpacity),
                                                                 eng::MoveBy::create(kFloatTime, {0.0f, kFloatRise})}),
                                             eng::RemoveSelf::create()}));
}
