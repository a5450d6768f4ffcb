// The actor classes the object registry can make by class name (pools "enemy" and "player").
#pragma once

#include "app/game/other/type_factory.h"

class Base;

void registerActorClasses(TypeFactory<Base>& classes);
