/*
 * Makes one sprite from the record's name and level, so "abc" at level 2 loads "tower_abc_2.png",
 * and uses it as both _sprite and _body.
 */
#include "app/game/object/skin/nor_tower_skin.h"

#include "app/game/object/object.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

void NorTowerSkin::construct(Object* owner, const morvix::Value& args) {
    TowerSkin::construct(owner, args);
    _sprite = morvix::pFactory::spriteCreate("tower_" + std::string(args["name"].asString()) + "_" +
                                             args["level"].toString() + ".png");
    _body = _sprite;
    _object->_node->addChild(_sprite);
}
