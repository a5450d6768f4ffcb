// The level-device classes the object registry can make by class name (pool "envdec").
#pragma once

#include "app/game/other/type_factory.h"

class Base;

void registerDeviceClasses(TypeFactory<Base>& classes);
