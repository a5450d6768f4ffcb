// The drag of a tower out of the HUD's tower bar: the ghost with the tower's whole reach, the free places of its
// kind lit, and on the drop the tower paid for, created through the object registry, turned by the facing chooser
// when it works in one direction, recorded for undo and counted for the achievements.
#pragma once

#include "app/ui/wdiget/build_wdiget.h"

class BuildTowerWdiget : public BuildWdiget {
public:
    explicit BuildTowerWdiget(int tid);

    eng::Sprite* getTowerSp() const { return ghost(); }
    // Free, of the tower's place kind, affordable, and for a special tower with a facing left to choose.
    bool checkCanBuild(int no) const override;

    int _tabIdx = 2;

protected:
    void build() override;
    void tearDown() override;

private:
    morvix::Value _record;
    int _cost = 0;
};
