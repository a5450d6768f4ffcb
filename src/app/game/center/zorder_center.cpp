#include "app/game/center/zorder_center.h"

#include "engine/core/director.h"

ZorderCenter::ZorderCenter() : ZorderCenter(eng::Director::getInstance().getVisibleSize().height) {}
