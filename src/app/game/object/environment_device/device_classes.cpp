/*
 * Connects the level devices to code that works through Base and Object. Each device is registered
 * under a name with a function that makes a fresh one, and two tutorial questions get their
 * answers installed as hooks. This has to run before a device is made by name or a lesson reads
 * its hook.
 */
#include "app/game/object/environment_device/device_classes.h"

#include "app/game/center/novice_guide_lessons.h"
#include "app/game/object/environment_device/box.h"
#include "app/game/object/environment_device/chuan_song_men.h"
#include "app/game/object/environment_device/conveyor.h"
#include "app/game/object/environment_device/devour_device.h"
#include "app/game/object/environment_device/draw_bridge.h"
#include "app/game/object/environment_device/flex_bridge.h"
#include "app/game/object/environment_device/purse.h"
#include "app/game/object/environment_device/rotate_bridge1.h"
#include "app/game/object/environment_device/switch.h"
#include "app/game/object/environment_device/throw_device.h"
#include "app/game/object/environment_device/water_box.h"
#include "app/game/object/environment_device/yazha_device.h"
#include "app/game/object/environment_device/zhu_qing_ting.h"

namespace {

template <class Device>
void add(TypeFactory<Base>& classes, std::string_view name) {
    // The lambda captures nothing, so it can be kept and called long after registration; each call
    // makes a new device owned by whoever receives the pointer.
    classes.registerClass(name, [] { return std::make_unique<Device>(); });
}

}  // namespace

void registerDeviceClasses(TypeFactory<Base>& classes) {
    add<Switch>(classes, "Switch");
    add<Conveyor>(classes, "Conveyor");
    add<DrawBridge>(classes, "DrawBridge");
    add<FlexBridge>(classes, "FlexBridge");
    add<RotateBridge1>(classes, "RotateBridge1");
    add<ChuanSongMen>(classes, "ChuanSongMen");
    add<DevourDevice>(classes, "DevourDevice");
    add<ThrowDevice>(classes, "ThrowDevice");
    add<YazhaDevice>(classes, "YazhaDevice");
    add<Box>(classes, "Box");
    add<WaterBox>(classes, "WaterBox");
    add<Purse>(classes, "Purse");
    add<ZhuQingTing>(classes, "ZhuQingTing");
    // The tutorial's lessons of the spring and the drawbridge wait on these two.
    g_noviceGuideDeviceReads.springFired = [](const Object& device) {
        // An object of another class gives null from the cast and so answers false.
        const auto* spring = dynamic_cast<const ThrowDevice*>(&device);
        return spring != nullptr && spring->_hasTrigger;
    };
    g_noviceGuideDeviceReads.bridgeOpen = [](const Object& device) {
        const auto* bridge = dynamic_cast<const DrawBridge*>(&device);
        // DrawBridge changes _isOpen in finishChange, so a bridge still extending answers false
        // and one still retracting answers true.
        return bridge != nullptr && bridge->_isOpen;
    };
}
