// The whole utility library in one include, for code that uses much of it.
#pragma once

#include "morvix/assert.h"
#include "morvix/auto_create.h"
#include "morvix/common_math.h"
#include "morvix/data_module.h"
#include "morvix/data_table.h"
#include "morvix/event_slot.h"
#include "morvix/frame_animation.h"
#include "morvix/list.h"
#include "morvix/log.h"
#include "morvix/package_factory.h"
#include "morvix/queue.h"
#include "morvix/serialize.h"
#include "morvix/table.h"
#include "morvix/table_functions.h"
#include "morvix/value.h"
#include "morvix/widget.h"
