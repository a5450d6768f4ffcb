/*
 * Adds an empty sprite in construct and loads the skeleton in init, so _body has the sprite to
 * fall back on when no skeleton loads.
 */
#include "app/game/object/skin/normal_skin.h"

#include "app/game/object/object.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"

void NormalSkin::construct(Object* owner, const morvix::Value& args) {
    SkinBase::construct(owner, args);
    _sprite = eng::Node::create<eng::Sprite>();
    _object->_node->addChild(_sprite);
}

void NormalSkin::init(const morvix::Value& data) {
    if (data.isTable()) loadFromConfig(data);
    _body = _skeleton ? std::static_pointer_cast<eng::Node>(_skeleton) : std::static_pointer_cast<eng::Node>(_sprite);
}
