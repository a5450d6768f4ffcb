// The classes of the piercing, fan, punch, hook, speed-up, plank-bridge and laser towers, with their skills, the
// spike and the beams, which the object registry makes by class name.
#pragma once

#include "app/game/other/type_factory.h"

class Base;

void registerTowerKindClasses(TypeFactory<Base>& classes);
