/*
 * Enters the trap's id with the frame centre in init and withdraws it in die; without a centre,
 * searchDue grants every call.
 */
#include "app/game/object/trap/decimated_trap.h"

#include "app/game/center/dec_frame_center.h"

void DecimatedTrap::init(const morvix::Value& args) {
    TrapBase::init(args);
    if (g_decFrameCenter != nullptr) g_decFrameCenter->addObj(_objectId);
}

void DecimatedTrap::die() {
    TrapBase::die();
    if (g_decFrameCenter != nullptr) g_decFrameCenter->decObj(_objectId);
}

bool DecimatedTrap::searchDue() const {
    return g_decFrameCenter == nullptr || g_decFrameCenter->objIsUpdate(_objectId);
}
