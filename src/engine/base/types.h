// The engine's value types in one include.
#pragma once

#include "engine/base/affine_transform.h"
#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/base/size.h"
#include "engine/base/vec2.h"
