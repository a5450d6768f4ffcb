// What the flame and frost beams share: a picture stretched from the tower to its target with its texture scrolling
// along it, the tower turned toward the target, damage per second through the damage rule, a sound now and then,
// and the end of the beam when its target is lost, its skill is gone or the target moves out of reach. A beam ends
// by telling its skill, exactly once.
#pragma once

#include <memory>

#include "app/game/object/live_link.h"
#include "app/game/object/trap/beam_damage.h"
#include "app/game/object/trap/trap_base.h"
#include "engine/base/size.h"
#include "engine/base/vec2.h"

namespace eng {
class Sprite;
}

class LaserAttack;

class LaserBeam : public TrapBase {
public:
    // The figures of a kind of beam.
    struct Kind {
        const char* picture;
        float muzzle;       // from the tower's centre P to the muzzle M
        float heightShare;  // share of the target's art height above its feet where the beam strikes
        bool fromMuzzle;    // the picture spans M to T, else it is centred between P and T
        float reachSlack;   // the beam ends once its length passes the tower's radius by this much
        const char* sound;
        double soundInterval;  // the first sound comes after this much beam time, less the counter's start of 1
        int soundSteps;        // later sounds: the counter restarts at 0.1 to this many tenths of a second
    };
    static constexpr double kUvSpeed = 400.0;

    explicit LaserBeam(const Kind& kind) : _kind(kind) {}

    /* LIFE: data {lobj = the laser skill's object id, tobj = the target enemy's object id} */
    void construct(Object* owner, const morvix::Value& data) override;
    void update(float dt) override;
    void die() override;
    void clear() override;
    void destroy() override;

    /* DRAWING */
    void updateLaser(float dt);

    int _lobj = 0;
    int _tobj = 0;
    double _attack = 0.0;
    double _attackRange = 0.0;
    double _speed = 0.0;  // the frost beams' slow, in speed units; none for the flame
    eng::Vec2 _lobjPos;   // the tower's centre P when the beam began
    double _v = 0.0;
    double _soundintervalTimeCount = 1.0;
    float _length = 0.0f;  // from the muzzle to the target at the last drawing
    BeamDamage _damage;
    std::shared_ptr<eng::Sprite> _sp;
    eng::Size _spSz;

protected:
    // The live skill and target, or nullptr once gone; the skill lives exactly as long as its tower.
    LaserAttack* skill() const;
    Object* target() const { return _target.get(); }
    // Kind-specific steps: at the beam's start (after its first drawing), at every drawing with the target point,
    // and at its end, after the skill heard of it.
    virtual void begin(Object& target) = 0;
    virtual void place(const eng::Vec2& targetPoint, const eng::Vec2& towerPoint) = 0;
    virtual void end(LaserAttack* skill, Object* target) = 0;

private:
    void sound(double dt);

    const Kind& _kind;

protected:
    LiveLink _tower;
    LiveLink _target;
};
