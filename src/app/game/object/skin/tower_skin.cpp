/*
 * Takes the record's sizes when the skin is made and offers derived skins a horizontal bar to show
 * progress.
 */
#include "app/game/object/skin/tower_skin.h"

#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "morvix/log.h"
#include "morvix/package_factory.h"

void TowerSkin::construct(Object* owner, const morvix::Value& args) {
    SkinBase::construct(owner, args);
    // A failed copy is only logged; the skin stays in use.
    if (!copySizes(args)) {
        morvix::log("tower skin \"" + std::string(args["name"].asString()) + "\": the record lacks collide or theme");
    }
}

void TowerSkin::destroy() {
    _progressor.reset();
    SkinBase::destroy();
}

void TowerSkin::addProgressor(eng::Node& base, float below) {
    _progressor = eng::ProgressTimer::create(morvix::pFactory::spriteCreate("tower_jindutiao.png"));
    _progressor->setType(eng::ProgressTimer::Type::BAR);
    // Midpoint x 0 and a change rate in x alone make the bar grow from its left edge: 50 percent
    // shows the left half at full height.
    _progressor->setMidpoint({0.0f, 0.5f});
    _progressor->setBarChangeRate({1.0f, 0.0f});
    _progressor->setPercentage(100.0f);
    const eng::Size size = base.getContentSize();
    _progressor->setPosition(size.width / 2.0f, size.height - below);
    base.addChild(_progressor, 1);
}
