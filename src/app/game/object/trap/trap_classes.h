// The trap classes the object registry can make by class name (pool "trap").
#pragma once

#include "app/game/other/type_factory.h"

class Base;

void registerTrapClasses(TypeFactory<Base>& classes);
