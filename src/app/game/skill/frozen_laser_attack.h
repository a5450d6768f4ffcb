// The frost laser tower's skill: holds up to `num` frost beams, first on enemies no frost beam holds, oldest first,
// then on enemies other frost towers hold; with every beam busy it moves beams off shared enemies onto free ones.
#pragma once

#include <vector>

#include "app/game/skill/laser_attack.h"

class FrozenLaserAttack : public LaserAttack {
public:
    void init(const morvix::Value& data) override;
    void update(float dt) override;
    void onAttack(float dt) override;
    void removeTarget(int beamId, int enemyId) override;

    int _num = 1;
    int _curAttNum = 0;
    std::vector<int> _attTarget;        // enemies this tower's beams hold, by object id
    std::vector<Object*> _maybeTarget;  // candidates of the running search; its storage is kept between searches
    std::vector<int> _myLaser;          // this tower's beams, by object id, oldest first

private:
    void fill();
    void retarget();
    void giveBeam(const Object& enemy);
    bool holds(int enemyId) const;
};
