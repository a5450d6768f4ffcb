// The shells and beams the towers' skills fire, as the object registry makes them by class name (pool "trap").
#pragma once

#include "app/game/other/type_factory.h"

class Base;

void registerShellClasses(TypeFactory<Base>& classes);
