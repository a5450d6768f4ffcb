// The tower classes the object registry can make by class name (pool "tower"): every kind a level can build.
#pragma once

#include "app/game/other/type_factory.h"

class Base;

void registerTowerClasses(TypeFactory<Base>& classes);
