// What a floor switch asks of the devices it drives (belts and bridges): whether a change runs, and to begin one.
// Each such device files itself in the battle model under its tile-map object id, where the switch finds it.
#pragma once

class Object;

class SwitchableDevice {
public:
    virtual ~SwitchableDevice() = default;
    virtual bool getIsBusy() const = 0;
    // Called only while the device is not busy.
    virtual void startChange() = 0;

protected:
    // Files the device under its tile-map object id.
    static void registerTiledId(int tiledId, Object& device);
};
