/*
 * Looks through the enemies on its own cell on each update and posts the slow to those on the
 * ground that aren't marked as in glue yet. The packet is filled once in construct and shared by
 * all posts.
 */
#include "app/game/object/trap/glue_floor.h"

#include "app/game/game_model.h"
#include "engine/action/action.h"
#include "engine/scene/sprite.h"
#include "morvix/frame_animation.h"
#include "morvix/package_factory.h"

void GlueFloor::construct(Object* owner, const morvix::Value& args) {
    TrapBase::construct(owner, args);
    _percentSpend = dataNumber("percentSpend", 1.0);
    _packet = morvix::Value::newTable();
    _packet.set("percentSpend", _percentSpend);
    auto sprite = morvix::pFactory::spriteCreate("tool_gluefloor_1_1.png");
    sprite->runAction(morvix::createFramesAni("tool_gluefloor_1_%d.png", 7, true));
    _node->addChild(sprite);
    _isBrick = true;
    placeOnWorld(-1);
}

void GlueFloor::update(float dt) {
    TrapBase::update(dt);
    for (const auto& [id, enemy] : g_gameModel->queryEnemyByNo(_posNo)) {
        // The mark is read from the enemy, so one that walks onto a neighbouring glue tile while
        // still marked gets no second post.
        if (onGround(*enemy) && !enemy->getStatus(StatusSlot::inGlueFloor)["isIn"].truthy()) {
            post(*enemy, "inGlueFloor", "InGlueFloorCtrl", _packet);
        }
    }
}
