/*
 * Ties each actor class name to a maker that returns a newly built object, owned by whoever
 * receives it.
 */
#include "app/game/object/actor/actor_classes.h"

#include "app/game/object/enemy/nor_enemy.h"
#include "app/game/object/roles/test_player.h"

void registerActorClasses(TypeFactory<Base>& classes) {
    classes.registerClass("NorEnemy", [] { return std::make_unique<NorEnemy>(); });
    classes.registerClass("TestPlayer", [] { return std::make_unique<TestPlayer>(); });
}
