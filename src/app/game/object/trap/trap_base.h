// The root of every trap and of the towers' shells and beams. A configured trap (one made from a trap record)
// files itself in the cell indexes of its cell from construction to death, where the undo of a build, the build
// checks and the actors' states find it; an unconfigured one (a shell, the screen bomb) files nothing.
#pragma once

#include <string>
#include <string_view>

#include "app/game/object/object.h"
#include "engine/base/vec2.h"

namespace eng {
class Sprite;
}

class TrapBase : public Object {
public:
    // The space layer that claims no cell of the space index.
    static constexpr int kNoSpaceLayer = 2;

    /* LIFE CYCLE */
    // Creation data: `properties` (the record's, absent for unconfigured kinds), `pos` (the map point it stands on)
    // and, for traps of the level map, `tiledData`.
    void construct(Object* owner, const morvix::Value& args) override;
    // Dead, hidden, out of the cell indexes and with its facing chooser closed; kinds run this first.
    void die() override;

    /* FILING */
    bool isConfigured() const { return !_name.empty(); }
    // Files the trap at one more cell under its name, and under its space layer where it claims one there (a
    // layer other than 2, or any layer with withLayer2); the ice covers its other cells with it.
    void fileAt(int no, bool withLayer2 = false);
    // Takes the trap's own entries of the cell out again; entries another object made there stay.
    void unfileAt(int no, bool withLayer2 = false);

    /* FIELDS */
    eng::Vec2 _pos;     // `pos` of the creation data, map pixels
    int _posNo = 0;     // the cell of _pos; configured traps only
    std::string _name;  // the record's `name`, empty for unconfigured kinds
    int _type = 0;      // the record's `type`, 0 when it has none

protected:
    /* WHAT TRAPS ASK OF THE ENEMIES */
    // Live and standing on the ground: thrown, hooked and jumping actors are in the air.
    static bool onGround(const Object& actor);
    static bool struggling(const Object& actor);
    static void post(Object& actor, std::string_view state, std::string_view ctrl, const morvix::Value& data);

    // The sheet's frame of that name, else the image file (the forge writes frames as files).
    static void setPicture(eng::Sprite& sprite, const std::string& name);
    // A record `data` field as a number, def when the record lacks it.
    double dataNumber(const char* field, double def = 0.0) const;
    // Puts the node on the world layer at _pos (moved by offset) and draw order z.
    void placeOnWorld(int z, eng::Vec2 offset = {});

private:
    bool claimsSpace(bool withLayer2) const { return _type != 0 && (withLayer2 || _type != kNoSpaceLayer); }
};
