/*
 * Fills a class registry with one maker for each skin class listed here, so that a skin can be
 * made from a name held in a string.
 */
#include "app/game/object/skin/skin_classes.h"

#include "app/game/object/skin/chuanci_ta_skin.h"
#include "app/game/object/skin/nor_tower_skin.h"
#include "app/game/object/skin/normal_skin.h"
#include "app/game/object/skin/pull_ta_skin.h"
#include "app/game/object/skin/push_ta_skin.h"
#include "app/game/object/skin/test_skin.h"

// A tower's createSkin looks its skin up by one of these strings, so "PullTaSkin" here must match
// the name PullTa::init passes.
void registerSkinClasses(TypeFactory<Base>& classes) {
    classes.registerClass("NormalSkin", [] { return std::make_unique<NormalSkin>(); });
    classes.registerClass("NorTowerSkin", [] { return std::make_unique<NorTowerSkin>(); });
    classes.registerClass("PushTaSkin", [] { return std::make_unique<PushTaSkin>(); });
    classes.registerClass("PullTaSkin", [] { return std::make_unique<PullTaSkin>(); });
    classes.registerClass("ChuanciTaSkin", [] { return std::make_unique<ChuanciTaSkin>(); });
    classes.registerClass("TestSkin", [] { return std::make_unique<TestSkin>(); });
}
