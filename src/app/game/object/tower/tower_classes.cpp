#include "app/game/object/tower/tower_classes.h"

#include "app/game/object/tower/xiao_pao_ta.h"
#include "app/game/object/tower/yin_bo_ta.h"

void registerTowerClasses(TypeFactory<Base>& classes) {
    classes.registerClass("XiaoPaoTa", [] { return std::make_unique<XiaoPaoTa>(); });
    classes.registerClass("YinBoTa", [] { return std::make_unique<YinBoTa>(); });
}
