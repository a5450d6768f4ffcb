// The controller classes the object registry can make by class name (pool "ctrl").
#pragma once

#include "app/game/other/type_factory.h"

class Base;

void registerControlClasses(TypeFactory<Base>& classes);
