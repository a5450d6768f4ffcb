// Every action in one include, for code that builds action scripts.
#pragma once

#include "engine/action/action.h"
#include "engine/action/animate.h"
#include "engine/action/composite_actions.h"
#include "engine/action/ease_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/look_actions.h"
#include "engine/action/motion_actions.h"
