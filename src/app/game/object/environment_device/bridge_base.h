// What the switchable bridges share: their tile id and length, the busy flag of a change, the cells they open and
// block in the path finder, and the grounded enemies standing on them when a change begins.
#pragma once

#include <vector>

#include "app/game/object/environment_device/env_device_base.h"
#include "app/game/object/environment_device/switchable_device.h"

class BridgeBase : public EnvDeviceBase, public SwitchableDevice {
public:
    void construct(Object* owner, const morvix::Value& args) override;
    void init(const morvix::Value& args) override;

    bool getIsBusy() const override { return _isBusy; }
    void setIsBusy(bool state) { _isBusy = state; }

    int _length = 0;
    int _tiledId = 0;
    bool _isBusy = false;

protected:
    // The cells of a straight bridge of _length cells centred on the device, stepping by the cell size; a bridge
    // reaching past the map's side has no cell there, not one in the next row.
    std::vector<int> lineCells(bool horizontal) const;
    // The offset of cell i (from 1) from the bridge's centre along its axis.
    float offsetOf(int i, float step) const;
    static void markCells(const std::vector<int>& cells, bool open);
    // Live enemies on the ground in one of the cells, in pool order, by object id.
    static std::vector<int> enemiesOn(const std::vector<int>& cells);
    // The live enemy of that object id, or nullptr.
    static EnemyBase* liveEnemy(int objectId);
};
