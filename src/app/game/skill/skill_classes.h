// The skill classes the object registry can make by class name (pool "skill").
#pragma once

#include "app/game/other/type_factory.h"

class Base;

void registerSkillClasses(TypeFactory<Base>& classes);
