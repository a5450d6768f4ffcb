// The skin classes the object registry can make by class name (pool "skin").
#pragma once

#include "app/game/other/type_factory.h"

class Base;

void registerSkinClasses(TypeFactory<Base>& classes);
