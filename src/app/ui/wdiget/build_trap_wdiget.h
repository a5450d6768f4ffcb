// The drag of a trap or an item out of the HUD's item bar: the cells its kind may go to are marked, and the drop
// builds the trap there (paid from the bag's count), sends the hero through the teleporter, or uses a potion on
// the hero's cell. Each kind has its own placement rule.
#pragma once

#include <memory>
#include <set>

#include "app/ui/wdiget/build_wdiget.h"

namespace eng {
class Node;
}
class AttackRangeWdiget;

class BuildTrapWdiget : public BuildWdiget {
public:
    static constexpr int kIce = 5;
    static constexpr int kCatapult = 7;
    static constexpr int kLure = 9;
    static constexpr int kBoulder = 10;
    static constexpr int kTeleporter = 11;

    explicit BuildTrapWdiget(int tid);

    eng::Sprite* getTrapSp() const { return ghost(); }
    bool checkCanBuild(int no) const override;
    // The rolling boulder's cells: road ends and open crossroads off the spawn cells.
    void calRoadNode();

    // The common rule: a free trap place on the kind's layer.
    bool commonRule(int no) const;
    // The ice rule: a free trap place on a straight stretch beside the road, with no occupied place next to it.
    bool iceRule(int no) const;

    std::set<int> _canBuildNos;

protected:
    void build() override;
    void targetChanged(std::optional<int> cell) override;
    void tearDown() override;

private:
    bool hasFixedCells() const;
    void buildTrap(int no);

    morvix::Value _record;
    int _layer = 0;
    std::shared_ptr<eng::Node> _node;
    std::shared_ptr<AttackRangeWdiget> _attackRangeWdiget;
};
