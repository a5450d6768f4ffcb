/*
 * Shows one sprite as both the picture and the body, hung under the owner's node.
 */
#include "app/game/object/skin/test_skin.h"

#include "app/game/object/object.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

void TestSkin::construct(Object* owner, const morvix::Value& args) {
    SkinBase::construct(owner, args);
    _sprite = morvix::pFactory::spriteCreate("norsoldier_run_1.png");
    _body = _sprite;
    _object->_node->addChild(_sprite);
    // The skin and its object get the same size.
    _object->_collideSize = _collideSize = {90.0f, 90.0f};
}
