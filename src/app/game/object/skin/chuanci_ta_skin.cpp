/*
 * Builds a body node with one sprite, which also takes the progressor, and hangs it below the
 * owner's node once the base construct has bound _object.
 */
#include "app/game/object/skin/chuanci_ta_skin.h"

#include "app/game/object/object.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

void ChuanciTaSkin::construct(Object* owner, const morvix::Value& args) {
    TowerSkin::construct(owner, args);
    _body = eng::Node::create();
    _jdtbg = morvix::pFactory::spriteCreate("tower_chuancita_1.png");
    _body->addChild(_jdtbg, 3);
    addProgressor(*_jdtbg, 62.0f);
    _object->_node->addChild(_body);
}

void ChuanciTaSkin::destroy() {
    _jdtbg.reset();
    TowerSkin::destroy();
}
