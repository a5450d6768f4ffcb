/*
 * Stacks arm, fist and base on one body node, at orders 1, 2 and 3, so the base covers the fist
 * and the fist covers the arm.
 */
#include "app/game/object/skin/push_ta_skin.h"

#include "app/game/object/object.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

void PushTaSkin::construct(Object* owner, const morvix::Value& args) {
    TowerSkin::construct(owner, args);
    _body = eng::Node::create();
    _ganzi = morvix::pFactory::spriteCreate("tower_tuisong_ganzi.png");
    // Anchored at its top edge, the arm keeps that end in place when its length changes.
    _ganzi->setAnchorPoint({0.5f, 1.0f});
    _quantou = morvix::pFactory::spriteCreate("tower_tuisong_1.png");
    _jdtbg = morvix::pFactory::spriteCreate("tower_tuisong_dizuo.png");
    _body->addChild(_ganzi, 1);
    _body->addChild(_quantou, 2);
    _body->addChild(_jdtbg, 3);
    addProgressor(*_jdtbg, 42.0f);
    _object->_node->addChild(_body);
}

void PushTaSkin::destroy() {
    _ganzi.reset();
    _quantou.reset();
    _jdtbg.reset();
    TowerSkin::destroy();
}
