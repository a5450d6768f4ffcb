// What every enemy does: it targets the hero, keeps its entry in the per-cell enemy index as it moves, counts among
// the live enemies and flees when told to run away.
#pragma once

#include <map>
#include <string>

#include "app/game/object/actor/actor.h"

class EnemyBase : public Actor {
public:
    /* LIFE CYCLE */
    // The cell under the spawn point.
    void construct(Object* owner, const morvix::Value& args) override;
    void init(const morvix::Value& data) override;
    // The index entry moves only when the enemy crosses a cell border.
    void update(float dt) override;
    // Leaves the cell index, so no reader of a cell meets an enemy the registry has destroyed.
    void clear() override;

    /* LEAVING THE LEVEL */
    // Takes the enemy off the live and remaining counts and updates the HUD's share, once: whichever end (its
    // attack, its death, a landing off the road) asks again, nothing more happens. True when it counted now.
    bool countOut();

    /* MESSAGES */
    // "RunAway" queues a flight with the message's data (direction, danger point and radius).
    void setMsg(std::string_view name, const morvix::Value& data) override;

    Object* _target = nullptr;  // the hero, who stays for the whole battle
    int _posNo = 0;
    bool _countedOut = false;
    std::map<std::string, Base*, std::less<>> _skillsObjSet;  // skills of the "skill" pool, dying with the enemy
};
