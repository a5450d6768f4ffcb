// The controller classes the object registry can make by class name (pool "ctrl").
#pragma once

#include "app/game/other/type_factory.h"

class Base;

// The runner and the listeners alone, for tests that put stand-ins in place of the jobs.
void registerRunnerClasses(TypeFactory<Base>& classes);
// Those and every job.
void registerControlClasses(TypeFactory<Base>& classes);
