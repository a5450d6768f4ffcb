// The base of every skill: the behaviour object that chooses targets, cools down and strikes for a tower or an
// enemy. A skill reads its figures from its owner's record once, spreads its scans over frames through the
// decimation centre, and dies with its owner.
#pragma once

#include "app/game/base.h"
#include "app/game/other/enum.h"
#include "app/game/other/state_data.h"

class Object;

class SkillBase : public Base, public StateMesReceiver {
public:
    static constexpr int kBreathTag = 1011;  // the idle pulse on the owner's body

    /* LIFE CYCLE */
    // Ties the skill to its owner's live event: whenever it fires, the skill dies.
    void construct(Object* owner, const morvix::Value& data) override;
    // A record (the tower's properties) sets attack, cooldown and range; attackRange is a radius or a record
    // whose first element is the radius. Without a record nothing is read.
    void init(const morvix::Value& data) override;
    // Lets go of the owner.
    void clear() override;
    // Marks the skill dead and leaves the owner and the decimation centre while both still exist.
    void checkDead() override;

    /* HOOKS */
    virtual void CD(float /*dt*/) {}
    virtual void onAttack(float /*dt*/) {}
    virtual void finish() {}
    // What became of a packet posted with this skill as the accepting object.
    void acceptMes(const StateMes& /*message*/) override {}

    /* TARGETS */
    // Alive, on the ground and not struggling: an enemy a tower may take aim at, and its shots and beams hit.
    static bool isFreeOnGround(const Object& enemy);

    /* FIELDS, read in place */
    SkillState _skillState = SkillState::none;
    Object* _object = nullptr;  // the owner; null once the skill is dead or cleared
    double _attack = 0.0;
    double _attackCd = 0.0;
    double _cdTimeCount = 0.0;
    double _attackRange = 0.0;
    double _attackRangeSqr = 0.0;

protected:
    /* FRAME DECIMATION: scans run one frame in five, each skill on its own phase */
    void joinDecFrame();
    bool isDecFrame() const;

    /* COOLDOWN: from the shot in onCD, counting battle time, to active */
    // True on the frame the count reaches the cooldown, when the state becomes active.
    bool cooledDown(float dt);

    /* BREATHING: the owner's body pulses to 1.1 and back each second while the skill waits */
    void breathAct(bool isPlay);

    /* TARGETS */
    // Within the range of the owner's node, the boundary included.
    bool inRange(const Object& enemy) const;
    // The oldest enemy of the live pool that is free on the ground within range, or null.
    Object* firstTargetInRange() const;

    bool _isBreathAct = false;

private:
    void leaveOwner();

    bool _onLiveEvent = false;
    bool _inDecFrame = false;
};
