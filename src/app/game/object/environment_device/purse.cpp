#include "app/game/object/environment_device/purse.h"

#include "app/game/center/award_center.h"
#include "engine/scene/sprite.h"
#include "morvix/package_factory.h"

void Purse::construct(Object* owner, const morvix::Value& args) {
    EnvDeviceBase::construct(owner, args);
    // A purse on the award layer has its instance's award record; one bound to a box has none and carries its
    // coins as a property of its own map object.
    const morvix::Value& award = args["award"];
    _coin = static_cast<int>(award.isTable() ? award["coin"].asInt() : _tiledData["coin"].asInt());
    addToWorld(0);
    _node->addChild(morvix::pFactory::spriteCreate("tool_jinbi.png"));
}

void Purse::update(float dt) {
    EnvDeviceBase::update(dt);
    if (!_isLive || _inFlyAct || !heroStandsHere()) return;
    if (g_awardCenter != nullptr) g_awardCenter->addAward("coin", _coin);
    die();
    floatUp(*this, "gold_gameui.png");
}
